#pragma once
// The benchmark's picture: deterministic, natural-looking RGBA content
// (gradients, soft shapes, some noise, an alpha window like the frame's),
// encoded by libpng at its default settings with adaptive filters.

#include <cstdint>
#include <vector>

namespace vm::png::bench {

// `filters`: libpng's PNG_FILTER_* mask, or -1 for its default adaptive choice.
std::vector<std::uint8_t> makeRgbaPng(std::uint32_t width, std::uint32_t height, int filters = -1);

}  // namespace vm::png::bench
