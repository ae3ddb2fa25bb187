/*
 * Turns the bytes of one whole bitmap file into opaque 0xffRRGGBB pixels, top row first. A single
 * pass checks lengths before the reads that depend on them, then the header fields, the picture's
 * dimensions and the extent of the pixel data. The first violation returns an error and ends the
 * pass. The pixel buffer is allocated and filled after the last check, so the copy loop needs no
 * bounds tests of its own.
 */
#include "assets/picture/bmp_decoder.h"

#include <string>

#include "assets/picture/limits.h"
#include "assets/picture/little_endian.h"

namespace vm::assets {
namespace {

constexpr std::size_t kFileHeaderSize = 14;

Error bad(const std::string& what) { return Error{"bitmap file: " + what}; }

}  // namespace

Result<BmpImage> decodeBmp(std::span<const std::uint8_t> file)
{
    const std::size_t size = file.size();
    const std::uint8_t* p = file.data();
    // A file of 0 or 1 bytes skips this test and fails the length check below; a longer one with
    // the wrong signature is told so even when it is also too short.
    if (size >= 2 && (p[0] != 'B' || p[1] != 'M'))
        return bad("signature is not \"BM\"");
    if (size < kFileHeaderSize)
        return bad("file header needs 14 bytes, file has " + std::to_string(size));

    const std::uint32_t fileSize = u32le(p + 2);
    if (fileSize != size)
        return bad("file size field (bfSize) is " + std::to_string(fileSize) + ", the file has " +
                   std::to_string(size) + " bytes");
    const std::uint32_t pixelOffset = u32le(p + 10);

    if (size < kFileHeaderSize + 4)
        return bad("information header size (biSize) missing");
    const std::uint32_t infoSize = u32le(p + 14);
    if (infoSize != 40 && infoSize != 108 && infoSize != 124)
        return bad("information header size (biSize) " + std::to_string(infoSize) +
                   " is not supported (40, 108 or 124)");
    // infoSize is one of three small values by now, so the sum cannot wrap. Passing this covers
    // the reads below, which end 20 bytes into the information header.
    if (size < kFileHeaderSize + infoSize)
        return bad("information header needs " + std::to_string(infoSize) + " bytes, " +
                   std::to_string(size - kFileHeaderSize) + " remain");

    const std::uint8_t* info = p + kFileHeaderSize;
    const std::int32_t width = i32le(info + 4);
    const std::int32_t height = i32le(info + 8);
    const std::uint16_t planes = u16le(info + 12);
    const std::uint16_t bitCount = u16le(info + 14);
    const std::uint32_t compression = u32le(info + 16);

    if (width <= 0)
        return bad("width (biWidth) " + std::to_string(width) + " is not positive");
    // INT32_MIN is refused because its magnitude, 2147483648, does not fit the int height of the
    // result.
    if (height == 0 || height == INT32_MIN)
        return bad("height (biHeight) " + std::to_string(height) + " is invalid");
    if (planes != 1)
        return bad("planes (biPlanes) is " + std::to_string(planes) + ", not 1");
    if (bitCount != 24)
        return bad("bits per pixel (biBitCount) is " + std::to_string(bitCount) + ", not 24");
    if (compression != 0)
        return bad("compression (biCompression) is " + std::to_string(compression) + ", not 0 (uncompressed)");

    const bool bottomUp = height > 0;
    const std::int64_t rows = bottomUp ? height : -std::int64_t{height};
    // Multiplied in 64 bits, where two 31-bit factors cannot overflow.
    if (std::int64_t{width} * rows > kMaxPicturePixels)
        return bad(std::to_string(width) + " x " + std::to_string(rows) + " pixels exceeds the limit of " +
                   std::to_string(kMaxPicturePixels));

    // Rounds the row up to a multiple of 4: width 5 gives 15 bytes, stored as 16; width 4 gives 12
    // and stays 12.
    const std::uint64_t stride = (std::uint64_t{static_cast<std::uint32_t>(width)} * 3 + 3) & ~std::uint64_t{3};
    const std::uint64_t dataSize = stride * static_cast<std::uint64_t>(rows);
    // Must come before the next check: with pixelOffset at most size, size - pixelOffset cannot
    // wrap.
    if (pixelOffset < kFileHeaderSize + std::uint64_t{infoSize} || pixelOffset > size)
        return bad("pixel data offset (bfOffBits) " + std::to_string(pixelOffset) + " lies outside " +
                   std::to_string(kFileHeaderSize + infoSize) + ".." + std::to_string(size));
    if (dataSize > size - pixelOffset)
        return bad("pixel data needs " + std::to_string(dataSize) + " bytes at offset " + std::to_string(pixelOffset) +
                   ", only " + std::to_string(size - pixelOffset) + " remain");

    BmpImage image;
    image.width = width;
    image.height = static_cast<int>(rows);
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
    for (std::int64_t y = 0; y < rows; ++y) {
        // With 3 rows stored bottom up, output row 0 reads stored row 2.
        const std::int64_t storedRow = bottomUp ? rows - 1 - y : y;
        const std::uint8_t* src = p + pixelOffset + static_cast<std::size_t>(storedRow) * stride;
        std::uint32_t* dst = image.pixels.data() + static_cast<std::size_t>(y) * width;
        for (std::int32_t x = 0; x < width; ++x, src += 3)  // stored B, G, R
            dst[x] = 0xff000000u | std::uint32_t{src[2]} << 16 | std::uint32_t{src[1]} << 8 | src[0];
    }
    return image;
}

}  // namespace vm::assets
