// The about button's caption is painted from a mask rendered at build time.
// Against Qt's own drawText in the window font, the old way of painting it,
// it must give the same pixels: on the button in every state its face shows,
// and on flat grounds in several pen colours.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/caption_art.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "app/ui_font.h"
#include "scene/bitmap_button.h"
#include "tests/app/app_fixture.h"
#include "tests/support/image_difference.h"

namespace vm::testkit {
namespace {

using vm::test::firstDifference;

constexpr std::string_view kAboutCaption = design::captionOf(design::findControl("BitBtn28"));

QString aboutText() { return QString::fromUtf8(kAboutCaption.data(), static_cast<qsizetype>(kAboutCaption.size())); }

// The caption as Qt draws it: the window font's advance × line box,
// centred on the content area by the glyph's rule, text centred in it.
void drawWithQt(QImage& image, const QRect& content, const QColor& pen)
{
    const QFont font = app::uiFont(11);
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(aboutText());
    const int h = metrics.height();
    const auto o = assets::glyphOrigin({content.x(), content.y(), content.width(), content.height()}, w, h);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(pen);
    painter.drawText(QRect(o.x, o.y, w, h), Qt::AlignCenter | Qt::TextSingleLine, aboutText());
}

Surface surfaceOf(QImage& image)
{
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(), image.bytesPerLine() / 4};
}

TEST(CaptionArt, IsTheCaptionsBoxInTheWindowFont)
{
    const assets::CoverageMask art = app::captionArt(kAboutCaption);
    const QFontMetrics metrics(app::uiFont(11));
    ASSERT_FALSE(art.empty());
    EXPECT_EQ(art.width, metrics.horizontalAdvance(aboutText()));
    EXPECT_EQ(art.height, metrics.height());
    EXPECT_TRUE(app::captionArt("no such caption").empty());
}

TEST(CaptionArt, BlendsAsQtDrawsTextOnFlatGrounds)
{
    const assets::CoverageMask art = app::captionArt(kAboutCaption);
    ASSERT_FALSE(art.empty());
    // The caption's anti-aliased edges hold a wide spread of coverages, so
    // the grounds × pens below test the rule across that range.
    const std::set<std::uint8_t> coverages(art.coverage.begin(), art.coverage.end());
    EXPECT_GE(coverages.size(), 64u);

    const QRgb grounds[] = {0xffffffff, 0xff000000, 0xffefefef, 0xff808080, 0xff3366cc, 0xfffe0102};
    const QRgb pens[] = {0xff000000, 0xffffffff, 0xffc03020, 0xff10e0a0, 0xff7f7f80};
    for (const QRgb ground : grounds) {
        for (const QRgb pen : pens) {
            QImage qt(art.width, art.height, QImage::Format_RGB32);
            qt.fill(ground);
            QImage ours = qt.copy();
            drawWithQt(qt, qt.rect(), QColor::fromRgb(pen));
            Surface surface = surfaceOf(ours);
            assets::drawCoverageMask(surface, surface.bounds(), art, 0, 0, pen);
            EXPECT_EQ(ours, qt) << std::hex << "ground " << ground << " pen " << pen << ": "
                                << firstDifference(ours, qt);
        }
    }
}

// At scale 2 the mask is the caption as Qt draws it on a surface of device
// pixel ratio 2: twice the box each way, the glyphs drawn at that resolution
// (not the scale-1 mask doubled), and the same blend.
TEST(CaptionArt, AtScaleTwoIsQtsDrawTextAtDevicePixelRatioTwo)
{
    const assets::CoverageMask once = app::captionArt(kAboutCaption, 1);
    const assets::CoverageMask twice = app::captionArt(kAboutCaption, 2);
    ASSERT_FALSE(twice.empty());
    EXPECT_EQ(twice.width, 2 * once.width);
    EXPECT_EQ(twice.height, 2 * once.height);
    EXPECT_TRUE(app::captionArt(kAboutCaption, 3).empty());

    std::vector<std::uint8_t> doubled;
    for (int y = 0; y < twice.height; ++y)
        for (int x = 0; x < twice.width; ++x)
            doubled.push_back(once.coverage[static_cast<std::size_t>(y / 2) * once.width + x / 2]);
    EXPECT_FALSE(std::equal(doubled.begin(), doubled.end(), twice.coverage.begin(), twice.coverage.end()));

    for (const QRgb ground : {0xffffffffu, 0xff3366ccu}) {
        for (const QRgb pen : {0xff000000u, 0xffc03020u}) {
            QImage qt(twice.width, twice.height, QImage::Format_RGB32);
            qt.fill(ground);
            QImage ours = qt.copy();
            qt.setDevicePixelRatio(2);
            drawWithQt(qt, QRect(0, 0, once.width, once.height), QColor::fromRgb(pen));
            qt.setDevicePixelRatio(1);
            Surface surface = surfaceOf(ours);
            assets::drawCoverageMask(surface, surface.bounds(), twice, 0, 0, pen);
            EXPECT_EQ(ours, qt) << std::hex << "ground " << ground << " pen " << pen << ": "
                                << firstDifference(ours, qt);
        }
    }
}

struct QuietBoxes final : app::MessageBoxPresenter {
    scene::MessageAnswer ask(const std::u16string&, const std::u16string&, scene::MessageButtons) override
    {
        return scene::MessageAnswer::Cancelled;
    }
};

class AboutButtonCaption : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<app::MainWindow>(nullptr);
        auto made = scene::Scene::build(*window, assets.source(), recordingHandlers(), shell);
        ASSERT_TRUE(made.ok()) << made.error().message;
        scene = std::move(made).value();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        button = static_cast<scene::BitmapButton*>(scene->widget(design::findControl("BitBtn28")));
    }

    static QImage grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The button as painted, and the same face with the caption drawn by Qt.
    std::pair<QImage, QImage> paintedAndQt()
    {
        const QImage painted = grab(button);
        const assets::CoverageMask art = app::captionArt(kAboutCaption);
        button->setCaptionArt({});
        QImage qt = grab(button);
        button->setCaptionArt(art);
        drawWithQt(qt, button->contentRect(), button->palette().color(QPalette::ButtonText));
        return {painted, qt};
    }

    SyntheticAssets assets;
    QuietBoxes boxes;
    RecordingErrors errors;
    app::Shell shell{boxes, errors};
    std::unique_ptr<app::MainWindow> window;
    std::unique_ptr<scene::Scene> scene;
    scene::BitmapButton* button = nullptr;
};

