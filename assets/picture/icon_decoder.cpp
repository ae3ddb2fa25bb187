/*
 * Picks one image out of an icon file and converts it to top-down 0xAARRGGBB pixels. The directory
 * is used only to choose an image and find its bytes; the size and format that count are read from
 * the image's own header. Each length is checked against the bytes present before anything behind
 * it is read, so the order of the checks matters. Alpha is settled last, once all pixels have been
 * seen.
 */
#include "assets/picture/icon_decoder.h"

#include <cstddef>
#include <string>

#include "assets/picture/little_endian.h"

namespace vm::assets {

namespace {

Error iconError(const std::string& what) { return Error{"ICO: " + what}; }

constexpr std::size_t kDirBytes = 6;
constexpr std::size_t kEntryBytes = 16;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr int kLargestSide = 256;

}  // namespace

Result<IconImage> decodeIcon(std::span<const std::uint8_t> file)
{
    if (file.size() < kDirBytes)
        return iconError("file shorter than its directory");
    if (u16le(file.data()) != 0 || u16le(file.data() + 2) != 1)
        return iconError("not an icon file (reserved or type field)");
    const std::size_t count = u16le(file.data() + 4);
    if (count == 0)
        return iconError("no images");
    // Covers the whole directory at once, so the loop below can read any entry unchecked.
    if (file.size() < kDirBytes + count * kEntryBytes)
        return iconError("directory runs past the end of the file");

    // The largest 32-bit image; its directory entry gives where it lies.
    std::size_t best = count;
    int bestSide = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t e = kDirBytes + i * kEntryBytes;
        // The width field is one byte and cannot hold 256, so 0 stands for it.
        const int side = file[e] == 0 ? kLargestSide : file[e];
        // The strict comparison keeps the first of several equally wide images.
        if (u16le(file.data() + e + 6) == 32 && side > bestSide) {
            best = i;
            bestSide = side;
        }
    }
    if (best == count)
        return iconError("no 32-bit image");

    const std::size_t e = kDirBytes + best * kEntryBytes;
    const std::size_t size = u32le(file.data() + e + 8);
    const std::size_t offset = u32le(file.data() + e + 12);
    // Offset is tested first so that the subtraction cannot wrap below zero; adding the two
    // instead could overflow where size_t is 32 bits.
    if (offset > file.size() || size > file.size() - offset)
        return iconError("image runs past the end of the file");
    const auto dib = file.subspan(offset, size);
    if (dib.size() < kInfoHeaderBytes || u32le(dib.data()) < kInfoHeaderBytes)
        return iconError("image without a 40-byte information header");
    const std::uint32_t headerBytes = u32le(dib.data());
    const auto width = static_cast<std::int32_t>(u32le(dib.data() + 4));
    const auto doubledHeight = static_cast<std::int32_t>(u32le(dib.data() + 8));
    // Limits both sides to 256 before any product is formed, so colourBytes is at most 256 × 256 ×
    // 4 = 262144.
    if (width <= 0 || width > kLargestSide || doubledHeight <= 0 || doubledHeight % 2 != 0 ||
        doubledHeight / 2 > kLargestSide)
        return iconError("image size " + std::to_string(width) + " x " + std::to_string(doubledHeight / 2) +
                         " out of range");
    if (u16le(dib.data() + 14) != 32 || u32le(dib.data() + 16) != 0)
        return iconError("image not 32-bit uncompressed");
    const int height = doubledHeight / 2;
    const std::size_t colourBytes = static_cast<std::size_t>(width) * height * 4;
    // Mask rows hold one bit per pixel, padded to 4 bytes: a width of 48 needs 6 bytes but takes
    // 8.
    const std::size_t maskStride = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    const std::size_t maskBytes = maskStride * height;
    if (headerBytes > dib.size() || dib.size() - headerBytes < colourBytes + maskBytes)
        return iconError("image data shorter than its size");
    // Pixels start after the length the header declares, which may be more than 40 bytes.
    const auto colour = dib.subspan(headerBytes, colourBytes);
    const auto mask = dib.subspan(headerBytes + colourBytes, maskBytes);

    IconImage image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom first, so output row 0 reads the last stored row.
        const std::uint8_t* src = colour.data() + static_cast<std::size_t>(height - 1 - y) * width * 4;
        std::uint32_t* dst = image.pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x, src += 4) {
            dst[x] = static_cast<std::uint32_t>(src[3]) << 24 | src[2] << 16 | src[1] << 8 | src[0];
            anyAlpha |= src[3] != 0;
        }
    }
    // A single non-zero alpha byte anywhere is enough to skip this and leave the mask unused.
    if (!anyAlpha) {  // an image that leaves alpha to its AND mask
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = mask.data() + static_cast<std::size_t>(height - 1 - y) * maskStride;
            std::uint32_t* dst = image.pixels.data() + static_cast<std::size_t>(y) * width;
            // A clear mask bit means opaque; where the bit is set, alpha stays 0.
            for (int x = 0; x < width; ++x)
                if (!(row[x / 8] & (0x80 >> (x % 8))))
                    dst[x] |= 0xff000000u;
        }
    }
    return image;
}

}  // namespace vm::assets
