#pragma once
// Named lettering styles of the interface art, so headings, names and hints
// look alike wherever they appear.

#include <QFont>
#include <QLinearGradient>

#include "assets/forge/art/fonts.h"
#include "assets/forge/art/paint_kit.h"
#include "assets/forge/art/palette.h"

namespace vm::forge::styles {

// Vertical gold leaf: light at the top, deep at the foot of the letters.
inline QLinearGradient goldLeaf(double top, double bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, palette::kGoldLight);
    g.setColorAt(0.55, palette::kGold);
    g.setColorAt(1.0, palette::kGoldDeep);
    return g;
}

// Ink that deepens from indigo to near black toward the foot of the letters.
inline QLinearGradient indigoInk(double top, double bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, palette::kIndigoMid);
    g.setColorAt(1.0, palette::kIndigoNight);
    return g;
}

}  // namespace vm::forge::styles
