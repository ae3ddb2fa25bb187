#pragma once
// A PNG writer on zlib for the archive's RGBA pictures: colour type 6, bit
// depth 8, no interlace, and exactly the chunks IHDR, pHYs, iCCP, IDAT..., IEND.

#include <cstdint>
#include <span>
#include <string_view>

#include "assets/error.h"
#include "forge/codecs/bytes.h"
#include "forge/codecs/raster.h"

namespace vm::forge {

struct PngOptions {
    std::uint32_t pixelsPerMetre = 2835;                     // pHYs, both axes, unit metre
    std::string_view profileName = "Vellmoor sRGB display";  // iCCP, 1 to 79 Latin-1 characters
    std::span<const std::uint8_t> profile;                   // iCCP, uncompressed ICC profile
    // The zlib stream is cut into IDAT chunks of about this size, but never
    // into more than kMaxIdatChunks: decoders must read across chunk edges.
    std::size_t idatTarget = 65536;
};

inline constexpr std::size_t kMaxIdatChunks = 10;

// The PNG stream of `image`, signature to IEND. Each row is filtered with the
// filter among None, Sub, Up and Average that gives the smallest sum of
// absolute differences, then the rows are deflated at level 9. Fails on an
// empty image or a zlib error.
Result<Bytes> encodePng(const Raster& image, const PngOptions& options);

}  // namespace vm::forge
