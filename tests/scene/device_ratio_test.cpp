// The scene on screens whose device pixel ratio is not 1: composed at the
// device's own pixels from the double-size pictures, one to one at 2 and
// resampled at 1.5, placed on the grid Qt places the widgets by, and read
// only once a window is painted above ratio 1.
//
// The screens come from the offscreen platform's configuration (ratios 1,
// 2 and 1.5); a run with QT_SCALE_FACTOR=2 has one screen at 2, and the
// cases that need another ratio are skipped there. The double-size pictures
// are the synthetic set's; any source of them can take its place.

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/program.h"
#include "scene/bitmap_button.h"
#include "scene/start_doubles.h"
#include "tests/support/scene_fixture.h"

namespace vm::testkit {
namespace {

// The offscreen screens of screens.json take their ratios from Qt's scale
// factor for each, named here before the application object reads them (a
// ';' does not pass through ctest's properties): a window takes that factor
// from its screen on every Qt 6, where the offscreen platform's own "dpr"
// reaches windows only before Qt 6.6. Screens of other names keep theirs.
[[maybe_unused]] const bool kScreenFactorsNamed = qputenv("QT_SCREEN_SCALE_FACTORS", "ratio-1=1;ratio-2=2;ratio-1.5=1.5");

using design::kDesign;
using design::Kind;

// A logical edge's device pixel: times the ratio, rounded half up.
int edge(int logical, double ratio) { return static_cast<int>(std::floor(logical * ratio + 0.5)); }

QRect onDevice(const QRect& r, double ratio)
{
    const int left = edge(r.x(), ratio), top = edge(r.y(), ratio);
    return {left, top, edge(r.x() + r.width(), ratio) - left, edge(r.y() + r.height(), ratio) - top};
}

std::string hex(std::uint32_t c) { return QString::number(c, 16).toStdString(); }

class RatioFixture : public SceneFixture {
protected:
    void buildWithDoubles(scene::StartDoubles* early = nullptr)
    {
        scene::PictureSupply supply;
        supply.startedDoubles = early;
        supply.doublePayloads = [this](std::string_view key) {
            ++doubleReads;
            return doubles.payload(key);
        };
        auto made = scene::Scene::build(*window, assets.source(), recordingHandlers(), host, supply);
        ASSERT_TRUE(made.ok()) << made.error().message;
        scene = std::move(made).value();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Moves the window to a screen at `ratio`; false when there is none.
    bool placeOn(double ratio)
    {
        if (window->devicePixelRatioF() == ratio)
            return true;
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->devicePixelRatio() != ratio)
                continue;
            const QSize size = window->size();
            window->windowHandle()->setScreen(screen);
            window->move(screen->geometry().topLeft() + QPoint(20, 20));
            if (!QTest::qWaitFor([&] { return window->devicePixelRatioF() == ratio; }, 2000))
                return false;
            // Qt 6.8's offscreen windows keep their device size across
            // screens, so their logical size changes; a window system keeps
            // the logical size, as Qt 6.4's offscreen platform does.
            window->resize(size);
            return QTest::qWaitFor([&] { return window->size() == size; }, 2000);
        }
        return false;
    }

    // The window at `ratio` with a portrait shown; nullopt when no screen
    // has that ratio.
    std::optional<QImage> portraitShownAt(double ratio)
    {
        buildWithDoubles();
        if (!placeOn(ratio))
            return std::nullopt;
        scene->show(id("Mirel"));
        return grab();
    }

    // The window's visible image controls composed by the picture rules
    // alone, at `ratio`, from the double-size pictures: white, then each in
    // creation order at its rectangle's device pixels, its double drawn one
    // to one where it has their size and resampled to them elsewhere.
    QImage composed(double ratio, QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(0xffffffffu);
        Surface surface{reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                        image.bytesPerLine() / 4};
        for (design::ControlId id = 0; id < design::kControlCount; ++id) {
            const auto& d = kDesign[id];
            if (d.parent != design::kWindow || d.kind != Kind::Image || !scene->isVisible(id))
                continue;
            auto made = assets::Picture::fromPayload(doubles.payload(std::string(d.name) + ".Picture"));
            EXPECT_TRUE(made.ok()) << d.name;
            const assets::Picture& doubled = made.value();
            doubled.decode();
            const QRect control = onDevice(QRect(d.left, d.top, d.width, d.height), ratio);
            const QSize covered =
                onDevice(QRect(d.left, d.top, doubled.width() / 2, doubled.height() / 2), ratio).size();
            const bool fits = covered == QSize(doubled.width(), doubled.height());
            const assets::Picture drawn = fits ? doubled : doubled.resampled(covered.width(), covered.height());
            const Rect clip =
                Rect{control.x(), control.y(), control.width(), control.height()}.intersected(surface.bounds());
            drawn.draw(surface, clip, control.x(), control.y());
        }
        return image;
    }

