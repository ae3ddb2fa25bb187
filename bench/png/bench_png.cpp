// Decoding the same PNG bytes with our decoder, libpng and libspng, side by
// side: 8-bit RGBA out of each, whole picture per iteration, allocation of
// the output included for all three.

#include <benchmark/benchmark.h>
#include <png.h>
#include <spng.h>
#include <zlib.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "assets/png/png_decoder.h"
#include "bench/png/bench_picture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Both streams are made on first use and then shared by all the benchmarks, so each decoder gets
// identical bytes. Only 1024 selects the large picture; every other width yields the 213 x 58 one.
const Bytes& picture(std::int64_t width)
{
    static const Bytes large = vm::png::bench::makeRgbaPng(1024, 640);
    static const Bytes label = vm::png::bench::makeRgbaPng(213, 58);
    return width == 1024 ? large : label;
}

// Throughput is counted in decoded RGBA bytes, not compressed ones: 1024 x 640 x 4 = 2621440 per
// iteration for the large picture.
void describe(benchmark::State& state, const Bytes& png)
{
    state.SetBytesProcessed(state.iterations() * state.range(0) * state.range(1) * 4);
    state.counters["png_bytes"] = static_cast<double>(png.size());
}

void BM_Ours(benchmark::State& state)
{
    const Bytes& png = picture(state.range(0));
    for (auto _ : state) {
        auto image = vm::png::decode(png);
        if (!image.ok())
            throw std::runtime_error(image.error().message);
        benchmark::DoNotOptimize(image.value().pixels.data());
    }
    describe(state, png);
}

// A read position over borrowed bytes, passed to libpng as its io pointer; the vector must outlive
// the read.
struct Reader {
    const Bytes* bytes;
    std::size_t offset;
};

void readBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* in = static_cast<Reader*>(png_get_io_ptr(png));
    // png_error does not return, so the copy below runs only when the whole request fits.
    if (in->offset + length > in->bytes->size())
        png_error(png, "read past end");
    std::memcpy(data, in->bytes->data() + in->offset, length);
    in->offset += length;
}

void BM_Libpng(benchmark::State& state)
{
    const Bytes& png = picture(state.range(0));
    for (auto _ : state) {
        // A new reader for each iteration, because readBytes advances the offset as libpng
        // consumes the stream.
        Reader reader{&png, 0};
        png_structp p = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(p);
        if (setjmp(png_jmpbuf(p)))
            throw std::runtime_error("libpng failed");
        png_set_read_fn(p, &reader, readBytes);
        png_read_info(p, info);
        const png_uint_32 w = png_get_image_width(p, info), h = png_get_image_height(p, info);
        // Four bytes a pixel fits because the input is RGBA and no libpng transformations are
        // requested.
        std::vector<std::uint8_t> pixels(std::size_t{w} * h * 4);
        // png_read_image takes one pointer per row; these all point into the single pixel block,
        // giving a contiguous picture.
        std::vector<png_bytep> rows(h);
        for (png_uint_32 y = 0; y < h; ++y)
            rows[y] = pixels.data() + std::size_t{y} * w * 4;
        png_read_image(p, rows.data());
        png_read_end(p, nullptr);
        png_destroy_read_struct(&p, &info, nullptr);
        benchmark::DoNotOptimize(pixels.data());
    }
    describe(state, png);
}

void BM_Spng(benchmark::State& state)
{
    const Bytes& png = picture(state.range(0));
    for (auto _ : state) {
        spng_ctx* ctx = spng_ctx_new(0);
        spng_set_png_buffer(ctx, png.data(), png.size());
        // The library reports the size needed for the RGBA8 format, and the buffer is allocated
        // from that inside the timed loop.
        std::size_t size = 0;
        if (spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size) != 0)
            throw std::runtime_error("spng size failed");
        std::vector<std::uint8_t> pixels(size);
        if (spng_decode_image(ctx, pixels.data(), size, SPNG_FMT_RGBA8, 0) != 0)
            throw std::runtime_error("spng decode failed");
        spng_ctx_free(ctx);
        benchmark::DoNotOptimize(pixels.data());
    }
    describe(state, png);
}

// The floor for any decoder built on zlib: inflating the IDAT data alone.
void BM_ZlibInflateOnly(benchmark::State& state)
{
    const Bytes& png = picture(state.range(0));
    Bytes compressed;
    // Starts after the 8-byte signature and steps from chunk to chunk. Each has 12 bytes besides
    // its data: length, type and CRC. IHDR at offset 8 holds 13 bytes, so the next chunk begins at
    // 8 + 12 + 13 = 33.
    for (std::size_t offset = 8; offset + 12 <= png.size();) {
        const std::size_t length = (std::size_t{png[offset]} << 24) | (png[offset + 1] << 16) | (png[offset + 2] << 8) |
                                   png[offset + 3];
        // One zlib stream may be split over several IDAT chunks, so their data is joined in file
        // order before inflating.
        if (std::memcmp(png.data() + offset + 4, "IDAT", 4) == 0)
            compressed.insert(compressed.end(), png.begin() + static_cast<std::ptrdiff_t>(offset + 8),
                              png.begin() + static_cast<std::ptrdiff_t>(offset + 8 + length));
        offset += 12 + length;
    }
    // Each row inflates to a filter byte plus 4 bytes a pixel: 58 x (1 + 852) = 49474 for the
    // small picture.
    const std::size_t rawSize = static_cast<std::size_t>(state.range(1)) * (1 + 4 * static_cast<std::size_t>(state.range(0)));
    Bytes raw(rawSize);
    for (auto _ : state) {
        // uncompress takes the buffer capacity in size and overwrites it with the inflated length,
        // so it is set again each time.
        uLongf size = static_cast<uLongf>(raw.size());
        if (uncompress(raw.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK)
            throw std::runtime_error("inflate failed");
        benchmark::DoNotOptimize(raw.data());
    }
    describe(state, png);
}

}  // namespace

// The arguments are width and height. They must match a picture made in picture(), because the
// height is used for the buffer size and throughput but never checked against the stream.
BENCHMARK(BM_ZlibInflateOnly)->Args({1024, 640})->Args({213, 58})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ours)->Args({1024, 640})->Args({213, 58})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Libpng)->Args({1024, 640})->Args({213, 58})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Spng)->Args({1024, 640})->Args({213, 58})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
