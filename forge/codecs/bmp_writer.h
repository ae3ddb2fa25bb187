#pragma once
// Windows bitmap files as the archive stores its opaque pictures and button
// glyphs: 14-byte file header, 40-byte information header, 24 bits per pixel,
// no compression and no colour table, pixel data at offset 54, rows bottom
// row first, each padded to a multiple of 4 bytes.

#include "assets/error.h"
#include "forge/codecs/bytes.h"
#include "forge/codecs/raster.h"

namespace vm::forge {

inline constexpr std::uint32_t kBmpPixelOffset = 54;

// Bytes of one stored row of a 24-bit bitmap `width` pixels wide.
constexpr std::size_t bmpRowStride(int width) { return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4; }

// The bitmap file of `image`; alpha is dropped (a bitmap is opaque). Fails
// on an empty image.
Result<Bytes> encodeBmp24(const Raster& image);

}  // namespace vm::forge
