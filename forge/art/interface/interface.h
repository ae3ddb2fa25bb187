#pragma once
// The interface art: the background frame, the feature buttons' glyphs and
// underlays, the two hints and the application icon. All return Format_ARGB32
// (straight alpha) images of exactly their catalogue size at `scale` (1, or 2
// for twice the linear size), with that device pixel ratio.

#include <QImage>

namespace vm::forge {

QImage paintFrame(int scale = 1);           // 背景.Picture, 1024 × 640
QImage paintExitGlyph(int scale = 1);       // BitBtn23.Glyph, 65 × 65
QImage paintPoemGlyph(int scale = 1);       // BitBtn24.Glyph and Image1, 144 × 35
QImage paintProfileGlyph(int scale = 1);    // BitBtn25.Glyph, 43 × 44
QImage paintReturnUnderlay(int scale = 1);  // Image3.Picture, 45 × 45, soft disc
QImage paintReturnGlyph(int scale = 1);     // BitBtn26.Glyph: Image3 on white
QImage paintWeaponUnderlay(int scale = 1);  // Image2.Picture, 144 × 35, rounded
QImage paintWeaponGlyph(int scale = 1);     // BitBtn27.Glyph: Image2 on white
QImage paintPortraitHint(int scale = 1);    // Image29.Picture, 363 × 102
QImage paintWeaponHint(int scale = 1);      // Image34.Picture, 364 × 102
QImage paintEmblemIcon();                   // MAINICON, 256 × 256, scale 1 only

}  // namespace vm::forge
