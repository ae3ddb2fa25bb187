/*
 * Turns a QImage into the encoders' packed pixel vector, converting only when the format differs
 * and then copying row by row.
 */
#include "forge/codecs/qimage_raster.h"

#include <cstring>

namespace vm::forge {

Raster toRaster(const QImage& image)
{
    const QImage argb = image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    Raster r;
    r.width = argb.width();
    r.height = argb.height();
    r.pixels.resize(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
    // A null image has height 0, so nothing is copied and the raster stays empty.
    for (int y = 0; y < r.height; ++y)
        std::memcpy(r.pixels.data() + static_cast<std::size_t>(y) * r.width, argb.constScanLine(y),
                    static_cast<std::size_t>(r.width) * sizeof(std::uint32_t));
    return r;
}

}  // namespace vm::forge
