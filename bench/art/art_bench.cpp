// Painting times of the interface art, one benchmark per subject, plus all
// of it in one go as the forge does it.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "forge/art/art.h"

namespace {

// The key is bound at registration, so each capture below times one subject under its own name.
// The painted result goes to DoNotOptimize so the compiler cannot drop the call as unused.
void paintKey(benchmark::State& state, const char* key)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(vm::forge::paintAsset(key));
}

BENCHMARK_CAPTURE(paintKey, frame, "背景.Picture")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintKey, portrait_hint, "Image29.Picture")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintKey, weapon_backdrop, "Image15.Picture")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintKey, weapon_label, "Image21.Picture")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintKey, character_glyph, "BitBtn12.Glyph")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintKey, weapon_glyph, "BitBtn27.Glyph")->Unit(benchmark::kMillisecond);

// Every key this painter owns, and the icon: what a clean build pays.
void allInterfaceArt(benchmark::State& state)
{
    // The key list is built before the timing loop, so string building is not measured. It comes
    // to 7 fixed keys, 27 glyphs and 16 labels: 50 paintings, and the icon makes 51 per iteration.
    std::vector<std::string> keys = {"背景.Picture",    "Image1.Picture",  "Image2.Picture", "Image3.Picture",
                                     "Image15.Picture", "Image29.Picture", "Image34.Picture"};
    for (int i = 1; i <= 27; ++i)
        keys.push_back("BitBtn" + std::to_string(i) + ".Glyph");
    for (const char* label : {"Image4", "Image5", "Image6", "Image7", "Image12", "Image13", "Image14", "Image20",
                              "Image21", "Image22", "Image23", "Image24", "Image25", "Image26", "Image27", "Image33"})
        keys.push_back(std::string(label) + ".Picture");
    for (auto _ : state) {
        for (const std::string& key : keys)
            benchmark::DoNotOptimize(vm::forge::paintAsset(key));
        benchmark::DoNotOptimize(vm::forge::paintIcon());
    }
}
BENCHMARK(allInterfaceArt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform name while QGuiApplication is constructed, so this must come first. A
    // value already set in the environment is kept; offscreen only fills in when it is unset or
    // empty, letting the benchmark run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
