/*
 * Paints a synthetic RGBA picture in memory and has libpng encode it into a byte vector. Each
 * pixel mixes gradients, blended discs, a bright wavy band and per-pixel grain, then gets its
 * alpha from its position. The fixed noise seed makes equal arguments give the same pixels.
 * Encoding goes through callbacks: libpng hands its output to append, which grows the vector that
 * is returned.
 */
#include "bench/png/sample_pictures.h"

#include <png.h>

#include <cmath>
#include <stdexcept>

namespace vm::png::bench {

namespace {

void append(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

[[noreturn]] void onError(png_structp, png_const_charp message) { throw std::runtime_error(message); }

// Clamps before the cast because converting an out-of-range double to an integer is undefined;
// fractions are truncated.
std::uint8_t clampByte(double v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

}  // namespace

std::vector<std::uint8_t> makeRgbaPng(std::uint32_t width, std::uint32_t height, int filters)
{
    std::vector<std::uint8_t> pixels(std::size_t{width} * height * 4);
    std::uint32_t noise = 0x9e3779b9u;
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            // Xorshift advances once per pixel in row order; a zero state would stay zero, hence
            // the nonzero seed.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const double fx = double(x) / width, fy = double(y) / height;
            double r = 40 + 150 * fx + 30 * std::sin(fy * 9);
            double g = 60 + 120 * fy + 25 * std::cos(fx * 7);
            double b = 90 + 80 * (1 - fx) * fy;
            // Three soft discs and a band, like painted figures on a backdrop.
            const double discs[3][5] = {
                {0.2, 0.3, 0.12, 220, 180}, {0.6, 0.5, 0.2, 60, 200}, {0.85, 0.2, 0.08, 250, 40}};
            for (const auto& d : discs) {
                // Scaling the vertical distance by height / width keeps discs round: at 400x200, a
                // fy offset of 0.1 counts as 0.05.
                const double dist = std::hypot(fx - d[0], (fy - d[1]) * height / width) / d[2];
                if (dist < 1) {
                    const double k = 1 - dist * dist;
                    r += (d[3] - r) * k;
                    g += (d[4] - g) * k;
                    b += (128 - b) * k * 0.5;
                }
            }
            if (std::fabs(fy - 0.8 - 0.05 * std::sin(fx * 20)) < 0.02)
                r = g = b = 240;
            // Grain runs from -6 to 6; converting before subtracting avoids unsigned wraparound.
            const double grain = double(noise % 13) - 6;
            std::uint8_t* p = pixels.data() + (std::size_t{y} * width + x) * 4;
            p[0] = clampByte(r + grain);
            p[1] = clampByte(g + grain);
            p[2] = clampByte(b + grain);
            // Opaque but for a transparent window with a soft rim.
            const bool inside = fx > 0.48 && fx < 0.96 && fy > 0.31 && fy < 0.89;
            const bool rim = fx > 0.475 && fx < 0.965 && fy > 0.305 && fy < 0.895;
            // The rim bounds enclose the inside ones, so inside must be tested first.
            p[3] = inside ? 0 : rim ? 180 : 255;
        }

    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, append, noFlush);
    // Zero is passed on as a mask that selects no filters; only negative values keep libpng's
    // default.
    if (filters >= 0)
        png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (std::uint32_t y = 0; y < height; ++y)
        png_write_row(png, pixels.data() + std::size_t{y} * width * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace vm::png::bench
