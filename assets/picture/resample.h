#pragma once
// Smooth resampling of a block of pixels to another size, for drawing a
// picture at a screen's own pixels. Shrinking averages areas: every output
// pixel is the mean of the source area it covers, with exact box weights
// for any ratio, so no source column is dropped or repeated. Enlarging
// interpolates linearly between the four nearest source pixels, centres
// aligned. Pixels are averaged premultiplied by their alpha, so a
// transparent pixel's colour never bleeds into its neighbours, and an
// output pixel laid by the compositing rule gives what the source pixels
// it covers would give on average.

#include <cstdint>
#include <functional>
#include <vector>

namespace vm::assets {

// Source row y (0 <= y < rows) as width pixels 0xAARRGGBB, straight alpha.
using RowReader = std::function<void(int y, std::uint32_t* out)>;

// Output rows whose whole source footprint lies within the first `rows` of
// a source `height` rows tall, when it is resampled to `outHeight` rows.
constexpr int rowsCovered(int rows, int height, int outHeight)
{
    return height <= 0 ? 0 : static_cast<int>(static_cast<long long>(rows) * outHeight / height);
}

// Resamples a width × height source, of which only the first `rows` rows
// exist (rows <= height; a damaged picture's), to outWidth × outHeight.
// Returns outWidth × rowsCovered(rows, height, outHeight) pixels 0xAARRGGBB,
// straight alpha; the missing source rows are never read nor invented
// (rows past them are left out, and filters near them repeat the last
// row held). An opaque source gives opaque pixels; an output pixel with no
// coverage at all is 0.
std::vector<std::uint32_t> resamplePixels(const RowReader& read, int width, int height, int rows, int outWidth,
                                          int outHeight);

}  // namespace vm::assets
