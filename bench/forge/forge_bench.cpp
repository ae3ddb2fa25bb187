// The forge's encoders on the painter's own pictures (one of each kind and
// size), and the lookup of embedded payloads by key. Run:
//   build/release/bench-forge --benchmark_min_time=0.5

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <map>
#include <string>

#include "assets/embedded/asset_store.h"
#include "design/catalogue.h"
#include "forge/art/art.h"
#include "forge/codecs/ico_writer.h"
#include "forge/codecs/payloads.h"
#include "forge/codecs/qimage_raster.h"

namespace {

using vm::forge::Raster;

// Paints a key on its first request and hands out the stored raster afterwards. The benchmark
// library may call a benchmark function several times while it settles on an iteration count, and
// this keeps the painting from being repeated each time. The returned reference stays valid as
// more keys are added, because std::map never moves its nodes.
const Raster& paintedRaster(std::string_view key)
{
    // std::less<> lets find() compare a string_view directly, so a hit builds no std::string.
    static std::map<std::string, Raster, std::less<>> cache;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(std::string(key), vm::forge::toRaster(vm::forge::paintAsset(key))).first;
    return it->second;
}

// One payload of `key` per iteration, with its size as a counter.
void encodeAsset(benchmark::State& state, std::string_view key)
{
    const vm::design::AssetEntry* asset = vm::design::findAsset(key);
    // Fetched ahead of the loop, so painting and conversion stay out of the encoder's time.
    const Raster& image = paintedRaster(key);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto payload = vm::forge::encodePayload(*asset, image);
        // A failed encoding ends this benchmark with the encoder's own message, and the return
        // leaves before any counters are set.
        if (!payload) {
            state.SkipWithError(payload.error().message.c_str());
            return;
        }
        bytes = payload.value().size();
        benchmark::DoNotOptimize(payload.value().data());
    }
    state.counters["payload_bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * image.width * image.height);  // pixels
}

BENCHMARK_CAPTURE(encodeAsset, png_frame_1024x640, "背景.Picture")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encodeAsset, png_poem_442x624, "Arvenel主题诗.Picture")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encodeAsset, png_label_213x58, "Image4.Picture")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encodeAsset, jpeg_groupA_500x371, "Mirel.Picture")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encodeAsset, jpeg_groupB_icc_500x371, "Arvenel.Picture")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encodeAsset, jpeg_weapon_440x311, "Image8.Picture")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encodeAsset, bmp_glyph_50x50, "BitBtn1.Glyph")->Unit(benchmark::kMicrosecond);

void encodeIcon(benchmark::State& state)
{
    // Painted and converted once, outside the loop, which leaves only the icon encoding to be
    // timed.
    const Raster icon = vm::forge::toRaster(vm::forge::paintIcon());
    for (auto _ : state) {
        auto ico = vm::forge::encodeIcon(icon);
        benchmark::DoNotOptimize(ico.value().data());
    }
}
BENCHMARK(encodeIcon)->Unit(benchmark::kMicrosecond);

// All 92 keys looked up once per iteration (binary search over the table).
void lookupAllKeys(benchmark::State& state)
{
    // Only the pointer to each payload is consumed; the payload bytes are not read here.
    for (auto _ : state)
        for (const auto& asset : vm::design::kCatalogue)
            benchmark::DoNotOptimize(vm::assets::embeddedPayload(asset.key).data());
    // Counts one item per key, so the reported rate is lookups per second and not passes over the
    // table.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(vm::design::kCatalogue.size()));
}
BENCHMARK(lookupAllKeys);

}  // namespace

int main(int argc, char** argv)
{
    // Set before the application object exists, since Qt picks its platform during construction.
    // This replaces any value from the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
