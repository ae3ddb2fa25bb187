// The sixteen weapon labels: the weapon's name in brush lettering, ink dark
// with a glow in its owner's colour, on a transparent ground. Each label
// keeps inside its control's rectangle and inside the lettering box, so
// nothing visible is cut off where the control clips it.
#include <QLinearGradient>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "assets/forge/art/kit/canvas.h"
#include "assets/forge/art/kit/colour.h"
#include "assets/forge/art/kit/fonts.h"
#include "assets/forge/art/kit/glow.h"
#include "assets/forge/art/kit/lettering.h"
#include "assets/forge/art/kit/palette.h"
#include "assets/forge/art/subjects.h"
#include "assets/forge/art/weapon_labels.h"
#include "assets/forge/art/weapon_names.h"

namespace vm::forge {
namespace {

struct Accent {
    std::string_view protagonist;
    QColor glow;
    QColor inkTop;
    QColor inkFoot;
};

const Accent kAccents[] = {
    {"Arvenel", palette::kFrost, QColor(40, 70, 120), QColor(14, 24, 52)},
    {"Ashvane", palette::kEmber, QColor(128, 36, 22), QColor(54, 14, 10)},
    {"Belisse", palette::kJade, QColor(22, 90, 78), QColor(10, 40, 36)},
    {"Zephrine", palette::kViolet, QColor(70, 40, 110), QColor(28, 14, 50)},
};

const Accent& accentOf(std::string_view protagonist)
{
    for (const Accent& a : kAccents)
        if (a.protagonist == protagonist)
            return a;
    throw std::runtime_error("painter: no accent for " + std::string(protagonist));
}

}  // namespace

QRect weaponLabelInk(std::string_view labelKey)
{
    const std::string_view control = labelKey.substr(0, labelKey.find('.'));
    const QRect control_rect = designRect(control);
    const int right = std::min(weapon_labels::kInk.right(), control_rect.width() - 1);
    const int bottom = std::min(weapon_labels::kInk.bottom(), control_rect.height() - 1);
    return QRect(QPoint(weapon_labels::kInk.left(), weapon_labels::kInk.top()), QPoint(right, bottom));
}

QImage paintWeaponLabel(std::string_view labelKey)
{
    const WeaponArt* weapon = nullptr;
    for (const WeaponArt& w : kWeaponArt)
        if (w.labelKey == labelKey)
            weapon = &w;
    if (!weapon)
        throw std::runtime_error("painter: " + std::string(labelKey) + " is not a weapon label");
    const Accent& accent = accentOf(weapon->protagonist);
    const QRect ink = weaponLabelInk(labelKey);

    QImage c = kit::newCanvas(weapon_labels::kWidth, weapon_labels::kHeight);
    const QString name = QString::fromUtf8(weapon->name.data(), static_cast<int>(weapon->name.size()));
    const QFont kai = artFont(Face::Kai, name.size() > 3 ? 36 : 40);
    // Left-aligned just after the radio button, centred in the lettering box.
    QPainterPath word = kit::textAt(name, kai, QPointF(0, 0), 2.0);
    const QRectF wb = word.boundingRect();
    word.translate(ink.left() + 9 - wb.left(), ink.center().y() + 0.5 - wb.center().y());
    const QRectF box = word.boundingRect();
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0.0, accent.inkTop);
    fill.setColorAt(1.0, accent.inkFoot);
    QColor halo = accent.glow;
    kit::paintSoftShape(c, word, halo, 4, 0.75, 2.0);
    kit::paintLettering(c, word, fill, {QColor(255, 252, 240), 1, 3.0, 2.0});

    // Fade the glow to nothing at the lettering box's edges.
    kit::scaleAlpha(c, [&ink](int x, int y) {
        if (!ink.contains(x, y))
            return 0.0;
        const int d = std::min({x - ink.left(), ink.right() - x, y - ink.top(), ink.bottom() - y});
        return std::min(1.0, (d + 1) / 4.0);
    });
    return kit::toStraight(c);
}

}  // namespace vm::forge
