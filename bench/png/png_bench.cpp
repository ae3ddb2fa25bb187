// Decoding the same PNG bytes with our decoder, libpng and libspng, side by
// side: 8-bit RGBA out of each, whole picture per iteration, allocation of
// the output included for all three.
//
//   cmake --build --preset release --target bench-png
//   build/release/bench-png --benchmark_repetitions=6 --benchmark_enable_random_interleaving=true
//   VM_PNG_PAYLOADS=build/release/assets/payloads build/release/bench-png --benchmark_filter=Payloads

#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <png.h>
#include <spng.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "assets/png/png_decoder.h"
#include "assets/png/unfilter.h"
#include "bench/png/sample_pictures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Args: width, height, and 1 for the large picture with every row Paeth-
// filtered (the slowest filter to undo) instead of libpng's adaptive choice.
const Bytes& picture(std::int64_t width, std::int64_t paeth = 0)
{
    static const Bytes large = vm::png::bench::makeRgbaPng(1024, 640);
    static const Bytes largePaeth = vm::png::bench::makeRgbaPng(1024, 640, PNG_FILTER_PAETH);
    static const Bytes label = vm::png::bench::makeRgbaPng(213, 58);
    return width != 1024 ? label : paeth ? largePaeth : large;
}

void describe(benchmark::State& state, const Bytes& png)
{
    state.SetBytesProcessed(state.iterations() * state.range(0) * state.range(1) * 4);
    state.counters["png_bytes"] = static_cast<double>(png.size());
}

void BM_Ours(benchmark::State& state)
{
    const Bytes& png = picture(state.range(0), state.range(2));
    for (auto _ : state) {
        auto image = vm::png::decode(png);
        if (!image.ok())
            throw std::runtime_error(image.error().message);
        benchmark::DoNotOptimize(image.value().pixels.data());
    }
    describe(state, png);
}

struct Reader {
    const Bytes* bytes;
    std::size_t offset;
};

void readBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* in = static_cast<Reader*>(png_get_io_ptr(png));
    if (in->offset + length > in->bytes->size())
        png_error(png, "read past end");
    std::memcpy(data, in->bytes->data() + in->offset, length);
    in->offset += length;
}

std::int64_t decodeLibpng(const Bytes& png)
{
    Reader reader{&png, 0};
    png_structp p = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(p);
    if (setjmp(png_jmpbuf(p)))
        throw std::runtime_error("libpng failed");
    png_set_read_fn(p, &reader, readBytes);
    png_read_info(p, info);
    const png_uint_32 w = png_get_image_width(p, info), h = png_get_image_height(p, info);
    std::vector<std::uint8_t> pixels(std::size_t{w} * h * 4);
    std::vector<png_bytep> rows(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = pixels.data() + std::size_t{y} * w * 4;
    png_read_image(p, rows.data());
    png_read_end(p, nullptr);
    png_destroy_read_struct(&p, &info, nullptr);
    benchmark::DoNotOptimize(pixels.data());
    return std::int64_t{w} * h;
}

void BM_Libpng(benchmark::State& state)
{
    const Bytes& png = picture(state.range(0), state.range(2));
    for (auto _ : state)
        decodeLibpng(png);
    describe(state, png);
}

std::int64_t decodeSpng(const Bytes& png)
{
    spng_ctx* ctx = spng_ctx_new(0);
    spng_set_png_buffer(ctx, png.data(), png.size());
    std::size_t size = 0;
    if (spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size) != 0)
        throw std::runtime_error("spng size failed");
    std::vector<std::uint8_t> pixels(size);
    if (spng_decode_image(ctx, pixels.data(), size, SPNG_FMT_RGBA8, 0) != 0)
        throw std::runtime_error("spng decode failed");
    spng_ctx_free(ctx);
    benchmark::DoNotOptimize(pixels.data());
    return static_cast<std::int64_t>(size / 4);
}

void BM_Spng(benchmark::State& state)
{
    const Bytes& png = picture(state.range(0), state.range(2));
    for (auto _ : state)
        decodeSpng(png);
    describe(state, png);
}

