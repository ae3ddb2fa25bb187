#pragma once
// Opaque rows onto an RGB32 surface: the 3-byte R, G, B and 1-byte grey
// samples of JPEG rasters to 0xffRRGGBB.

#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/cpu/paths.h"

namespace vm::assets {

// n pixels from 3n bytes R, G, B (or n bytes of grey) to n words 0xffRRGGBB.
// Runs the fastest path the CPU offers.
void copyRgbRow(std::uint32_t* dst, const std::uint8_t* rgb, std::size_t n);
void copyGreyRow(std::uint32_t* dst, const std::uint8_t* grey, std::size_t n);

// The implementations behind them, all giving the same words: RGB "scalar",
// "ssse3", "avx2"; grey "scalar", "sse2". Tests check every one this CPU can
// run against the scalar one.
using CopyFn = void (*)(std::uint32_t* dst, const std::uint8_t* samples, std::size_t n);
std::span<const cpu::Path<CopyFn>> copyRgbPaths();
std::span<const cpu::Path<CopyFn>> copyGreyPaths();

}  // namespace vm::assets
