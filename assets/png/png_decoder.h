#pragma once
// PNG decoding on zlib: every colour type and bit depth, PLTE, tRNS, Adam7,
// several IDAT chunks, CRC verified on every chunk, no colour management.
//
// Choices where PNG leaves room:
// - Width and height must be 1..65535: 0 (which PNG forbids) is an error.
// - 16-bit samples are reduced to 8 bits by rounding, (v * 255 + 32895) >> 16,
//   the exact nearest value of v / 257 (libpng's png_set_scale_16); tRNS
//   colour keys are compared at the full bit depth before that reduction, so
//   a key outside the image's bit depth matches no pixel.
// - gAMA is parsed and validated but never applied: there is no colour
//   management, so every sample is used as stored. cHRM is skipped unread.
// - A palette index beyond the PLTE entries is an error (Fault::paletteIndex).
// - The zlib stream must inflate to exactly the bytes the image needs and end
//   with a verified Adler-32; fewer bytes, more bytes, or compressed bytes
//   after the end of the zlib stream are errors.
// - Malformed known ancillary chunks (gAMA, pHYs, tIME, tEXt, zTXt, tRNS) and
//   misplaced or repeated ones are errors, as for critical chunks. zTXt text
//   may inflate to at most 1 MiB.
// - Memory: a stream whose IDAT bytes could not inflate to its declared size
//   even at deflate's best ratio (1032:1) is refused before any allocation,
//   and beyond 4 Mi pixels the raster grows only as decoded rows arrive.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "assets/error.h"
#include "assets/png/fault.h"

namespace vm::png {

// One decoded copy of a PNG picture: width × height pixels 0xAARRGGBB with
// straight (not premultiplied) alpha; alpha is 255 where the stream has none.
struct Image {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;  // colour type 4 or 6, or a tRNS chunk
    std::vector<std::uint32_t> pixels;
};

// Decodes the PNG stream at the start of `data` (signature through IEND);
// bytes after IEND are not read. A failure's Error carries its Fault.
Result<Image> decode(std::span<const std::uint8_t> data);

// ---------------------------------------------------------------------------
// Details for callers and tests that want more than the pixels.

struct TextEntry {
    std::string keyword;  // UTF-8 (converted from Latin-1)
    std::string text;     // UTF-8 (converted from Latin-1), inflated for zTXt
    bool compressed = false;  // came from zTXt
};

// A chunk we keep without acting on it: its type and where its data lies in
// the decoded bytes.
struct HeldChunk {
    std::array<char, 4> type{};
    std::size_t dataOffset = 0;
    std::size_t length = 0;
};

struct Metadata {
    std::optional<std::uint32_t> gamma;  // gAMA: gamma × 100000 (not applied)
    struct Physical {
        std::uint32_t x = 0, y = 0;  // pixels per unit
        std::uint8_t unit = 0;       // 1: metre, 0: aspect ratio only
    };
    std::optional<Physical> physical;
    struct Time {
        std::uint16_t year = 0;
        std::uint8_t month = 0, day = 0, hour = 0, minute = 0, second = 0;
    };
    std::optional<Time> time;
    std::vector<TextEntry> texts;
    std::vector<HeldChunk> held;  // unknown ancillary chunks (iCCP, sRGB, ...)
};

struct Decoded {
    Image image;
    Metadata metadata;
    std::size_t consumed = 0;  // bytes up to the end of the IEND chunk
};

// As decode(), with the metadata chunks and the length of the stream.
Result<Decoded> decodeDetailed(std::span<const std::uint8_t> data);

}  // namespace vm::png
