// In-process figures of the window, each beside its baseline:
//  - making the window and its scene and painting it once, against an empty
//    Qt window of the same size shown and painted once;
//  - a full repaint of the start scene, against the picture engine's own
//    draws of what that scene shows (image controls and glyphs).
// Headless (offscreen) unless QT_QPA_PLATFORM says otherwise.

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include "app/archive.h"
#include "app/handlers/handler_table.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "assets/embedded/asset_store.h"
#include "scene/parent_view.h"
#include "scene/picture_batch.h"
#include "scene/scene.h"

namespace {

using namespace vm;

struct NullBoxes final : app::MessageBoxPresenter {
    scene::MessageAnswer ask(const std::u16string&, const std::u16string&, scene::MessageButtons) override
    {
        return scene::MessageAnswer::Cancelled;
    }
};
struct NullErrors final : app::ErrorPresenter {
    void showError(const Error&) override {}
};

// Waits until `w` has been painted once.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& w) : w_(w) { w.installEventFilter(this); }
    ~FirstPaint() override { w_.removeEventFilter(this); }
    void wait()
    {
        while (!painted_)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted_ = true;
        return false;
    }

private:
    QWidget& w_;
    bool painted_ = false;
};

void BM_ShowAndPaint_EmptyWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget w;
        w.resize(1024, 647);
        FirstPaint paint(w);
        w.show();
        paint.wait();
    }
}
BENCHMARK(BM_ShowAndPaint_EmptyWindow)->Unit(benchmark::kMillisecond);

void BM_ShowAndPaint_Archive(benchmark::State& state)
{
    NullBoxes boxes;
    NullErrors errors;
    for (auto _ : state) {
        app::Shell shell(boxes, errors);
        app::MainWindow window([] {});
        auto made = scene::Scene::build(window, assets::embeddedPayload, app::handlerFor, shell);
        if (!made) {
            state.SkipWithError(made.error().message.c_str());
            return;
        }
        FirstPaint paint(window);
        window.show();
        paint.wait();
    }
}
BENCHMARK(BM_ShowAndPaint_Archive)->Unit(benchmark::kMillisecond);

// The asset decoding the program does at start: every picture and glyph made
// from its payload (PNG and BMP decoded, JPEG headers read).
void BM_DecodeStartAssets(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& d : design::kDesign) {
            if (d.picture == design::PictureProp::Picture)
                benchmark::DoNotOptimize(
                    assets::Picture::fromPayload(assets::embeddedPayload(std::string(d.name) + ".Picture")));
            else if (d.picture == design::PictureProp::Glyph)
                benchmark::DoNotOptimize(
                    assets::Glyph::fromPayload(assets::embeddedPayload(std::string(d.name) + ".Glyph")));
        }
    }
}
BENCHMARK(BM_DecodeStartAssets)->Unit(benchmark::kMillisecond);

// The image controls' pictures, as window creation makes them: one by one,
// and as one batch over the cores.
std::vector<std::span<const std::uint8_t>> imagePayloads()
{
    std::vector<std::span<const std::uint8_t>> payloads;
    for (const auto& d : design::kDesign)
        if (d.kind == design::Kind::Image)
            payloads.push_back(assets::embeddedPayload(std::string(d.name) + ".Picture"));
    return payloads;
}

void BM_MakeWindowPictures_OneByOne(benchmark::State& state)
{
    const auto payloads = imagePayloads();
    for (auto _ : state)
        for (const auto& p : payloads)
            benchmark::DoNotOptimize(assets::Picture::fromPayload(p, assets::PayloadLifetime::Static));
}
BENCHMARK(BM_MakeWindowPictures_OneByOne)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MakeWindowPictures_Batch(benchmark::State& state)
{
    const auto payloads = imagePayloads();
    for (auto _ : state)
        benchmark::DoNotOptimize(scene::makePictures(payloads, assets::PayloadLifetime::Static));
}
BENCHMARK(BM_MakeWindowPictures_Batch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same in a process of its own, forked for each run: a starting
// process has no page written yet, where the loop above reuses the warm
// pages of its last run. The figure includes the fork and the exit, the
// same for any way of making the pictures.
void BM_MakeWindowPictures_BatchInNewProcess(benchmark::State& state)
{
    const auto payloads = imagePayloads();
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            benchmark::DoNotOptimize(scene::makePictures(payloads, assets::PayloadLifetime::Static));
            _exit(0);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child process failed");
            break;
        }
    }
}
BENCHMARK(BM_MakeWindowPictures_BatchInNewProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The start scene, built once for the repaint figures.
struct StartScene {
    NullBoxes boxes;
    NullErrors errors;
    app::Shell shell{boxes, errors};
    app::MainWindow window{[] {}};
    std::unique_ptr<scene::Scene> scene;

    StartScene()
    {
        scene = std::move(scene::Scene::build(window, assets::embeddedPayload, app::handlerFor, shell).value());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::fprintf(stderr, "the window was not exposed\n");
    }
};

void BM_FullRepaint_StartScene(benchmark::State& state)
{
    StartScene s;
    for (auto _ : state)
        s.window.repaint();  // the window and every control on it, synchronously
}
BENCHMARK(BM_FullRepaint_StartScene)->Unit(benchmark::kMicrosecond);

// The picture engine's share of that repaint: the same fills, blends and
// glyph draws over the same areas, with no Qt in between. The window paints
// everything but its opaque children (the buttons); each button paints the
// window's pictures beneath its own rectangle, then its glyph.
void BM_PictureEngineBlends_StartScene(benchmark::State& state)
{
    struct Drawn {
        assets::Picture picture;
        QRect rect;
    };
    std::vector<Drawn> pictures;
    std::vector<std::pair<assets::Glyph, QRect>> buttons;
    QRegion windowArea(0, 0, 1024, 647);
    for (const auto& d : design::kDesign) {
        if (d.parent != design::kWindow || !d.visibleAtStart)
            continue;
        const std::string name(d.name);
        const QRect r(d.left, d.top, d.width, d.height);
        if (d.kind == design::Kind::Image) {
            pictures.push_back({assets::Picture::fromPayload(assets::embeddedPayload(name + ".Picture")).value(), r});
            continue;
        }
        windowArea -= r;
        assets::Glyph glyph;
        if (d.picture == design::PictureProp::Glyph)
            glyph = assets::Glyph::fromPayload(assets::embeddedPayload(name + ".Glyph")).value();
        buttons.emplace_back(std::move(glyph), r);
    }
    std::vector<QRect> areas(windowArea.begin(), windowArea.end());
    for (const auto& b : buttons)
        areas.push_back(b.second);

    QImage target(1024, 647, QImage::Format_RGB32);
    Surface surface{reinterpret_cast<std::uint32_t*>(target.bits()), 1024, 647, target.bytesPerLine() / 4};
    auto toRect = [](const QRect& r) { return Rect{r.x(), r.y(), r.width(), r.height()}; };
    for (auto _ : state) {
        for (const QRect& area : areas) {
            const Rect clip = toRect(area).intersected(surface.bounds());
            for (int y = clip.y; y < clip.y + clip.h; ++y)
                std::fill_n(surface.row(y) + clip.x, clip.w, 0xffffffffu);
            for (const auto& p : pictures)
                p.picture.draw(surface, clip.intersected(toRect(p.rect)), p.rect.x(), p.rect.y());
        }
        for (const auto& [glyph, r] : buttons)
            glyph.draw(surface, toRect(r), r.x() + 8, r.y() + 5);
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_PictureEngineBlends_StartScene)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (auto error = app::configureApplication(assets::embeddedIcon())) {
        fprintf(stderr, "%s\n", error->message.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
