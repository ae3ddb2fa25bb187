// The sixteen weapon labels: the weapon's name in brush lettering, ink dark
// with a glow in its owner's colour, on a transparent ground. Each label
// keeps inside its control's rectangle and inside the lettering box, so
// nothing visible is cut off where the control clips it.
#include "forge/art/sheets/weapon_labels.h"

#include <QLinearGradient>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "design/cast.h"
#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/fonts.h"
#include "forge/art/kit/glow.h"
#include "forge/art/kit/lettering.h"
#include "forge/art/sheets/sheets.h"
#include "forge/art/subjects.h"

namespace vm::forge {

QRect weaponLabelInk(design::ControlId label)
{
    const QRect control = designRect(label);
    const int right = std::min(weapon_labels::kInk.right(), control.width() - 1);
    const int bottom = std::min(weapon_labels::kInk.bottom(), control.height() - 1);
    return QRect(QPoint(weapon_labels::kInk.left(), weapon_labels::kInk.top()), QPoint(right, bottom));
}

QImage paintWeaponLabel(std::string_view labelKey, int scale)
{
    const design::WeaponRef found = design::findWeapon(labelKey);
    if (!found.weapon || found.weapon->labelKey != labelKey)
        throw std::runtime_error("painter: " + std::string(labelKey) + " is not a weapon label");
    const design::ProtagonistColours& colours = found.owner->colours;
    const std::string_view weaponName = found.weapon->name;
    const QRect ink = weaponLabelInk(found.weapon->label);

    QImage c = kit::newCanvas(weapon_labels::kWidth, weapon_labels::kHeight, scale);
    const QString name = QString::fromUtf8(weaponName.data(), static_cast<int>(weaponName.size()));
    const QFont kai = artFont(Face::Kai, name.size() > 3 ? 36 : 40);
    // Left-aligned just after the radio button, centred in the lettering box.
    QPainterPath word = kit::textAt(name, kai, QPointF(0, 0), 2.0);
    const QRectF wb = word.boundingRect();
    word.translate(ink.left() + 9 - wb.left(), ink.center().y() + 0.5 - wb.center().y());
    const QRectF box = word.boundingRect();
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0.0, kit::rgb(colours.nameInkTop));
    fill.setColorAt(1.0, kit::rgb(colours.nameInkFoot));
    kit::paintSoftShape(c, word, kit::rgb(colours.nameGlow), 4, 0.75, 2.0);
    kit::paintLettering(c, word, fill, {QColor(255, 252, 240), 1, 3.0, 2.0});

    // Fade the glow to nothing at the lettering box's edges.
    kit::scaleAlpha(c, [&ink, scale](int dx, int dy) {
        if (!ink.contains(kit::cellOf(dx, scale), kit::cellOf(dy, scale)))
            return 0.0;
        const double x = kit::sampleOf(dx, scale), y = kit::sampleOf(dy, scale);
        const double d = std::min({x - ink.left(), ink.right() - x, y - ink.top(), ink.bottom() - y});
        return std::clamp((d + 1) / 4.0, 0.0, 1.0);
    });
    return kit::toStraight(c);
}

}  // namespace vm::forge
