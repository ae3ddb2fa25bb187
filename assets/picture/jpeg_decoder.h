#pragma once
// JPEG on libjpeg's version-62 interface, in two steps: the header facts
// (read when a picture is made, no pixels) and the full decode (at its first
// draw). Both run on the bytes held in memory; a stream cut short before its
// end-of-image marker is read as if that marker followed. Decoder warnings
// are ignored; errors come back as values, never as exit() or a jump.

#include <cstdint>
#include <span>
#include <vector>

#include "assets/error.h"
#include "assets/pixel_arena.h"

namespace vm::assets {

struct JpegHeader {
    int width = 0;
    int height = 0;
    int components = 0;      // 1 (greyscale) or 3
    bool greyscale = false;  // one-component stream
    bool multiScan = false;  // progressive, or sequential in several scans
};

// Reads the markers up to the first start-of-scan: a plain stream by our own
// scan (jpeg_header_scan.h), any other by libjpeg. Errors: anything libjpeg
// cannot read there, a component count other than 1 or 3, a picture larger
// than kMaxPicturePixels.
Result<JpegHeader> readJpegHeader(std::span<const std::uint8_t> stream);

// A decoded raster: `components` bytes per pixel (R, G, B or grey), top row
// first. Only the first `rowsDecoded` rows are valid and stored. The samples
// are not zero-filled when allocated: libjpeg writes every row it decodes,
// and a damaged stream's raster is cut down to the rows it reached.
struct JpegRaster {
    int width = 0;
    int height = 0;
    int components = 0;
    int rowsDecoded = 0;
    std::vector<std::uint8_t, PixelAllocator<std::uint8_t>> samples;

    const std::uint8_t* row(int y) const
    {
        return samples.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * components;
    }
};

// Decodes at full size with the floating-point inverse DCT, fancy
// upsampling and block smoothing on, no quantisation, to RGB (three
// components) or grey (one); the colour space of the stream is libjpeg's
// reading of its markers. APPn segments (Exif, XMP, ICC, ...) are skipped.
// A damaged stream gives the rows decoded before the damage and the Error.
Partial<JpegRaster> decodeJpeg(std::span<const std::uint8_t> stream);

}  // namespace vm::assets
