/*
 * Builds the icon file in memory in one pass: directory, bitmap header, colour rows, then the
 * mask. The sizes and the offset in the headers are constants computed beforehand, so the loops
 * below must emit exactly the bytes they promise. The size check at the top is what makes those
 * constants true for the image.
 */
#include "forge/codecs/ico_writer.h"

#include <string>

namespace vm::forge {

Result<Bytes> encodeIcon(const Raster& image)
{
    if (image.width != kIconSide || image.height != kIconSide ||
        image.pixels.size() != static_cast<std::size_t>(kIconSide) * kIconSide)
        return Error{"ICO: the icon must be 256 x 256, not " + std::to_string(image.width) + " x " +
                     std::to_string(image.height)};

    // The 6-byte ICONDIR and one 16-byte entry put the image at byte 22.
    constexpr std::uint32_t kImageOffset = 6 + 16;
    Bytes out;
    out.reserve(kImageOffset + kIconImageBytes);
    // ICONDIR
    putU16le(out, 0);  // reserved
    putU16le(out, 1);  // type: icon
    putU16le(out, 1);  // one image
    // ICONDIRENTRY; width and height 0 mean 256
    putU8(out, 0);
    putU8(out, 0);
    putU8(out, 0);      // no palette
    putU8(out, 0);      // reserved
    putU16le(out, 1);   // planes
    putU16le(out, 32);  // bits per pixel
    putU32le(out, kIconImageBytes);
    putU32le(out, kImageOffset);

    // BITMAPINFOHEADER; the height counts the colour bitmap and the mask.
    constexpr std::uint32_t kMaskStride = kIconSide / 8;  // already a multiple of 4
    putU32le(out, 40);
    putU32le(out, kIconSide);
    // Colour rows and mask rows together give 512.
    putU32le(out, 2 * kIconSide);
    putU16le(out, 1);
    putU16le(out, 32);
    putU32le(out, 0);  // BI_RGB
    // 262144 colour bytes plus 8192 mask bytes make 270336, which is kIconImageBytes without the
    // 40-byte header.
    putU32le(out, kIconSide * kIconSide * 4 + kIconSide * kMaskStride);
    putU32le(out, 0);
    putU32le(out, 0);
    putU32le(out, 0);
    putU32le(out, 0);

    for (int y = kIconSide - 1; y >= 0; --y)
        for (int x = 0; x < kIconSide; ++x) {
            const std::uint32_t p = image.at(x, y);
            putU8(out, blueOf(p));
            putU8(out, greenOf(p));
            putU8(out, redOf(p));
            putU8(out, alphaOf(p));
        }
    // The mask runs bottom row first like the colours, so both describe the same pixels.
    for (int y = kIconSide - 1; y >= 0; --y)
        for (int x = 0; x < kIconSide; x += 8) {
            std::uint32_t bits = 0;
            // The leftmost pixel takes the highest bit: if only x = 10 is transparent in the group
            // starting at 8, b is 2 and the byte is 0x20.
            for (int b = 0; b < 8; ++b)
                if (alphaOf(image.at(x + b, y)) == 0)
                    bits |= 0x80u >> b;
            putU8(out, bits);
        }
    return out;
}

}  // namespace vm::forge
