#pragma once
// Splits an asset payload into its format and the encoded stream it carries.
// Layouts (lengths are u32 little-endian):
//   picture: N, N bytes of tag, then per tag
//     "TJPEGImage": length L, L bytes of JPEG
//     "TPngImage":  the PNG stream itself, its end found by its chunks
//     "TBitmap":    length L, L bytes of BMP file
//   glyph: length L, L bytes of BMP file
// Nothing is decoded here; the decoders get the spans.

#include <cstdint>
#include <span>
#include <string>

#include "assets/error.h"

namespace vm::assets {

enum class PayloadKind {
    Unknown,  // a tag no format is registered under: an empty picture
    Jpeg,
    Png,
    Bmp,
};

struct PayloadView {
    PayloadKind kind = PayloadKind::Unknown;
    std::string tag;                       // as stored, for messages
    std::span<const std::uint8_t> stream;  // L bytes (JPEG, BMP) or the rest (PNG)
};

// Reads the tag and, for JPEG and BMP, the length. A zero length gives an
// empty stream; an unknown tag gives kind Unknown. Errors: no tag byte, a tag
// or length cut short, a length past the end of the payload.
Result<PayloadView> readPicturePayload(std::span<const std::uint8_t> payload);

// Reads the length of a glyph payload and returns its L bytes.
Result<std::span<const std::uint8_t>> readGlyphPayload(std::span<const std::uint8_t> payload);

}  // namespace vm::assets
