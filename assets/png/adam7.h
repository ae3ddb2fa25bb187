#pragma once
// Adam7 pass geometry; a non-interlaced picture is one pass covering all.

#include <cstdint>

namespace vm::png {

struct Pass {
    std::uint32_t x0, y0, dx, dy;
};

inline constexpr Pass kAdam7[7] = {
    {0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2},
};
inline constexpr Pass kWhole = {0, 0, 1, 1};

// Pixels of a pass along one axis of `size` pixels starting at `first`, step `step`.
constexpr std::uint32_t passExtent(std::uint32_t size, std::uint32_t first, std::uint32_t step)
{
    return size > first ? (size - first + step - 1) / step : 0;
}

}  // namespace vm::png
