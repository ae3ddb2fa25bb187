#pragma once
// libpng's reading of a PNG stream, the oracle the decoder and encoder tests
// compare with: one way of calling libpng for every test.

#include <cstdint>
#include <span>
#include <vector>

#include "assets/error.h"

namespace vm::oracle {

struct LibpngPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, straight alpha, top row first
};

// Decodes the whole stream, through IEND, as a program calling libpng 1.6
// with its defaults would: warnings and benign errors are ignored, errors
// fail. Palette and low-bit grey are expanded, tRNS becomes alpha, 16-bit
// samples are scaled by rounding (png_set_scale_16), grey is copied to RGB,
// alpha 255 is added where the stream has none.
Result<LibpngPicture> decodeWithLibpng(std::span<const std::uint8_t> png);

}  // namespace vm::oracle
