// What a paint costs: compositing the 1024 × 640 frame onto the window
// surface (beside a plain memcpy of that surface), copying a decoded
// portrait, and the one-time decode of a 500 × 371 portrait.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <jpeglib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "assets/picture/blend.h"
#include "assets/picture/picture.h"
#include "assets/picture/resample.h"
#include "tests/picture/fixtures.h"

extern char** environ;

namespace {

using vm::assets::Picture;
using vm::test::Bytes;
using vm::test::Canvas;

constexpr int kFrameW = 1024, kFrameH = 640;

// Alpha laid out like the background frame: opaque, with a 496 × 369
// transparent window, a partly transparent rim around it and a faint haze.
std::vector<std::uint32_t> frameLikeAlpha()
{
    std::vector<std::uint32_t> px(kFrameW * kFrameH);
    for (int y = 0; y < kFrameH; ++y)
        for (int x = 0; x < kFrameW; ++x) {
            std::uint32_t a = 255;
            if (x >= 488 && x <= 983 && y >= 199 && y <= 567)
                a = 0;
            if ((x == 487 || x == 984) && y >= 198 && y <= 568)
                a = x == 487 ? 210 : 75;
            if (y == 198 && x >= 487 && x <= 984)
                a = 204;
            if (x >= 500 && x <= 706 && y >= 199 && y <= 214 && (x + y) % 3 == 0)
                a = 10;
            px[static_cast<std::size_t>(y) * kFrameW + x] =
                a << 24 | static_cast<std::uint32_t>(x * 7 + y * 13) % 0xffffff;
        }
    return px;
}

// Every pixel partly transparent: the worst case for the blend.
std::vector<std::uint32_t> allPartialAlpha()
{
    std::vector<std::uint32_t> px(kFrameW * kFrameH);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = static_cast<std::uint32_t>(1 + i % 254) << 24 | static_cast<std::uint32_t>(i * 2654435761u) % 0xffffff;
    return px;
}

void memcpySurface(benchmark::State& state)
{
    Canvas from(kFrameW, kFrameH, 0xff336699u), to(kFrameW, kFrameH);
    for (auto _ : state) {
        std::memcpy(to.pixels.data(), from.pixels.data(), to.pixels.size() * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kFrameW * kFrameH * 4);
}

void blendSurface(benchmark::State& state, std::vector<std::uint32_t> (*make)(),
                  const vm::cpu::Path<vm::assets::BlendFn>& path)
{
    if (!vm::cpu::runs(path)) {
        state.SkipWithError("this CPU lacks the instructions");
        return;
    }
    const auto src = make();
    Canvas canvas(kFrameW, kFrameH, 0xff336699u);
    for (auto _ : state) {
        for (int y = 0; y < kFrameH; ++y)
            path.entry(canvas.surface.row(y), src.data() + static_cast<std::size_t>(y) * kFrameW, kFrameW);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kFrameW * kFrameH * 4);
}

// The whole paint path of the frame: Picture::draw on a decoded PNG.
void drawFramePicture(benchmark::State& state)
{
    auto picture = Picture::fromPayload(vm::test::pngPayload(vm::test::makePng(kFrameW, kFrameH, frameLikeAlpha())));
    if (!picture) {
        state.SkipWithError(picture.error().message.c_str());
        return;
    }
    Canvas canvas(kFrameW, kFrameH, 0xff336699u);
    for (auto _ : state) {
        benchmark::DoNotOptimize(picture.value().draw(canvas.surface, canvas.surface.bounds(), 0, 0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kFrameW * kFrameH * 4);
}

// The double-size frame (2050 x 1298, translucent rim and window) resampled
// to the 1538 x 974 pixels it covers on a screen at ratio 1.5, and the
// double-size portrait (994 x 740, opaque) to its 746 x 555: what the first
// paint at that ratio adds for each.
void resampleDoubleTo(benchmark::State& state, int w, int h, bool translucent)
{
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool window = translucent && x >= 976 && x < 1968 && y >= 398 && y < 1136;
            px[static_cast<std::size_t>(y) * w + x] =
                (window ? 0u : 0xff000000u) | (static_cast<std::uint32_t>(x * 7 + y * 13) % 0xffffff);
        }
    const int outW = (w * 3 + 2) / 4, outH = (h * 3 + 2) / 4;
    const vm::assets::RowReader read = [&](int y, std::uint32_t* out) {
        std::memcpy(out, px.data() + static_cast<std::size_t>(y) * w, static_cast<std::size_t>(w) * 4);
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(vm::assets::resamplePixels(read, w, h, h, outW, outH));
    state.SetItemsProcessed(state.iterations() * outW * outH);
}

const Bytes& portraitStream()
{
    static const Bytes stream =
        vm::test::encodeJpeg(vm::test::testCard(500, 371), {.jfif = false, .adobe = true, .quality = 92});
    return stream;
}

// A decoded portrait drawn again, as at every later paint.
void drawDecodedPortrait(benchmark::State& state)
{
    auto picture = Picture::fromPayload(vm::test::jpegPayload(portraitStream()));
    Canvas canvas(497, 370);
    benchmark::DoNotOptimize(picture.value().decode());
    for (auto _ : state) {
        benchmark::DoNotOptimize(picture.value().draw(canvas.surface, canvas.surface.bounds(), 0, 0));
        benchmark::ClobberMemory();
    }
}

// Create (header only) and first draw (the decode), as the window does.
void decodePortraitThroughPicture(benchmark::State& state)
{
    const Bytes payload = vm::test::jpegPayload(portraitStream());
    Canvas canvas(497, 370);
    for (auto _ : state) {
        auto picture = Picture::fromPayload(payload);
        benchmark::DoNotOptimize(picture.value().draw(canvas.surface, canvas.surface.bounds(), 0, 0));
    }
    state.counters["stream_bytes"] = static_cast<double>(portraitStream().size());
}

// libjpeg alone with djpeg's settings (-dct float, RGB out), in process.
void decodePortraitLibjpeg(benchmark::State& state)
{
    const Bytes& stream = portraitStream();
    std::vector<std::uint8_t> out(500 * 371 * 3);
    for (auto _ : state) {
        jpeg_decompress_struct c{};
        jpeg_error_mgr err{};
        c.err = jpeg_std_error(&err);
        jpeg_create_decompress(&c);
        jpeg_mem_src(&c, stream.data(), static_cast<unsigned long>(stream.size()));
        jpeg_read_header(&c, TRUE);
        c.dct_method = JDCT_FLOAT;
        jpeg_start_decompress(&c);
        while (c.output_scanline < c.output_height) {
            JSAMPROW row = out.data() + static_cast<std::size_t>(c.output_scanline) * 500 * 3;
            jpeg_read_scanlines(&c, &row, 1);
        }
        jpeg_finish_decompress(&c);
        jpeg_destroy_decompress(&c);
        benchmark::DoNotOptimize(out.data());
    }
    // The same counters as the decode through Picture: the CSV report wants
    // one set of columns for benchmarks whose repetitions are interleaved.
    state.counters["stream_bytes"] = static_cast<double>(stream.size());
}

// djpeg -dct float as a process, output to /dev/null: whole-process time.
void decodePortraitDjpegProcess(benchmark::State& state)
{
    char path[] = "/tmp/vm-bench-portrait-XXXXXX";
    const int fd = mkstemp(path);
    const Bytes& stream = portraitStream();
    if (fd < 0 || write(fd, stream.data(), stream.size()) != static_cast<ssize_t>(stream.size())) {
        state.SkipWithError("cannot write the portrait to /tmp");
        return;
    }
    close(fd);
    const char* argv[] = {"djpeg", "-dct", "float", "-outfile", "/dev/null", path, nullptr};
    for (auto _ : state) {
        pid_t pid;
        if (posix_spawnp(&pid, "djpeg", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("djpeg not found");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    unlink(path);
}

// Each blend path of the kernel's table on both alpha patterns, named after
// the path; a path this CPU lacks is reported as skipped.
bool registerBlendPaths()
{
    const struct {
        const char* name;
        std::vector<std::uint32_t> (*make)();
    } patterns[] = {{"blend_frame_alpha", frameLikeAlpha}, {"blend_all_partial", allPartialAlpha}};
    const auto paths = vm::assets::blendPaths();
    for (const auto& pattern : patterns)
        for (auto path = paths.rbegin(); path != paths.rend(); ++path)
            benchmark::RegisterBenchmark(
                ("surface_1024x640/" + std::string(pattern.name) + "/" + std::string(path->name)).c_str(),
                [make = pattern.make, path = *path](benchmark::State& state) { blendSurface(state, make, path); });
    return true;
}

}  // namespace

BENCHMARK(memcpySurface)->Name("surface_1024x640/memcpy");
const bool kBlendPathsRegistered = registerBlendPaths();
BENCHMARK(drawFramePicture)->Name("surface_1024x640/draw_frame_picture");
BENCHMARK_CAPTURE(resampleDoubleTo, frame, 2050, 1298, true)
    ->Name("resample/frame_2050x1298_to_1.5")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(resampleDoubleTo, portrait, 994, 740, false)
    ->Name("resample/portrait_994x740_to_1.5")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(drawDecodedPortrait)->Name("portrait_500x371/draw_decoded");
BENCHMARK(decodePortraitThroughPicture)->Name("portrait_500x371/decode_picture")->Unit(benchmark::kMillisecond);
BENCHMARK(decodePortraitLibjpeg)->Name("portrait_500x371/decode_libjpeg_djpeg_settings")->Unit(benchmark::kMillisecond);
BENCHMARK(decodePortraitDjpegProcess)
    ->Name("portrait_500x371/djpeg_process")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
