#pragma once
// Opaque rows onto an RGB32 surface: the 3-byte R, G, B and 1-byte grey
// samples of JPEG rasters to 0xffRRGGBB.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vm::assets {

// n pixels from 3n bytes R, G, B (or n bytes of grey) to n words 0xffRRGGBB.
// Runs the fastest path the CPU offers.
void copyRgbRow(std::uint32_t* dst, const std::uint8_t* rgb, std::size_t n);
void copyGreyRow(std::uint32_t* dst, const std::uint8_t* grey, std::size_t n);

// The implementations behind them, all giving the same words; tests check
// every one this CPU can run against the scalar one. Grey has no SSSE3 form
// of its own: its SSE2 loop serves that path too.
enum class CopyPath { Scalar, Ssse3, Avx2 };
std::vector<CopyPath> availableCopyPaths();
void copyRgbRowWith(CopyPath path, std::uint32_t* dst, const std::uint8_t* rgb, std::size_t n);
void copyGreyRowWith(CopyPath path, std::uint32_t* dst, const std::uint8_t* grey, std::size_t n);

}  // namespace vm::assets
