#pragma once
// The application icon as an .ico file: one 256 × 256 image at 32 bits per
// pixel with 8-bit alpha, stored as an uncompressed DIB (BGRA rows bottom row
// first, height field doubled) followed by its 1-bit AND mask.

#include "assets/error.h"
#include "forge/codecs/bytes.h"
#include "forge/codecs/raster.h"

namespace vm::forge {

inline constexpr int kIconSide = 256;
// 40-byte header + 256 × 256 × 4 colour bytes + 256 rows × 32 mask bytes.
inline constexpr std::uint32_t kIconImageBytes = 40 + kIconSide * kIconSide * 4 + kIconSide * (kIconSide / 8);

// ICONDIR, one ICONDIRENTRY, the image. Fails unless `image` is 256 × 256.
// The AND mask marks the fully transparent pixels, for readers that ignore
// the alpha channel.
Result<Bytes> encodeIcon(const Raster& image);

}  // namespace vm::forge
