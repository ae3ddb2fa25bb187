#pragma once
// Reader for the one bitmap file kind the archive stores: a Windows BMP with
// a 14-byte file header, an information header of 40 bytes (108 and 124, the
// V4 and V5 headers that extend it, are read as the same 40), one plane,
// 24 bits per pixel, no compression. Rows are padded to 4 bytes; a positive
// height stores the bottom row first, a negative one the top row first.
// Every violation is an error that names the field and its value.

#include <cstdint>
#include <span>
#include <vector>

#include "assets/error.h"

namespace vm::assets {

struct BmpImage {
    int width = 0;
    int height = 0;
    // Top row first, 0xffRRGGBB, width × height.
    std::vector<std::uint32_t> pixels;
};

// `file` is the whole bitmap file; its header's file size must equal
// file.size().
Result<BmpImage> decodeBmp(std::span<const std::uint8_t> file);

}  // namespace vm::assets
