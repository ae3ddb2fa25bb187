#pragma once
// The subjects of the interface art, one painter each; art.cpp dispatches
// catalogue keys to them. All return Format_ARGB32 (straight alpha) images of
// exactly their catalogue size.

#include <QImage>
#include <QRect>
#include <string_view>

namespace vm::forge {

QImage paintFrame();                                  // 背景.Picture, 1024 × 640
QImage paintCharacterGlyph(std::string_view button);  // BitBtn1..22.Glyph, 50 × 50, grey
QImage paintExitGlyph();                              // BitBtn23.Glyph, 65 × 65
QImage paintPoemGlyph();                              // BitBtn24.Glyph and Image1, 144 × 35
QImage paintProfileGlyph();                           // BitBtn25.Glyph, 43 × 44
QImage paintReturnUnderlay();                         // Image3.Picture, 45 × 45, soft disc
QImage paintReturnGlyph();                            // BitBtn26.Glyph: Image3 on white
QImage paintWeaponUnderlay();                         // Image2.Picture, 144 × 35, rounded
QImage paintWeaponGlyph();                            // BitBtn27.Glyph: Image2 on white
QImage paintPortraitHint();                           // Image29.Picture, 363 × 102
QImage paintWeaponHint();                             // Image34.Picture, 364 × 102
QImage paintWeaponLabel(std::string_view labelKey);   // 16 labels, 213 × 58
QImage paintWeaponBackdrop();                         // Image15.Picture, 444 × 306
QImage paintEmblemIcon();                             // MAINICON, 256 × 256

// The rectangle of a control of the window design, by name, relative to its
// parent; throws for an unknown name.
QRect designRect(std::string_view control);

}  // namespace vm::forge
