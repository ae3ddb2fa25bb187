#pragma once
// Pixel rows onto an RGB32 surface (0xffRRGGBB): the alpha blend of PNG
// pictures (the plain copies of JPEG rasters are in copy_rows.h).

#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/cpu/paths.h"

namespace vm::assets {

// The compositing rule, one channel: beneath × (255 − A) + picture × A,
// rounded to nearest by the +127, divided by 255 with integer division.
constexpr std::uint8_t blendChannel(unsigned beneath, unsigned picture, unsigned alpha)
{
    return static_cast<std::uint8_t>((beneath * (255 - alpha) + picture * alpha + 127) / 255);
}

// Blends n straight-alpha 0xAARRGGBB pixels onto n surface pixels: A = 0
// leaves the pixel, A = 255 replaces it, otherwise blendChannel per channel.
// Exact for every input; runs the fastest path the CPU offers.
void blendRow(std::uint32_t* dst, const std::uint32_t* src, std::size_t n);

// The implementations behind blendRow ("scalar", "sse2", "avx2"), each
// exact; tests check every one this CPU can run against the rule,
// benchmarks compare them.
using BlendFn = void (*)(std::uint32_t* dst, const std::uint32_t* src, std::size_t n);
std::span<const cpu::Path<BlendFn>> blendPaths();

}  // namespace vm::assets
