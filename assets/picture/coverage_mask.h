#pragma once
// Text painted ahead of time: a coverage mask (one byte a pixel, 0 = none,
// 255 = full) laid on an RGB32 surface in a pen colour by the rule Qt's
// raster engine uses for grayscale anti-aliased glyphs of an outline font
// that expects gamma-corrected blending (as FreeType's CFF fonts do in Qt 6),
// so a caption pre-rendered at build time lands on the very pixels Qt's
// drawText would give, without a font engine at run time.

#include <cstdint>
#include <span>
#include <vector>

#include "assets/surface.h"

namespace vm::assets {

struct CoverageMask {
    std::span<const std::uint8_t> coverage;  // width × height, rows top to bottom
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
};

// The gamma Qt blends text with unless a platform plug-in says otherwise.
inline constexpr double kTextGamma = 1.7;

// x × a / 255 rounded to nearest, the way Qt's raster engine divides
// (exact for every x in 0..65535, a in 0..255).
constexpr unsigned mulDiv255(unsigned x, unsigned a)
{
    const unsigned t = x * a;
    return (t + (t >> 8) + 0x80) >> 8;
}

// One pixel, beneath and pen as 0xAARRGGBB (straight alpha), as Qt does it:
// coverage 0 leaves the pixel, 255 puts the pen over it; in between, over
// an opaque pixel the pen and the pixel are mixed by coverage in linear
// light (gamma kTextGamma, through 4081-step tables, 16-bit channels), and
// over a non-opaque one the pen scaled by coverage goes over it plainly.
std::uint32_t blendCoverage(std::uint32_t beneath, std::uint32_t pen, unsigned coverage);

// Lays the mask with its top-left corner at (x, y), within clip and the
// surface, in the pen colour.
void drawCoverageMask(Surface& surface, const Rect& clip, const CoverageMask& mask, int x, int y, std::uint32_t pen);

// The mask smoothly resampled to width × height (each pixel the mean
// coverage of the area it covers when shrinking, interpolated when
// enlarging); its bytes are kept in `storage`, which the result views.
CoverageMask resampleCoverage(const CoverageMask& mask, int width, int height, std::vector<std::uint8_t>& storage);

}  // namespace vm::assets