    // The device pixels of the window's visible windowed controls, widened
    // by two pixels for the style's anti-aliased edges.
    QRegion windowedControls(double ratio) const
    {
        QRegion covered;
        for (design::ControlId id = 0; id < design::kControlCount; ++id)
            if (kDesign[id].parent == design::kWindow && kDesign[id].kind != Kind::Image && scene->isVisible(id))
                covered += onDevice(scene->widget(id)->geometry(), ratio).adjusted(-2, -2, 2, 2);
        return covered;
    }

    // Pixels that differ outside the windowed controls; the first few are
    // reported.
    int differences(const QImage& shown, const QImage& expected, double ratio) const
    {
        const QRegion skip = windowedControls(ratio);
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (!skip.contains(QPoint(x, y)) && shown.pixel(x, y) != expected.pixel(x, y) && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << hex(shown.pixel(x, y)) << ", expected "
                                  << hex(expected.pixel(x, y));
        return wrong;
    }

    SyntheticAssets doubles = SyntheticAssets::doubleSize();
    int doubleReads = 0;
};

// At 2 every picture is its double, pixel for pixel: the frame's saw-tooth
// and odd-row step, the rims at their alphas over the portrait. A doubled
// 1x window shows none of that.
TEST_F(RatioFixture, AtRatioTwoEveryPictureIsItsDoubleOneToOne)
{
    const auto portrait = portraitShownAt(2.0);
    if (!portrait)
        GTEST_SKIP() << "no screen at ratio 2";
    const QImage& shown = *portrait;
    ASSERT_EQ(shown.size(), QSize(2048, 1294));
    EXPECT_EQ(differences(shown, composed(2.0, shown.size()), 2.0), 0);

    // A character button's glyph: its double at twice its 1x origin, only
    // where its mask is opaque.
    auto* button = static_cast<scene::BitmapButton*>(widget("BitBtn1"));
    auto glyph = assets::Glyph::fromPayload(doubles.payload("BitBtn1.Glyph"));
    ASSERT_TRUE(glyph.ok());
    const QPoint at = 2 * (button->pos() + button->glyphOrigin());
    int opaque = 0;
    for (int y = 0; y < glyph.value().height(); ++y)
        for (int x = 0; x < glyph.value().width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            if (!glyph.value().isOpaqueAt(x, y) || !onDevice(button->geometry(), 2.0).contains(p))
                continue;
            ++opaque;
            ASSERT_EQ(shown.pixel(p), 0xff000000u | glyph.value().pixelAt(x, y)) << x << "," << y;
        }
    EXPECT_GT(opaque, 1000);
}

// At 1.5 the doubles are resampled to the pixels each control covers, on
// the grid Qt places the buttons by: the composition matches, no picture
// column repeats its neighbour, and each button's edges are where Qt puts
// the button, with the frame right up to them.
TEST_F(RatioFixture, AtRatioOneAndAHalfThePicturesAreResampledOnQtsGrid)
{
    const auto portrait = portraitShownAt(1.5);
    if (!portrait)
        GTEST_SKIP() << "no screen at ratio 1.5";
    const QImage& shown = *portrait;
    const QImage expected = composed(1.5, shown.size());
    EXPECT_EQ(differences(shown, expected, 1.5), 0);

    const QRegion skip = windowedControls(1.5);
    for (const int y : {30, 400, 900}) {
        int repeated = 0, compared = 0;
        for (int x = 1; x < shown.width(); ++x) {
            if (skip.contains(QPoint(x, y)) || skip.contains(QPoint(x - 1, y)))
                continue;
            ++compared;
            repeated += shown.pixel(x, y) == shown.pixel(x - 1, y);
        }
        EXPECT_GT(compared, 500) << "row " << y;
        EXPECT_EQ(repeated, 0) << "row " << y;
    }

    for (const char* name : {"BitBtn1", "BitBtn7", "BitBtn22", "BitBtn23", "BitBtn28"}) {
        const QRect r = onDevice(widget(name)->geometry(), 1.5);
        const int y = r.center().y();
        EXPECT_EQ(shown.pixel(r.left() - 1, y), expected.pixel(r.left() - 1, y)) << name << ": left of the button";
        EXPECT_EQ(shown.pixel(r.right() + 1, y), expected.pixel(r.right() + 1, y)) << name << ": right of the button";
        EXPECT_NE(shown.pixel(r.left(), y), expected.pixel(r.left(), y)) << name << ": the face's left edge";
        EXPECT_NE(shown.pixel(r.right(), y), expected.pixel(r.right(), y)) << name << ": the face's right edge";
    }
}

// Counts the paints a widget gets at a device pixel ratio.
struct PaintsAt : QObject {
    PaintsAt(QWidget& widget, double ratio) : widget(widget), ratio(ratio) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint && widget.devicePixelRatioF() == ratio;
        return false;
    }
    QWidget& widget;
    double ratio;
    int count = 0;
};

// At 1 nothing of the double-size set is read; moved to a screen at 2 the
// window repaints there, from the doubles, and back at 1 it looks as it did.
TEST_F(RatioFixture, DoublesAreReadOnlyAboveOneAndAMoveRedrawsAtTheNewRatio)
{
    buildWithDoubles();
    if (!placeOn(1.0))
        GTEST_SKIP() << "no screen at ratio 1";
    const QImage atOne = grab();
    EXPECT_EQ(doubleReads, 0);

    PaintsAt paints(*window, 2.0);
    ASSERT_TRUE(placeOn(2.0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, 2000)) << "no repaint at the new ratio";
    const QImage atTwo = grab();
    EXPECT_GT(doubleReads, 0);
    ASSERT_EQ(atTwo.size(), QSize(2048, 1294));
    const QPoint frame(940, 100);
    EXPECT_EQ(atTwo.pixel(frame), SyntheticAssets::doubleColourOf("背景.Picture", frame.x(), frame.y()));

    ASSERT_TRUE(placeOn(1.0));
    EXPECT_EQ(grab(), atOne);
}

// Begun before the window, the doubles of what shows at start are taken by
// the first paint at 2, which then reads none itself; the window looks the
// same and reports the same errors as when the paint reads them, damaged
// doubles included (each reported, its own picture or glyph drawn instead).
TEST_F(RatioFixture, DoublesBegunEarlyPaintTheSameAsDoublesReadAtTheFirstPaint)
{
    const auto screens = QGuiApplication::screens();
    if (std::none_of(screens.begin(), screens.end(), [](QScreen* s) { return s->devicePixelRatio() == 2.0; }))
        GTEST_SKIP() << "no screen at ratio 2";
    struct Case {
        const char* name;
        std::vector<std::string> damaged;
    };
    const Case cases[] = {
        {"every double sound", {}},
        {"the frame's and a glyph's double damaged", {"背景.Picture", "BitBtn1.Glyph"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Shown {
            QImage image;
            std::vector<std::string> errors;
            int readsByPaint = 0;
        };
        auto show = [&](bool early) {
            TearDown();
            SetUp();
            host.errors.clear();
            doubles = SyntheticAssets::doubleSize();
            for (const auto& key : c.damaged) {  // cut in half
                const auto whole = doubles.payload(key);
                doubles.replace(key, {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)});
            }
            doubleReads = 0;
            std::optional<scene::StartDoubles> begun;
            if (early)
                begun.emplace(
                    [this](std::string_view key) {
                        ++doubleReads;
                        return doubles.payload(key);
                    },
                    assets::PayloadLifetime::Transient);
            const int readsBefore = doubleReads;
            buildWithDoubles(begun ? &*begun : nullptr);
            Shown shown;
            if (!placeOn(2.0)) {
                ADD_FAILURE() << "the window did not reach ratio 2";
                return shown;
            }
            shown.image = grab();
            QCoreApplication::processEvents();  // the errors are reported after the paint
            shown.errors = host.errors;
            shown.readsByPaint = doubleReads - readsBefore;
            if (begun) {  // and the paint took every double begun: none is held for nothing
                for (const auto image : scene::StartDoubles::shownImages())
                    EXPECT_FALSE(begun->takePicture(image)) << kDesign[image].name << " begun but not shown";
                for (const auto button : scene::StartDoubles::shownGlyphButtons())
                    EXPECT_FALSE(begun->takeGlyph(button)) << kDesign[button].name << " begun but not shown";
            }
            return shown;
        };
        const Shown late = show(false);
        const Shown early = show(true);
        ASSERT_EQ(early.image.size(), QSize(2048, 1294));
        EXPECT_EQ(early.image, late.image);
        EXPECT_EQ(early.errors, late.errors);
        EXPECT_GT(late.readsByPaint, 0);
        EXPECT_EQ(early.readsByPaint, 0) << "the first paint read doubles the early batch should hold";
        for (const auto& key : c.damaged)
            EXPECT_NE(std::find_if(early.errors.begin(), early.errors.end(),
                                   [&](const std::string& e) { return e.rfind("2x " + key, 0) == 0; }),
                      early.errors.end())
                << key << " not reported; reported: " << ::testing::PrintToString(early.errors);
    }
}

// The program begins the doubles before its window only when the primary
// screen is above ratio 1 and there are doubles: at 1 it reads none of them.
TEST(StartDoublesForScreen, BeginsOnlyAboveRatioOneWithADoubleSet)
{
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const SyntheticAssets doubles = SyntheticAssets::doubleSize();
    int reads = 0;
    const scene::PayloadSource counted = [&](std::string_view key) {
        ++reads;
        return doubles.payload(key);
    };
    const auto begun = app::startDoublesForScreen(counted, assets::PayloadLifetime::Transient, {});
    const auto shown = scene::StartDoubles::shownImages().size() + scene::StartDoubles::shownGlyphButtons().size();
    EXPECT_EQ(begun != nullptr, ratio > 1.0) << "primary screen at ratio " << ratio;
    EXPECT_EQ(reads, ratio > 1.0 ? static_cast<int>(shown) : 0);
    EXPECT_EQ(app::startDoublesForScreen({}, assets::PayloadLifetime::Transient, {}), nullptr) << "no double set";
}

}  // namespace
}  // namespace vm::testkit
