#pragma once
// The sixteen weapons drawn as design art, each in its own local space: the
// weapon laid along the x axis, centred on the origin, about 360 units long
// and at most about 150 units across.

#include <QColor>
#include <QPainter>

#include "design/cast.h"

namespace vm::forge::sheets {

struct WeaponColours {
    QColor ink;     // line work
    QColor main;    // the owner's colour: grips, tassels, lacquer
    QColor accent;  // glows and inlays
    QColor metal;   // blades and fittings
};

void drawWeapon(QPainter& p, design::WeaponKind kind, const WeaponColours& c);

}  // namespace vm::forge::sheets
