#pragma once
// Turns unfiltered rows into 0xAARRGGBB pixels: bit depth, palette, colour
// key and alpha channel all resolved here.

#include <array>
#include <cstdint>
#include <span>

#include "assets/cpu/paths.h"
#include "assets/png/chunk_reader.h"

namespace vm::png {

// Everything the row conversion needs, prepared once per picture.
struct ColourModel {
    Header header;
    // Pixel for each sample value of palette images and grey images up to 8
    // bits (the tRNS alpha or colour key already applied).
    std::array<std::uint32_t, 256> table{};
    std::uint32_t tableSize = 0;  // entries filled: 256 for palette images, 2^depth for grey
    bool keyed = false;           // grey or RGB tRNS colour key present
    std::uint16_t key[3] = {};    // at the full bit depth
};

ColourModel makeColourModel(const ChunkSummary& chunks);

// 16 bits to 8, rounded to nearest: v / 257 (exact for all 65536 values).
constexpr std::uint8_t reduce16(std::uint32_t v) { return static_cast<std::uint8_t>((v * 255 + 32895) >> 16); }

// Converts `width` pixels of one unfiltered row.
void expandRow(const ColourModel& model, const std::uint8_t* row, std::uint32_t* out, std::uint32_t width);

// The fast path for 8-bit RGBA: R,G,B,A bytes to 0xAARRGGBB, on the
// fastest path the CPU offers.
void packRgba8(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width);

// The implementations behind packRgba8 ("plain", "ssse3", "avx2"), all
// giving the same words; tests check every one this CPU can run. Plain is
// SSE2 where the build has it.
using PackFn = void (*)(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width);
std::span<const cpu::Path<PackFn>> packRgba8Paths();

}  // namespace vm::png
