#pragma once
// IHDR: the picture's size and sample layout, and the sizes that follow.

#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/png/failure.h"

namespace vm::png {

enum ColourType : std::uint8_t {
    grey = 0,
    rgb = 2,
    palette = 3,
    greyAlpha = 4,
    rgba = 6,
};

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t bitDepth = 0;
    std::uint8_t colourType = 0;
    std::uint8_t interlace = 0;  // 0: none, 1: Adam7

    int channels() const;
    // Bits of one pixel as stored: channels × bit depth (1 to 64).
    int bitsPerPixel() const { return channels() * bitDepth; }
    // The filter unit: bytes per complete pixel, at least 1.
    int filterBytes() const { return bitsPerPixel() < 8 ? 1 : bitsPerPixel() / 8; }
    // Bytes of one unfiltered row of `pixels` pixels, without the filter byte.
    std::size_t rowBytes(std::uint32_t pixels) const
    {
        return (std::size_t{pixels} * static_cast<std::size_t>(bitsPerPixel()) + 7) / 8;
    }
    bool hasAlphaChannel() const { return colourType == greyAlpha || colourType == rgba; }
};

// Parses and validates the 13 bytes of IHDR whose chunk starts at `offset`.
Check parseHeader(std::span<const std::uint8_t> data, std::size_t offset, Header& out);

// Bytes the zlib stream must inflate to: every row of every pass with its
// filter byte. Fits easily in 64 bits (at most about 2^37).
std::uint64_t inflatedSize(const Header& h);

}  // namespace vm::png
