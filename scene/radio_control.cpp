#include "scene/radio_control.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>

#include "scene/device_grid.h"
#include "scene/parent_view.h"

namespace vm::scene {

RadioControl::RadioControl(ParentView& parent) : QRadioButton(&parent), parent_(parent)
{
    setAutoExclusive(false);         // the scene keeps the group exclusive
    setFocusPolicy(Qt::ClickFocus);  // a tab stop only while checked
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RadioControl::paintEvent(QPaintEvent*)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The focus mark around the control shows the focus; the style's own
    // focus frame would cover the check mark.
    opt.state &= ~(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
    if (devicePixelRatioF() != 1.0) {
        // The device's own pixels: the style draws at the ratio.
        QPainter screen(this);
        DeviceBuffer buffer = deviceBuffer(screen, *this);
        parent_.paintBeneathChild(buffer, *this);
        drawOnBuffer(buffer,
                     [&](QPainter& painter) { style()->drawControl(QStyle::CE_RadioButton, &opt, &painter, this); });
        drawAtDevicePixels(screen, buffer.image, buffer.device.topLeft());
        return;
    }
    QImage buffer;  // for this paint only, like the buttons'
    parent_.paintBeneathChild(buffer, *this);
    {
        QPainter painter(&buffer);
        style()->drawControl(QStyle::CE_RadioButton, &opt, &painter, this);
    }
    QPainter(this).drawImage(0, 0, buffer);
}

}  // namespace vm::scene
