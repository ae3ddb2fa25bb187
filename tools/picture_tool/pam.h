#pragma once
// Portable arbitrary map (PAM, "P7") output: RGB or RGB_ALPHA, 8 bits.

#include <cstdint>
#include <cstdio>
#include <functional>

namespace vm::tool {

// Writes a width × height PAM to `out`; pixel(x, y) gives 0xAARRGGBB, alpha
// written only when `withAlpha`. False when the stream fails.
bool writePam(std::FILE* out, int width, int height, bool withAlpha,
              const std::function<std::uint32_t(int, int)>& pixel);

}  // namespace vm::tool
