#pragma once
// Builders for the tests: JPEG streams from libjpeg's own encoder, PNG and
// BMP files, the four payload layouts, and djpeg as an independent decoder.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/surface.h"

namespace vm::test {

using Bytes = std::vector<std::uint8_t>;

// A deterministic test card: gradients, hard edges and noise, so that every
// part of the inverse DCT and the colour conversion shows in the output.
struct Rgb {
    int width = 0, height = 0;
    Bytes samples;  // R, G, B per pixel, top row first
};
Rgb testCard(int width, int height, unsigned seed = 1);

struct JpegOptions {
    int components = 3;  // 3 (colour) or 1 (grey)
    bool progressive = false;
    bool jfif = true;         // JFIF APP0
    bool adobe = false;       // Adobe APP14 (transform 1 for YCbCr)
    int restartInterval = 0;  // MCUs
    int quality = 85;
    // Store R, G, B as they are (component ids 'R', 'G', 'B'; with the Adobe
    // marker, transform 0) instead of converting to YCbCr.
    bool storeRgb = false;
};
// Colour streams are 4:4:4 (no chroma subsampling).
Bytes encodeJpeg(const Rgb& image, const JpegOptions& options = {});

// Byte offset of the first start-of-scan marker's entropy-coded data.
std::size_t scanDataOffset(const Bytes& jpeg);

// A PNM raster (P5 grey or P6 RGB) as djpeg writes it.
struct Pnm {
    int width = 0, height = 0, channels = 0;
    Bytes samples;
};
// Runs `djpeg -dct float` on the stream; nullopt if djpeg gave no image.
std::optional<Pnm> djpegFloat(const Bytes& jpeg);

// A 24-bit BMP file; pixel(x, y) gives 0xRRGGBB with y counted from the top.
struct BmpOptions {
    bool topDown = false;
    std::uint32_t infoSize = 40;
};
template <class F>
Bytes makeBmp(int width, int height, F pixel, const BmpOptions& options = {});
Bytes makeBmpFrom(int width, int height, const std::vector<std::uint32_t>& rgb, const BmpOptions& options = {});

// An RGBA PNG (colour type 6, 8 bits) from 0xAARRGGBB pixels.
Bytes makePng(int width, int height, const std::vector<std::uint32_t>& argb);

// The four payload layouts.
Bytes tagged(std::string_view tag, const Bytes& body);
Bytes lengthPrefixed(const Bytes& body);
inline Bytes jpegPayload(const Bytes& jpeg) { return tagged("TJPEGImage", lengthPrefixed(jpeg)); }
inline Bytes pngPayload(const Bytes& png) { return tagged("TPngImage", png); }
inline Bytes bmpPayload(const Bytes& bmp) { return tagged("TBitmap", lengthPrefixed(bmp)); }
inline Bytes glyphPayload(const Bytes& bmp) { return lengthPrefixed(bmp); }

void putU32le(Bytes& out, std::uint32_t v);

// An owned RGB32 surface filled with one colour.
struct Canvas {
    Canvas(int w, int h, std::uint32_t fill = 0xff000000u);
    Canvas(const Canvas&) = delete;  // the surface points into pixels
    Canvas& operator=(const Canvas&) = delete;
    std::vector<std::uint32_t> pixels;
    Surface surface;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * surface.width + x]; }
};

template <class F>
Bytes makeBmp(int width, int height, F pixel, const BmpOptions& options)
{
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgb[static_cast<std::size_t>(y) * width + x] = pixel(x, y);
    return makeBmpFrom(width, height, rgb, options);
}

}  // namespace vm::test
