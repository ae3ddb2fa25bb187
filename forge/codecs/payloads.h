#pragma once
// From painted pixels to the bytes the program holds: each catalogue asset
// encoded in its format and wrapped in its payload layout.
//
//   JPEG   u8 10, "TJPEGImage", u32le length, JPEG stream
//   PNG    u8 9,  "TPngImage",  PNG stream (its end is found from its chunks)
//   BMP    u8 7,  "TBitmap",    u32le length, bitmap file
//   glyph  u32le length, bitmap file

#include <span>
#include <string_view>

#include "assets/error.h"
#include "design/catalogue.h"
#include "forge/codecs/bytes.h"
#include "forge/codecs/raster.h"

namespace vm::forge {

// JPEG quality of the pictures at scale 1, and at scale 2: a picture of
// twice the linear size spreads each detail over four times the pixels, so a
// lower quality keeps as close to what was painted. 85 is the lowest that
// keeps the set at scale 2 as close to its painting as the set at scale 1 is
// at 92 (mean PSNR 40.2 dB against 39.9, the worst picture 38.8 against
// 38.8), for 4.7 MB of JPEG instead of 6.5 MB at 92.
inline constexpr int kJpegQuality = 92;
inline constexpr int kDoubleJpegQuality = 85;

constexpr int jpegQualityAt(int scale) { return scale == 1 ? kJpegQuality : kDoubleJpegQuality; }

// The key of the one JPEG picture that also carries the colour profile.
inline constexpr std::string_view kJpegWithProfile = "Arvenel.Picture";

// The payload of `asset` at `scale` (one of design::kScales) made from
// `image`: the same format, markers and layout at every scale. Fails when the
// image is not the catalogue size at that scale, when an opaque format gets a
// pixel with alpha below 255 (it would be lost silently), or when the encoder
// fails; every message begins with the key.
Result<Bytes> encodePayload(const design::AssetEntry& asset, const Raster& image, int scale = 1);

// The bitmap file inside a BMP picture or glyph payload (empty if `payload`
// is not one of those layouts), for comparing the copies of one bitmap.
std::span<const std::uint8_t> bitmapFileOf(design::Format format, std::span<const std::uint8_t> payload);

}  // namespace vm::forge
