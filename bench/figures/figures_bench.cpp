// Painting cost of each kind of figure picture. The forge paints all of them
// in every clean build, so each should take tens of milliseconds at most.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "design/cast.h"
#include "forge/art/figure/looks.h"
#include "forge/art/figure/painter.h"
#include "forge/art/figure/portraits.h"
#include "forge/art/sheets/sheets.h"

namespace {

using namespace vm::forge;

// Cycles through the subjects so that one figure is not measured alone.
void BM_Portrait(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(paintPortrait(figart::castOf(figart::kLooks[i++ % figart::kLooks.size()]).name));
    }
}
BENCHMARK(BM_Portrait)->Unit(benchmark::kMillisecond);

void BM_Thumbnail(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(figart::paintThumbnail(figart::kLooks[i++ % figart::kLooks.size()], 1));
    }
}
BENCHMARK(BM_Thumbnail)->Unit(benchmark::kMillisecond);

void BM_WeaponPicture(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& owner = vm::design::kProtagonists[(i / 4) % 4];
        benchmark::DoNotOptimize(paintWeaponPicture(owner.weapons[i++ % 4].pictureKey));
    }
}
BENCHMARK(BM_WeaponPicture)->Unit(benchmark::kMillisecond);

void BM_ThemePoem(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            paintThemePoem(vm::design::kProtagonists[i++ % vm::design::kProtagonists.size()].name()));
}
BENCHMARK(BM_ThemePoem)->Unit(benchmark::kMillisecond);

// Everything this painter contributes to one clean build: 22 portraits,
// 22 thumbnails, 16 weapon pictures and 4 poems.
void BM_AllFigurePictures(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& look : figart::kLooks) {
            benchmark::DoNotOptimize(paintPortrait(figart::castOf(look).name));
            benchmark::DoNotOptimize(figart::paintThumbnail(look, 1));
        }
        for (const auto& owner : vm::design::kProtagonists)
            for (const auto& w : owner.weapons)
                benchmark::DoNotOptimize(paintWeaponPicture(w.pictureKey));
        for (const auto& who : vm::design::kProtagonists)
            benchmark::DoNotOptimize(paintThemePoem(who.name()));
    }
}
BENCHMARK(BM_AllFigurePictures)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Load the fonts before timing anything.
    (void)paintThemePoem(vm::design::kProtagonists[0].name());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
