#pragma once
// The protagonists' sheets: weapon design pictures and their name labels, the
// page behind them, and the theme poems. All return Format_ARGB32 (straight
// alpha) images of exactly their catalogue size at `scale` (1, or 2 for twice
// the linear size), with that device pixel ratio.

#include <QImage>
#include <string_view>

namespace vm::forge {

// The 440 × 311 opaque design picture of a weapon, by its picture key
// ("Arvenel1.Picture", "Image16.Picture", ...).
QImage paintWeaponPicture(std::string_view pictureKey, int scale = 1);

// The 213 × 58 label lettered with a weapon's name, by its label key.
QImage paintWeaponLabel(std::string_view labelKey, int scale = 1);

// Image15.Picture, 444 × 306: the page the weapon pictures and radio buttons
// stand on.
QImage paintWeaponBackdrop(int scale = 1);

// The 442 × 624 theme poem of a protagonist ("Arvenel", "Ashvane",
// "Belisse", "Zephrine"), with its rounded-corner alpha layout.
QImage paintThemePoem(std::string_view protagonist, int scale = 1);

}  // namespace vm::forge