TEST_F(AboutButtonCaption, MatchesQtsDrawTextInEveryFaceState)
{
    EXPECT_EQ(button->text(), aboutText());  // still its accessible name and text
    struct State {
        const char* name;
        std::function<void(scene::BitmapButton&)> enter, leave;
    };
    const State states[] = {
        {"normal", [](auto&) {}, [](auto&) {}},
        {"hot", [](auto& b) { b.setAttribute(Qt::WA_UnderMouse, true); },
         [](auto& b) { b.setAttribute(Qt::WA_UnderMouse, false); }},
        {"pressed", [](auto& b) { b.setDown(true); }, [](auto& b) { b.setDown(false); }},
        {"hot and pressed",
         [](auto& b) {
             b.setAttribute(Qt::WA_UnderMouse, true);
             b.setDown(true);
         },
         [](auto& b) {
             b.setDown(false);
             b.setAttribute(Qt::WA_UnderMouse, false);
         }},
        {"focused", [](auto& b) { b.setFocus(Qt::TabFocusReason); }, [](auto& b) { b.clearFocus(); }},
    };
    std::vector<QImage> faceImages;
    for (const State& s : states) {
        s.enter(*button);
        const auto [painted, qt] = paintedAndQt();
        EXPECT_EQ(painted, qt) << s.name << ": " << firstDifference(painted, qt);
        faceImages.push_back(qt);
        s.leave(*button);
    }
    // The states did reach the face: normal, hot and pressed look different.
    EXPECT_NE(faceImages[0], faceImages[1]);
    EXPECT_NE(faceImages[0], faceImages[2]);
}

}  // namespace
}  // namespace vm::testkit
