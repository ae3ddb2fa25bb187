#pragma once
// The encoders' input: width × height pixels 0xAARRGGBB, straight alpha, top
// row first (the layout of QImage::Format_ARGB32 and of vm::png::Image).
// Plain data, so that the encoders and their tests need no Qt.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vm::forge {

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row-major, width * height

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline std::uint8_t alphaOf(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 24); }
inline std::uint8_t redOf(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 16); }
inline std::uint8_t greenOf(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 8); }
inline std::uint8_t blueOf(std::uint32_t p) { return static_cast<std::uint8_t>(p); }

}  // namespace vm::forge
