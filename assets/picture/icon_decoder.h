#pragma once
// Reader for the application icon file: an ICO whose images are
// uncompressed 32-bit DIBs (BGRA rows, bottom row first, height field doubled
// for the AND mask that follows). The largest such image is read; alpha comes
// from its fourth byte, or from the AND mask when every alpha byte is 0.
// Reading it here keeps the toolkit's image-format plug-ins out of the
// start-up. Every violation is an error that names the field.

#include <cstdint>
#include <span>
#include <vector>

#include "assets/error.h"

namespace vm::assets {

struct IconImage {
    int width = 0;
    int height = 0;
    // Top row first, 0xAARRGGBB (not premultiplied), width × height.
    std::vector<std::uint32_t> pixels;
};

Result<IconImage> decodeIcon(std::span<const std::uint8_t> file);

}  // namespace vm::assets
