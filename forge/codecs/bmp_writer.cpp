/*
 * Serialises a raster into one byte buffer: it checks the image, works out all sizes, writes both
 * headers from them, then appends the pixel rows. The sizes come first because the headers state
 * them ahead of the data they describe.
 */
#include "forge/codecs/bmp_writer.h"

#include <string>

namespace vm::forge {

Result<Bytes> encodeBmp24(const Raster& image)
{
    // Sign tests run before the casts, since a negative size would turn into a huge unsigned one;
    // the product is taken in size_t, not int.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
        return Error{"BMP: image of " + std::to_string(image.width) + " x " + std::to_string(image.height) + " with " +
                     std::to_string(image.pixels.size()) + " pixels cannot be written"};

    // A 5 by 2 image has 15 bytes a row, padded to 16, so 32 pixel bytes and a file of 86.
    const std::size_t stride = bmpRowStride(image.width);
    const std::size_t pixelBytes = stride * static_cast<std::size_t>(image.height);
    const std::size_t fileSize = kBmpPixelOffset + pixelBytes;
    // The header fields hold 32 bits; this bound also covers pixelBytes, which is smaller.
    if (fileSize > 0xffffffffu)
        return Error{"BMP: image too large for a bitmap file"};

    Bytes out;
    out.reserve(fileSize);
    // BITMAPFILEHEADER
    putText(out, "BM");
    putU32le(out, static_cast<std::uint32_t>(fileSize));
    putU16le(out, 0);
    putU16le(out, 0);
    putU32le(out, kBmpPixelOffset);
    // BITMAPINFOHEADER
    putU32le(out, 40);
    putU32le(out, static_cast<std::uint32_t>(image.width));
    putU32le(out, static_cast<std::uint32_t>(image.height));  // positive: bottom-up
    putU16le(out, 1);                                         // planes
    putU16le(out, 24);                                        // bits per pixel
    putU32le(out, 0);                                         // BI_RGB
    putU32le(out, static_cast<std::uint32_t>(pixelBytes));
    putU32le(out, 0);  // horizontal resolution: unspecified
    putU32le(out, 0);  // vertical resolution: unspecified
    putU32le(out, 0);  // colours used
    putU32le(out, 0);  // important colours

    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.at(x, y);
            putU8(out, blueOf(p));
            putU8(out, greenOf(p));
            putU8(out, redOf(p));
        }
        // Pads with zeros from the row's own start, so padding doesn't depend on the header's
        // length.
        out.resize(rowStart + stride, 0);
    }
    return out;
}

}  // namespace vm::forge
