#pragma once
// The interface art: the background frame, the feature buttons' glyphs and
// underlays, the two hints and the application icon. All return Format_ARGB32
// (straight alpha) images of exactly their catalogue size.

#include <QImage>

namespace vm::forge {

QImage paintFrame();           // 背景.Picture, 1024 × 640
QImage paintExitGlyph();       // BitBtn23.Glyph, 65 × 65
QImage paintPoemGlyph();       // BitBtn24.Glyph and Image1, 144 × 35
QImage paintProfileGlyph();    // BitBtn25.Glyph, 43 × 44
QImage paintReturnUnderlay();  // Image3.Picture, 45 × 45, soft disc
QImage paintReturnGlyph();     // BitBtn26.Glyph: Image3 on white
QImage paintWeaponUnderlay();  // Image2.Picture, 144 × 35, rounded
QImage paintWeaponGlyph();     // BitBtn27.Glyph: Image2 on white
QImage paintPortraitHint();    // Image29.Picture, 363 × 102
QImage paintWeaponHint();      // Image34.Picture, 364 × 102
QImage paintEmblemIcon();      // MAINICON, 256 × 256

}  // namespace vm::forge
