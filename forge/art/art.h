#pragma once
// The forge's painter: the pixels of every picture of the catalogue and of the
// application icon. Deterministic: the same image on every run.

#include <QImage>
#include <string_view>

namespace vm::forge {

// The picture or glyph `key` of the catalogue at `scale` (one of
// design::kScales), exactly its catalogue size times the scale,
// QImage::Format_ARGB32 (straight alpha), device pixel ratio 1. At scale 2
// the same painters draw the same art at twice the linear resolution.
// Opaque formats (JPEG, BMP, glyphs) have alpha 255 everywhere. A
// QGuiApplication must exist (fonts).
QImage paintAsset(std::string_view key, int scale = 1);

// MAINICON: 256 × 256, Format_ARGB32.
QImage paintIcon();

}  // namespace vm::forge
