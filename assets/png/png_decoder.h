#pragma once
// PNG decoding on zlib: every colour type and bit depth, PLTE, tRNS, Adam7,
// several IDAT chunks, CRC verified on every chunk, no colour management.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/error.h"

namespace vm::png {

// One decoded copy of a PNG picture: width × height pixels 0xAARRGGBB with
// straight (not premultiplied) alpha; alpha is 255 where the stream has none.
struct Image {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;  // colour type 4 or 6, or a tRNS chunk
    std::vector<std::uint32_t> pixels;
};

// Decodes the PNG stream at the start of `data` (signature through IEND).
// On success `*consumed`, when given, is the number of bytes up to the end of
// the IEND chunk; bytes after it are not read.
Result<Image> decode(std::span<const std::uint8_t> data, std::size_t* consumed = nullptr);

}  // namespace vm::png
