#pragma once
// PNG decoding on libdeflate and zlib: every colour type and bit depth, PLTE, tRNS, Adam7,
// several IDAT chunks, CRC verified on every chunk, no colour management.
//
// Choices where PNG leaves room (where a stream breaks a rule, we do what
// libpng 1.6 does with it, unless the rule is one whose breach fails the
// picture: signature, CRC, IHDR, unknown critical chunk, damaged or missing
// image data):
// - Width and height must be 1..65535: 0 (which PNG forbids) is an error.
// - 16-bit samples are reduced to 8 bits by rounding, (v * 255 + 32895) >> 16,
//   the exact nearest value of v / 257 (libpng's png_set_scale_16); tRNS
//   colour keys are compared at the full bit depth before that reduction, so
//   a key outside the image's bit depth matches no pixel.
// - gAMA is parsed and validated but never applied: there is no colour
//   management, so every sample is used as stored. cHRM is skipped unread.
// - A palette index beyond the PLTE entries reads opaque black.
// - The zlib stream must deliver every row and end with a verified Adler-32.
//   Image data beyond the last row and bytes after the end of the stream are
//   ignored; so is a run of IDAT chunks separated from the first.
// - A malformed, misplaced or repeated ancillary chunk (tRNS, gAMA, pHYs,
//   tIME, tEXt, zTXt) is dropped, and so is a PLTE where it only suggests
//   colours; Metadata::dropped says why. zTXt text may inflate to 1 MiB.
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

#include "assets/pixel_arena.h"
#include "assets/error.h"
#include "assets/png/fault.h"

namespace vm::png {

// Pixels grown without zero-filling: the decoder writes every one it adds.
// The buffer is carved from a pixel arena when one is reserved for its size.
using Pixels = std::vector<std::uint32_t, assets::PixelAllocator<std::uint32_t>>;

// One decoded copy of a PNG picture: width × height pixels 0xAARRGGBB with
// straight (not premultiplied) alpha; alpha is 255 where the stream has none.
struct Image {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;  // colour type 4 or 6, or a tRNS chunk
    Pixels pixels;
};

// Decodes the PNG stream at the start of `data` (signature through IEND);
// bytes after IEND are not read. A failure's Error carries its Fault (faultOf).
Result<Image> decode(std::span<const std::uint8_t> data);

// The size in bytes of the pixel buffer decode() allocates for the stream at
// the start of `data`, judged from its IHDR alone (nothing past it is read):
// 0 where that cannot be told, when the header cannot be read or the buffer
// grows as rows arrive (an interlaced picture, or one over 4 Mi pixels).
std::size_t pixelBufferBytes(std::span<const std::uint8_t> data);

// ---------------------------------------------------------------------------
// Details for callers and tests that want more than the pixels.

struct TextEntry {
    std::string keyword;      // UTF-8 (converted from Latin-1)
    std::string text;         // UTF-8 (converted from Latin-1), inflated for zTXt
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
    std::vector<Error> dropped;   // chunks ignored for a fault in them, and why
};

struct Decoded {
    Image image;
    Metadata metadata;
    std::size_t consumed = 0;  // bytes up to the end of the IEND chunk
};

// As decode(), with the metadata chunks and the length of the stream.
Result<Decoded> decodeDetailed(std::span<const std::uint8_t> data);

// How the image data is inflated. `automatic` inflates a clean stream of a
// picture up to 4 Mi pixels in one call and streams everything else;
// `streaming` always streams. Both give the same pixels and the same errors:
// the choice is here so tests can hold the two side by side.
enum class Inflation { automatic, streaming };
Result<Decoded> decodeDetailed(std::span<const std::uint8_t> data, Inflation inflation);

}  // namespace vm::png
