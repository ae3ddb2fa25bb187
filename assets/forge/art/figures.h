#pragma once
// Character and weapon art: portraits, head-and-shoulders thumbnails, weapon
// design pictures and theme poems. All images Format_ARGB32, straight alpha.

#include <QImage>
#include <string_view>

namespace vm::forge {

// The portrait of `character` ("Arvenel", "Mirel", ...): 500 × 371 (Fennick
// 500 × 370), opaque. Only its top-left 497 × 370 is ever shown.
QImage paintPortrait(std::string_view character);

// The 50 × 50 opaque colour head-and-shoulders thumbnail of `character`, the
// picture the background frame shows under the character's button. The
// button's glyph is the grey version of this same picture.
QImage paintHeadThumbnail(std::string_view character);

// The 440 × 311 opaque design picture of a weapon, by its picture key
// ("Arvenel1.Picture", "Image16.Picture", ...).
QImage paintWeaponPicture(std::string_view pictureKey);

// The 442 × 624 theme poem of a protagonist ("Arvenel", "Ashvane",
// "Belisse", "Zephrine"), with its rounded-corner alpha layout.
QImage paintThemePoem(std::string_view protagonist);

}  // namespace vm::forge
