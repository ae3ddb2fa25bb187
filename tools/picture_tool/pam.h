#pragma once
// Portable arbitrary map (PAM, "P7") output: RGB or RGB_ALPHA, 8 bits.

#include <cstdint>
#include <cstdio>
#include <functional>

namespace vm::tool {

// Writes a width × height PAM to `out`; readRow(y, pixels) fills one row of
// 0xAARRGGBB pixels, alpha written only when `withAlpha`. False when the
// stream fails.
bool writePam(std::FILE* out, int width, int height, bool withAlpha,
              const std::function<void(int, std::uint32_t*)>& readRow);

}  // namespace vm::tool