// The IDAT data of a stream, joined, and the size it inflates to (8-bit
// RGBA, not interlaced: a filter byte and 4 bytes a pixel on every row).
Bytes idatData(const Bytes& png)
{
    Bytes compressed;
    for (std::size_t offset = 8; offset + 12 <= png.size();) {
        const std::size_t length =
            (std::size_t{png[offset]} << 24) | (png[offset + 1] << 16) | (png[offset + 2] << 8) | png[offset + 3];
        if (std::memcmp(png.data() + offset + 4, "IDAT", 4) == 0)
            compressed.insert(compressed.end(), png.begin() + static_cast<std::ptrdiff_t>(offset + 8),
                              png.begin() + static_cast<std::ptrdiff_t>(offset + 8 + length));
        offset += 12 + length;
    }
    return compressed;
}

std::size_t rawSize(const benchmark::State& state)
{
    return static_cast<std::size_t>(state.range(1)) * (1 + 4 * static_cast<std::size_t>(state.range(0)));
}

// The floor for any decoder built on zlib: inflating the IDAT data alone.
void BM_ZlibInflateOnly(benchmark::State& state)
{
    const Bytes& png = picture(state.range(0), state.range(2));
    const Bytes compressed = idatData(png);
    Bytes raw(rawSize(state));
    for (auto _ : state) {
        uLongf size = static_cast<uLongf>(raw.size());
        if (uncompress(raw.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK)
            throw std::runtime_error("inflate failed");
        benchmark::DoNotOptimize(raw.data());
    }
    describe(state, png);
}

// The same floor for libdeflate, the inflater our decoder uses on whole
// streams: one call into a buffer of the exact size, Adler-32 checked.
void BM_LibdeflateInflateOnly(benchmark::State& state)
{
    const Bytes& png = picture(state.range(0), state.range(2));
    const Bytes compressed = idatData(png);
    Bytes raw(rawSize(state));
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    for (auto _ : state) {
        if (libdeflate_zlib_decompress(d, compressed.data(), compressed.size(), raw.data(), raw.size(), nullptr) !=
            LIBDEFLATE_SUCCESS)
            throw std::runtime_error("inflate failed");
        benchmark::DoNotOptimize(raw.data());
    }
    libdeflate_free_decompressor(d);
    describe(state, png);
}

// One filter undone over a 1024-pixel RGBA row (the hot loop on its own);
// the arg is the filter type: 1 Sub, 2 Up, 3 Average, 4 Paeth.
void BM_UnfilterRow(benchmark::State& state)
{
    const auto filter = static_cast<std::uint8_t>(state.range(0));
    Bytes prior(4096), row(4096), work(4096);
    std::uint32_t noise = 1;
    for (std::size_t i = 0; i < row.size(); ++i) {
        noise = noise * 1664525u + 1013904223u;
        prior[i] = static_cast<std::uint8_t>(noise >> 24);
        row[i] = static_cast<std::uint8_t>(noise >> 16);
    }
    for (auto _ : state) {
        work = row;
        vm::png::unfilterRow(filter, work.data(), prior.data(), work.size(), 4);
        benchmark::DoNotOptimize(work.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(row.size()));
}

// Eight Average rows of 1024 RGBA pixels, a stride apart as in the inflated
// data, undone one row after another (arg 0) or by each run kernel of
// averageRunPaths() (arg 1: four side by side, arg 2: eight with AVX2).
void BM_UnfilterAverageRuns(benchmark::State& state)
{
    const std::size_t length = 4096, stride = length + 1;
    Bytes prior(length), rows(8 * stride), work(rows.size());
    std::uint32_t noise = 1;
    for (auto* v : {&prior, &rows})
        for (auto& b : *v) {
            noise = noise * 1664525u + 1013904223u;
            b = static_cast<std::uint8_t>(noise >> 24);
        }
    for (auto _ : state) {
        work = rows;
        std::uint8_t* first = work.data() + 1;
        if (state.range(0) > 0) {
            const auto paths = vm::png::averageRunPaths();
            const auto index = static_cast<std::size_t>(state.range(0)) - 1;
            if (index >= paths.size() || !vm::cpu::runs(paths[index])) {
                state.SkipWithError("this CPU lacks the instructions");
                break;
            }
            const auto& path = paths[index];
            const std::uint8_t* above = prior.data();
            for (std::size_t r = 0; r < 8; r += path.entry.rows) {
                path.entry.undo(first + r * stride, stride, above, length);
                above = first + (r + path.entry.rows - 1) * stride;
            }
        } else {
            const std::uint8_t* above = prior.data();
            for (std::size_t r = 0; r < 8; ++r) {
                vm::png::unfilterRow(3, first + r * stride, above, length, 4);
                above = first + r * stride;
            }
        }
        benchmark::DoNotOptimize(work.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(8 * length));
}

// Adler-32 over one buffer of the sizes of the payloads' zlib streams
// (8 KiB to 1 MiB): zlib's (arg 0) and libdeflate's (arg 1), which the
// decoder uses to check the streams it inflates with zlib.
void BM_Adler32(benchmark::State& state)
{
    Bytes data(static_cast<std::size_t>(state.range(0)));
    std::uint32_t noise = 1;
    for (auto& b : data) {
        noise = noise * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(noise >> 24);
    }
    for (auto _ : state) {
        std::uint32_t sum = 0;
        switch (state.range(1)) {
        case 0: sum = static_cast<std::uint32_t>(adler32(1, data.data(), static_cast<uInt>(data.size()))); break;
        default: sum = libdeflate_adler32(1, data.data(), data.size()); break;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.size()));
}

// The program's own PNG payloads, when the forge has written them: set
// VM_PNG_PAYLOADS to its payload directory (build/release/assets/payloads).
// Each payload is the tag byte 9, "TPngImage", then the PNG stream.
std::vector<Bytes> loadPayloads()
{
    std::vector<Bytes> pngs;
    const char* dir = std::getenv("VM_PNG_PAYLOADS");
    if (!dir)
        return pngs;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file())
            continue;  // the set at twice the size has a folder of its own
        std::ifstream file(entry.path(), std::ios::binary);
        Bytes bytes((std::istreambuf_iterator<char>(file)), {});
        if (bytes.size() > 10 && bytes[0] == 9 && std::memcmp(bytes.data() + 1, "TPngImage", 9) == 0)
            pngs.emplace_back(bytes.begin() + 10, bytes.end());
    }
    return pngs;
}

template <class Decode>
void decodeAll(benchmark::State& state, const std::vector<Bytes>& pngs, Decode decodeOne)
{
    std::int64_t pixels = 0;
    for (auto _ : state)
        for (const Bytes& png : pngs)
            pixels += decodeOne(png);
    state.SetBytesProcessed(pixels * 4);
    state.counters["pictures"] = static_cast<double>(pngs.size());
}

void registerPayloadBenchmarks()
{
    static const std::vector<Bytes> pngs = loadPayloads();
    if (pngs.empty())
        return;
    benchmark::RegisterBenchmark("BM_Payloads/Ours", [](benchmark::State& state) {
        decodeAll(state, pngs, [](const Bytes& png) -> std::int64_t {
            auto image = vm::png::decode(png);
            if (!image.ok())
                throw std::runtime_error(image.error().message);
            return static_cast<std::int64_t>(image.value().pixels.size());
        });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Payloads/Libpng", [](benchmark::State& state) {
        decodeAll(state, pngs, [](const Bytes& png) { return decodeLibpng(png); });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Payloads/Spng", [](benchmark::State& state) {
        decodeAll(state, pngs, [](const Bytes& png) { return decodeSpng(png); });
    })->Unit(benchmark::kMillisecond);
}

}  // namespace

// clang-format off
BENCHMARK(BM_UnfilterRow)->DenseRange(1, 4);
BENCHMARK(BM_UnfilterAverageRuns)->DenseRange(0, 2);
BENCHMARK(BM_Adler32)->ArgsProduct({{8 << 10, 64 << 10, 1 << 20}, {0, 1}});
BENCHMARK(BM_ZlibInflateOnly)->Args({1024, 640, 0})->Args({1024, 640, 1})->Args({213, 58, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibdeflateInflateOnly)->Args({1024, 640, 0})->Args({1024, 640, 1})->Args({213, 58, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ours)->Args({1024, 640, 0})->Args({1024, 640, 1})->Args({213, 58, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Libpng)->Args({1024, 640, 0})->Args({1024, 640, 1})->Args({213, 58, 0})->Unit(benchmark::kMillisecond);
// clang-format on
BENCHMARK(BM_Spng)->Args({1024, 640, 0})->Args({1024, 640, 1})->Args({213, 58, 0})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    registerPayloadBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
