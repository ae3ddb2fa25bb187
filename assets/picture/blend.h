#pragma once
// Pixel rows onto an RGB32 surface (0xffRRGGBB): the alpha blend of PNG
// pictures and the plain copies of JPEG and BMP rasters.

#include <cstddef>
#include <cstdint>

namespace vm::assets {

// The compositing rule, one channel: beneath × (255 − A) + picture × A,
// rounded to nearest by the +127, divided by 255 with integer division.
constexpr std::uint8_t blendChannel(unsigned beneath, unsigned picture, unsigned alpha)
{
    return static_cast<std::uint8_t>((beneath * (255 - alpha) + picture * alpha + 127) / 255);
}

// Blends n straight-alpha 0xAARRGGBB pixels onto n surface pixels: A = 0
// leaves the pixel, A = 255 replaces it, otherwise blendChannel per channel.
// Exact for every input; vectorised where the CPU allows.
void blendRow(std::uint32_t* dst, const std::uint32_t* src, std::size_t n);

// The same, one pixel at a time; the reference the fast path is tested against.
void blendRowScalar(std::uint32_t* dst, const std::uint32_t* src, std::size_t n);

// Opaque rows: 3-byte R, G, B or 1-byte grey samples to 0xffRRGGBB.
void copyRgbRow(std::uint32_t* dst, const std::uint8_t* rgb, std::size_t n);
void copyGreyRow(std::uint32_t* dst, const std::uint8_t* grey, std::size_t n);

}  // namespace vm::assets
