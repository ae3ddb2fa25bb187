#pragma once
// Between the painter's QImages and the encoders' plain rasters.

#include <QImage>

#include "forge/codecs/raster.h"

namespace vm::forge {

// The pixels of `image` as straight-alpha 0xAARRGGBB (converted from any
// other QImage format first).
Raster toRaster(const QImage& image);

}  // namespace vm::forge
