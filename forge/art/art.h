#pragma once
// The forge's painter: the pixels of every picture of the catalogue and of the
// application icon. Deterministic: the same image on every run.

#include <QImage>
#include <string_view>

namespace vm::forge {

// The picture or glyph `key` of the catalogue, exactly its catalogue size,
// QImage::Format_ARGB32 (straight alpha). Opaque formats (JPEG, BMP, glyphs)
// have alpha 255 everywhere. A QGuiApplication must exist (fonts).
QImage paintAsset(std::string_view key);

// MAINICON: 256 × 256, Format_ARGB32.
QImage paintIcon();

}  // namespace vm::forge
