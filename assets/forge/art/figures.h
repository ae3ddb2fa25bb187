#pragma once
// Character and weapon art: portraits, head-and-shoulders thumbnails, weapon
// design pictures and theme poems. All images Format_ARGB32, straight alpha.

#include <QImage>
#include <string_view>

#include "assets/forge/art/figure/portraits.h"

namespace vm::forge {

// The 440 × 311 opaque design picture of a weapon, by its picture key
// ("Arvenel1.Picture", "Image16.Picture", ...).
QImage paintWeaponPicture(std::string_view pictureKey);

// The 442 × 624 theme poem of a protagonist ("Arvenel", "Ashvane",
// "Belisse", "Zephrine"), with its rounded-corner alpha layout.
QImage paintThemePoem(std::string_view protagonist);

}  // namespace vm::forge
