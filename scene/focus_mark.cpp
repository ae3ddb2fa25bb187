#include "scene/focus_mark.h"

#include <QApplication>
#include <QPainter>
#include <QRegion>

#include "scene/device_grid.h"
#include "scene/focus_order.h"
#include "scene/parent_view.h"
#include "scene/scene.h"

namespace vm::scene {

namespace {

constexpr QRgb kHalo = 0xffffffffu;  // keeps the ring apart from dark pictures
constexpr QRgb kRing = 0xff1c5fb8u;  // a deep blue, apart from light pictures

}  // namespace

FocusMark::FocusMark(const Scene& scene) : QWidget(&scene.window()), scene_(scene)
{
    setObjectName(QStringLiteral("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    follow(QApplication::focusWidget());
}

void FocusMark::follow(QWidget* focused)
{
    target_.reset();
    for (ControlId id : tabOrder())
        if (focused != nullptr && scene_.widget(id) == focused)
            target_ = id;
    if (!target_) {
        hide();
        return;
    }
    QWidget* control = scene_.widget(*target_);
    const QRect inner(control->mapTo(parentWidget(), QPoint(0, 0)), control->size());
    const QRect outer = inner.adjusted(-kThickness, -kThickness, kThickness, kThickness);
    setGeometry(outer);
    // Only the ring belongs to this widget: the control inside is untouched.
    setMask(QRegion(rect()) - QRegion(inner.translated(-outer.topLeft())));
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The halo is one pixel wide at ratio 1 and the ratio rounded on other
    // screens, in whole device pixels; the ring fills the rest up to the
    // control, whose edge Qt places by the same grid as the mask's hole.
    const DeviceGrid grid = gridOf(painter);
    if (grid.ratio != 1.0) {
        const QRect outer = grid.map(rect());
        const int halo = grid.lineWidth();
        painter.setWorldTransform(painter.deviceTransform().inverted());
        painter.fillRect(outer, QColor::fromRgb(kHalo));
        painter.fillRect(outer.adjusted(halo, halo, -halo, -halo), QColor::fromRgb(kRing));
        return;
    }
    painter.fillRect(rect(), QColor::fromRgb(kHalo));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor::fromRgb(kRing));
}

}  // namespace vm::scene
