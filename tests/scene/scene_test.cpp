// The scene as the user meets it: controls made from the design, layered and
// painted by the picture rules, clicks delivered to the topmost control, and
// the operations the handlers use.

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <atomic>
#include <optional>
#include <stdexcept>

#include "scene/bitmap_button.h"
#include "tests/support/scene_fixture.h"

namespace vm::testkit {
namespace {

using design::kDesign;
using design::Kind;

constexpr std::uint32_t kWhite = 0xffffffffu;

std::uint32_t colour(std::string_view key) { return SyntheticAssets::colourOf(key); }

// JPEG pictures come back within a few levels of their flat colour.
bool near(std::uint32_t a, std::uint32_t b, int tolerance = 4)
{
    for (int sh = 0; sh <= 16; sh += 8)
        if (std::abs(int((a >> sh) & 255) - int((b >> sh) & 255)) > tolerance)
            return false;
    return true;
}

std::string hex(std::uint32_t c) { return QString::number(c, 16).toStdString(); }

// A JPEG whose header reads but whose decoding fails: no quantisation table.
std::vector<std::uint8_t> jpegWithoutQuantTables(std::span<const std::uint8_t> payload)
{
    std::vector<std::uint8_t> stream(payload.begin() + 15, payload.end());  // after tag and length
    std::vector<std::uint8_t> out{stream[0], stream[1]};
    std::size_t i = 2;
    while (i + 4 <= stream.size() && stream[i] == 0xff && stream[i + 1] != 0xda) {
        const std::size_t len = (stream[i + 2] << 8) | stream[i + 3];
        if (stream[i + 1] != 0xdb)
            out.insert(out.end(), stream.begin() + i, stream.begin() + i + 2 + len);
        i += 2 + len;
    }
    out.insert(out.end(), stream.begin() + i, stream.end());
    return SyntheticAssets::taggedLength("TJPEGImage", out);
}

TEST_F(SceneFixture, MakesEveryControlOfTheDesignInCreationOrder)
{
    build();
    std::vector<QWidget*> expectedWindowChildren;
    for (int i = 0; i < design::kControlCount; ++i) {
        const auto& d = kDesign[i];
        EXPECT_EQ(scene->isVisible(i), d.visibleAtStart) << d.name;
        QWidget* w = scene->widget(i);
        if (d.kind == Kind::Image) {
            EXPECT_EQ(w, nullptr) << d.name;
            continue;
        }
        ASSERT_NE(w, nullptr) << d.name;
        EXPECT_EQ(w->objectName().toStdString(), std::string(d.name));
        EXPECT_EQ(w->geometry(), QRect(d.left, d.top, d.width, d.height)) << d.name;
        EXPECT_EQ(w->isHidden(), !d.visibleAtStart) << d.name;
        if (d.parent == design::kWindow)
            expectedWindowChildren.push_back(w);
    }
    // Qt stacks children in the order of this list: creation order.
    std::vector<QWidget*> actual;
    for (QObject* o : window->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            actual.push_back(w);
    EXPECT_EQ(actual, expectedWindowChildren);
    EXPECT_EQ(widget("BitBtn28")->property("text").toString(), QStringLiteral("作 者 记"));
}

TEST_F(SceneFixture, FocusChainFollowsTheTabOrder)
{
    build();
    const char* expected[] = {"BitBtn1",  "BitBtn2",  "BitBtn3",      "BitBtn4",      "BitBtn5",      "BitBtn6",
                              "BitBtn7",  "BitBtn8",  "BitBtn9",      "BitBtn10",     "BitBtn11",     "BitBtn12",
                              "BitBtn13", "BitBtn14", "BitBtn15",     "BitBtn16",     "BitBtn17",     "BitBtn18",
                              "BitBtn19", "BitBtn20", "BitBtn21",     "BitBtn22",     "BitBtn24",     "BitBtn25",
                              "Panel1",   "BitBtn26", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",
                              "BitBtn23", "BitBtn27", "BitBtn28"};
    std::vector<std::string> chain;
    for (QWidget* w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain())
        chain.push_back(w->objectName().toStdString());
    EXPECT_EQ(chain, std::vector<std::string>(std::begin(expected), std::end(expected)));
}

TEST_F(SceneFixture, StartSceneIsLayeredAsDesigned)
{
    build();
    const QImage img = grab();
    const std::uint32_t frame = colour("背景.Picture");
    struct Case {
        const char* what;
        QPoint at;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"portrait hint through the frame's window", {600, 350}, colour("Image29.Picture")},
        {"white beneath the window, beside the hint", {700, 250}, kWhite},
        {"hint control wider than its picture", {917, 350}, kWhite},
        {"opaque frame", {470, 50}, frame},
        {"left rim, alpha 210 over white", {487, 300}, blendRgb(kWhite, frame, kRimLeftAlpha)},
        {"right rim, alpha 75 over white", {984, 300}, blendRgb(kWhite, frame, kRimRightAlpha)},
        {"top rim, alpha 204 over white", {700, 198}, blendRgb(kWhite, frame, kRimTopAlpha)},
        {"white row below the frame", {700, 643}, kWhite},
        {"white last row", {30, 646}, kWhite},
        {"white first row below the frame", {1000, 640}, kWhite},
        {"weapon underlay left of its button", {505, 610}, colour("Image2.Picture")},
        {"poem underlay left of its button", {665, 610}, colour("Image1.Picture")},
        {"poem underlay control wider than its bitmap", {812, 610}, frame},
    };
    for (const Case& c : cases)
        EXPECT_EQ(img.pixel(c.at), c.expected) << c.what << " at " << c.at.x() << "," << c.at.y() << ": got "
                                               << hex(img.pixel(c.at)) << ", expected " << hex(c.expected);
}

TEST_F(SceneFixture, PortraitIsCutToItsControlAndFramedByTheRim)
{
    build();
    scene->show(id("Mirel"));
    QImage img = grab();
    const std::uint32_t mirel = img.pixel(700, 300);
    EXPECT_TRUE(near(mirel, colour("Mirel.Picture"))) << hex(mirel);
    // The right rim (alpha 75) is the one that lies over the portrait.
    EXPECT_EQ(img.pixel(984, 300), blendRgb(mirel, colour("背景.Picture"), kRimRightAlpha));
    EXPECT_EQ(img.pixel(487, 300), blendRgb(kWhite, colour("背景.Picture"), kRimLeftAlpha));

    // Without the frame the portrait's own edges show: 497 x 370 from its corner.
    scene->hide(id("背景"));
    img = grab();
    EXPECT_EQ(img.pixel(984, 300), mirel);
    EXPECT_EQ(img.pixel(985, 300), kWhite);
    EXPECT_EQ(img.pixel(700, 568), mirel);
    EXPECT_EQ(img.pixel(700, 569), kWhite);
}

TEST_F(SceneFixture, GlyphsSitByThePlacementRuleOverTheFace)
{
    build();
    struct Case {
        const char* button;
        QPoint offset;  // for a face border of b >= 1 on every side
    };
    const Case cases[] = {{"BitBtn1", {8, 5}},  {"BitBtn22", {8, 5}},   {"BitBtn23", {1, 1}}, {"BitBtn24", {-7, -1}},
                          {"BitBtn25", {7, 6}}, {"BitBtn26", {-9, -9}}, {"BitBtn27", {-7, 1}}};
    scene->show(id("Panel1"));
    for (const Case& c : cases) {
        auto* b = static_cast<scene::BitmapButton*>(widget(c.button));
        const QRect content = b->contentRect();
        EXPECT_GE(content.left(), 1) << c.button;
        EXPECT_EQ(content.left(), b->width() - 1 - content.right()) << c.button << ": face border not even";
        EXPECT_EQ(b->glyphOrigin(), c.offset) << c.button;

        const QImage img = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const std::uint32_t glyph = colour(std::string(c.button) + ".Glyph");
        const QPoint inside(std::max(0, c.offset.x()) + 2, std::max(0, c.offset.y()) + 2);
        EXPECT_EQ(img.pixel(inside), glyph) << c.button;
        // The glyph's transparent colour never reaches the screen.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                ASSERT_NE(img.pixel(x, y) & 0xffffff, kGlyphKey) << c.button << " at " << x << "," << y;
    }
}

TEST_F(SceneFixture, OpenPanelCoversTheCharacterButtons)
{
    build();
    scene->show(id("Panel1"));
    const QImage img = grab();
    EXPECT_EQ(img.pixel(60, 180), colour("Image15.Picture")) << "BitBtn1 lies under the backdrop";
    EXPECT_EQ(img.pixel(456, 400), 0xffa0a0a0u) << "the bevel's shadow column";
    EXPECT_EQ(img.pixel(3, 400), kWhite) << "the panel's fill";
    EXPECT_EQ(img.pixel(100, 450), colour("Image34.Picture"));
    EXPECT_EQ(img.pixel(370, 42), colour("Image3.Picture"));
    EXPECT_EQ(img.pixel(460, 400), colour("背景.Picture")) << "right of the panel";
    EXPECT_TRUE(scene->isVisible(id("BitBtn1"))) << "covered, yet its own flag is set";
}

TEST_F(SceneFixture, ClicksReachOnlyTheTopmostWindowedControl)
{
    build();
    QWindow* win = window->windowHandle();
    auto centre = [&](const char* name) { return widget(name)->geometry().center(); };

    QTest::mouseClick(win, Qt::LeftButton, {}, centre("BitBtn1"));
    QTest::mouseClick(win, Qt::LeftButton, {}, QPoint(600, 350));  // the portrait hint: an image control
    QTest::mouseClick(win, Qt::LeftButton, {}, QPoint(470, 50));   // bare frame
    EXPECT_EQ(handlerLog().calls, std::vector<std::string>{"BitBtn1Click"});

    scene->show(id("Panel1"));
    QTest::mouseClick(win, Qt::LeftButton, {}, centre("BitBtn1"));  // covered by the panel
    QTest::mouseClick(win, Qt::LeftButton, {}, centre("BitBtn12"));
    EXPECT_EQ(handlerLog().calls, std::vector<std::string>{"BitBtn1Click"});

    QTest::mouseClick(win, Qt::LeftButton, {}, centre("BitBtn23"));
    EXPECT_EQ(handlerLog().calls, (std::vector<std::string>{"BitBtn1Click", "BitBtn23Click"}));
}

TEST_F(SceneFixture, DoubleClickOnAButtonIsTwoClicks)
{
    build();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, widget("BitBtn24")->geometry().center());
    EXPECT_EQ(handlerLog().calls, (std::vector<std::string>{"BitBtn24Click", "BitBtn24Click"}));
}

TEST_F(SceneFixture, RadioClicksCheckOnceAndRunOnlyTheirOwnHandler)
{
    build();
    const char* radios[] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"};
    scene->show(id("Panel1"));
    for (const char* r : radios)
        scene->show(id(r));
    QWindow* win = window->windowHandle();
    auto at = [&](const char* name) { return widget(name)->geometry().center(); };  // panel at (0, 0)

    QTest::mouseClick(win, Qt::LeftButton, {}, at("RadioButton1"));
    QTest::mouseClick(win, Qt::LeftButton, {}, at("RadioButton1"));  // already checked: nothing
    QTest::mouseClick(win, Qt::LeftButton, {}, at("RadioButton3"));
    QTest::mouseDClick(win, Qt::LeftButton, {}, at("RadioButton2"));  // acts as one click
    EXPECT_EQ(handlerLog().calls,
              (std::vector<std::string>{"RadioButton1Click", "RadioButton3Click", "RadioButton2Click"}));
    for (const char* r : radios) {
        const bool expected = std::string_view(r) == "RadioButton2";
        EXPECT_EQ(scene->isChecked(id(r)), expected) << r;
        EXPECT_EQ(static_cast<QRadioButton*>(widget(r))->isChecked(), expected) << r;
        EXPECT_EQ(widget(r)->focusPolicy() & Qt::TabFocus, expected ? Qt::TabFocus : 0)
            << r << ": tab stop only while checked";
    }
}

TEST_F(SceneFixture, SetCheckedRunsTheHandlerOnlyWhenItChecks)
{
    build();
    const auto r1 = id("RadioButton1"), r2 = id("RadioButton2");
    scene->setChecked(r1, true);
    scene->setChecked(r1, true);   // unchanged: nothing
    scene->setChecked(r2, true);   // unchecks RadioButton1 without its handler
    scene->setChecked(r2, false);  // no handler
    scene->setChecked(r2, false);
    EXPECT_EQ(handlerLog().calls, (std::vector<std::string>{"RadioButton1Click", "RadioButton2Click"}));
    for (const char* r : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"})
        EXPECT_FALSE(scene->isChecked(id(r))) << r;
    scene->setChecked(id("BitBtn1"), true);  // not a radio button: nothing
    EXPECT_EQ(handlerLog().calls.size(), 2u);
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(SceneFixture, WritingTheValueAFlagHasDoesNothingAtAll)
{
    build();
    window->activateWindow();
    widget("BitBtn5")->setFocus();
    QApplication::processEvents();
    PaintCounter counter;
    window->installEventFilter(&counter);
    widget("BitBtn5")->installEventFilter(&counter);
    scene->show(id("Image29"));
    scene->hide(id("Mirel"));
    scene->show(id("BitBtn5"));
    scene->hide(id("Panel1"));
    QTest::qWait(30);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(window->focusWidget(), widget("BitBtn5"));

    scene->hide(id("Image29"));
    QTest::qWait(30);
    EXPECT_GT(counter.paints, 0);
    window->removeEventFilter(&counter);
    widget("BitBtn5")->removeEventFilter(&counter);
}

TEST_F(SceneFixture, HidingTheFocusedControlLeavesTheFocusWithTheWindow)
{
    build();
    window->activateWindow();
    widget("BitBtn1")->setFocus();
    scene->hide(id("BitBtn1"));
    EXPECT_EQ(window->focusWidget(), window.get()) << "not handed on to BitBtn2";

    scene->show(id("Panel1"));
    widget("BitBtn26")->setFocus();
    scene->hide(id("Panel1"));  // contains the focused control
    EXPECT_EQ(window->focusWidget(), window.get());
}

TEST_F(SceneFixture, ControlsOfTheHiddenPanelReadVisibleButStayOffScreen)
{
    build();
    scene->show(id("Image8"));
    scene->show(id("RadioButton1"));
    EXPECT_TRUE(scene->isVisible(id("Image8")));
    EXPECT_TRUE(scene->isVisible(id("RadioButton1")));
    EXPECT_FALSE(widget("RadioButton1")->isVisible());
    EXPECT_EQ(grab().pixel(85, 600), colour("背景.Picture"));

    scene->show(id("Panel1"));
    EXPECT_TRUE(widget("RadioButton1")->isVisible());
    EXPECT_TRUE(near(grab().pixel(85, 600), colour("Image8.Picture")));
}

TEST_F(SceneFixture, AJpegThatFailsAtItsFirstPaintIsReportedOnce)
{
    assets.replace("Arvenel.Picture", jpegWithoutQuantTables(assets.payload("Arvenel.Picture")));
    build();
    scene->show(id("Arvenel"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !host.errors.empty(); }, 2000));
    scene->hide(id("Arvenel"));
    QTest::qWait(20);
    scene->show(id("Arvenel"));
    QTest::qWait(50);
    EXPECT_EQ(host.errors.size(), 1u);
    // The program goes on.
    click("BitBtn2");
    EXPECT_EQ(handlerLog().calls, std::vector<std::string>{"BitBtn2Click"});
}

// A JPEG whose scan is cut `fraction` of the way through its entropy-coded
// data and followed by a broken Huffman table. libjpeg reads a damaged
// sequential scan to its end (the missing data as warnings), so the rows all
// come out and the error comes after the last of them.
std::vector<std::uint8_t> jpegDamagedPartWay(std::span<const std::uint8_t> payload, double fraction)
{
    std::vector<std::uint8_t> stream(payload.begin() + 15, payload.end());  // after tag and length
    std::size_t sos = 2;
    while (sos + 4 <= stream.size() && !(stream[sos] == 0xff && stream[sos + 1] == 0xda))
        sos += 2 + ((stream[sos + 2] << 8) | stream[sos + 3]);
    const std::size_t scan = sos + 2 + ((stream[sos + 2] << 8) | stream[sos + 3]);
    stream.resize(scan + static_cast<std::size_t>(static_cast<double>(stream.size() - scan) * fraction));
    // Code counts claiming 0xff0 codes in a 22-byte segment.
    const std::uint8_t badTable[] = {0xff, 0xc4, 0x00, 0x16, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                     0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00, 0x00, 0xff, 0xd9};
    stream.insert(stream.end(), std::begin(badTable), std::end(badTable));
    return SyntheticAssets::taggedLength("TJPEGImage", stream);
}

// The screen after a damaged portrait is shown where another one was: its
// decoded rows, and below them exactly what lies beneath (background, hint,
// frame), never the earlier portrait or the frame blended onto it again.
// The rows are whatever the stream yields; the drawing rule takes any count.
TEST_F(SceneFixture, ADamagedJpegShowsWhatLiesBeneathBelowItsDecodedRows)
{
    const auto clean = assets.payload("Arvenel.Picture");
    const struct {
        const char* name;
        std::vector<std::uint8_t> payload;
        int rows;
    } cases[] = {
        {"fails before the first row", jpegWithoutQuantTables(clean), 0},
        {"fails after the last row", jpegDamagedPartWay(clean, 0.5), 371},
    };
    const auto& d = kDesign[id("Arvenel")];
    const QRect control(d.left, d.top, d.width, d.height);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        host.errors.clear();
        assets.replace("Arvenel.Picture", c.payload);
        build();

        // The rows this stream yields, read from a picture of our own.
        const auto damaged = assets::Picture::fromPayload(c.payload);
        ASSERT_TRUE(damaged.ok());
        EXPECT_TRUE(damaged.value().decode().has_value());
        const int rows = damaged.value().rowsAvailable();
        ASSERT_EQ(rows, c.rows);

        scene->show(id("Belisse"));
        grab();
        scene->hide(id("Belisse"));
        scene->show(id("Arvenel"));
        const QImage shown = grab();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !host.errors.empty(); }, 2000));
        const QImage again = grab();  // a repaint changes nothing
        EXPECT_EQ(again, shown);
        EXPECT_EQ(host.errors.size(), 1u);

        scene->hide(id("Arvenel"));
        const QImage beneath = grab();
        // The rows that exist, as a fresh window that never showed another
        // portrait draws them.
        scene::ParentView other(scene::ParentView::Backdrop::White);
        other.resize(window->size());
        RecordingHost otherHost;
        auto otherScene = scene::Scene::build(other, assets.source(), recordingHandlers(), otherHost);
        ASSERT_TRUE(otherScene.ok()) << otherScene.error().message;
        otherScene.value()->show(id("Arvenel"));
        const QImage fresh = other.grab().toImage().convertToFormat(QImage::Format_RGB32);

        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const bool decoded = control.contains(x, y) && y < control.top() + rows;
                const QRgb expected = decoded ? fresh.pixel(x, y) : beneath.pixel(x, y);
                if (shown.pixel(x, y) != expected && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << hex(shown.pixel(x, y)) << ", expected "
                                  << hex(expected);
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(SceneFixture, AnErrorRaisedInAHandlerIsReportedAndTheProgramGoesOn)
{
    build();
    handlerLog().behaviour = [](scene::SceneOps&, std::string_view name) {
        if (name == "BitBtn3Click")
            throw std::runtime_error("the handler failed");
    };
    click("BitBtn3");
    click("BitBtn4");
    EXPECT_EQ(host.errors, std::vector<std::string>{"the handler failed"});
    EXPECT_EQ(handlerLog().calls, (std::vector<std::string>{"BitBtn3Click", "BitBtn4Click"}));
}

TEST_F(SceneFixture, BuildFailsOnThePictureThatCannotBeRead)
{
    struct Case {
        const char* key;
        std::vector<std::uint8_t> payload;
        bool fails;
    };
    const std::vector<std::uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    std::vector<std::uint8_t> badPng{9, 'T', 'P', 'n', 'g', 'I', 'm', 'a', 'g', 'e'};
    badPng.insert(badPng.end(), junk.begin(), junk.end());
    std::vector<std::uint8_t> unknownTag{4, 'T', 'G', 'I', 'F', 1, 2, 3};
    auto notBmp = SyntheticAssets::bmpFile(144, 35, 0, 0);
    notBmp[0] = 'X';
    const Case cases[] = {
        {"背景.Picture", badPng, true},
        {"Image1.Picture", SyntheticAssets::taggedLength("TBitmap", notBmp), true},
        {"BitBtn24.Glyph", SyntheticAssets::taggedLength("", notBmp), true},
        {"Image2.Picture", unknownTag, false},  // an empty picture, not an error
        {"Image1.Picture", SyntheticAssets::taggedLength("TBitmap", {}), false},
    };
    for (const Case& c : cases) {
        SyntheticAssets local;
        local.replace(c.key, c.payload);
        scene::ParentView parent(scene::ParentView::Backdrop::White);
        auto made = scene::Scene::build(parent, local.source(), recordingHandlers(), host);
        EXPECT_EQ(!made.ok(), c.fails) << c.key;
        if (!made.ok()) {
            EXPECT_NE(made.error().message.find(c.key), std::string::npos) << made.error().message;
        }
    }
}

// The scene says when payload bytes have been read, so the program can give
// their pages back: once for each picture and glyph it makes, and after a
// paint that decoded a JPEG picture; a paint that decodes nothing says
// nothing.
TEST_F(SceneFixture, EachPayloadReadIsFollowedByARelease)
{
    int releases = 0;
    auto made = scene::Scene::build(*window, assets.source(), recordingHandlers(), host,
                                    {assets::PayloadLifetime::Transient, [&releases] { ++releases; }});
    ASSERT_TRUE(made.ok()) << made.error().message;
    scene = std::move(made).value();
    // The image controls' pictures are made as one batch and released
    // together; each button glyph is released once it is made.
    const auto glyphs = std::count_if(design::kDesign.begin(), design::kDesign.end(),
                                      [](const auto& d) { return d.picture == design::PictureProp::Glyph; });
    const auto assetsMade = glyphs + 1;
    EXPECT_EQ(releases, assetsMade);

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->repaint();
    EXPECT_EQ(releases, assetsMade) << "every JPEG picture is hidden at start";

    scene->show(id("Arvenel"));
    window->repaint();
    EXPECT_EQ(releases, assetsMade + 1) << "the portrait's first paint decodes it";
    scene->hide(id("Arvenel"));
    window->repaint();
    scene->show(id("Arvenel"));
    window->repaint();
    EXPECT_EQ(releases, assetsMade + 1) << "its raster is held, so nothing is read again";
}

// The pictures are made on several threads, largest first; the error
// reported is still the first one in creation order, whatever its size, and
// a design fault in an earlier control comes before a later bad picture.
TEST_F(SceneFixture, BuildReportsTheFirstFailureInCreationOrder)
{
    const auto badPng = [](std::size_t junkBytes) {
        const std::string tag = "\x09TPngImage";
        std::vector<std::uint8_t> p(tag.size() + junkBytes, 'x');
        std::copy(tag.begin(), tag.end(), p.begin());
        return p;
    };
    auto notBmp = SyntheticAssets::bmpFile(144, 35, 0, 0);
    notBmp[0] = 'X';
    struct Case {
        std::vector<std::pair<const char*, std::vector<std::uint8_t>>> damaged;
        const char* missingHandler;  // or nullptr
        const char* reported;
    };
    const Case cases[] = {
        {{{"Image29.Picture", badPng(16)}, {"背景.Picture", badPng(400000)}}, nullptr, "Image29.Picture"},
        {{{"Image34.Picture", badPng(400000)}, {"Image1.Picture", SyntheticAssets::taggedLength("TBitmap", notBmp)}},
         nullptr,
         "Image1.Picture"},
        {{{"Image3.Picture", badPng(16)}}, "BitBtn7Click", "BitBtn7Click"},
        {{{"Mirel.Picture", badPng(16)}}, "BitBtn7Click", "Mirel.Picture"},
    };
    // Made with the window, or by a batch begun before it (as the program
    // does, to decode while Qt starts): the same error either way.
    for (const bool startedEarly : {false, true}) {
        for (const Case& c : cases) {
            SyntheticAssets local;
            for (const auto& [key, payload] : c.damaged)
                local.replace(key, payload);
            const std::string missing = c.missingHandler ? c.missingHandler : "";
            std::optional<scene::PictureBatch> started;
            if (startedEarly)
                started.emplace(scene::Scene::imagePayloads(local.source()), assets::PayloadLifetime::Transient);
            scene::ParentView parent(scene::ParentView::Backdrop::White);
            auto made =
                scene::Scene::build(parent, local.source(),
                                    [&](std::string_view name) -> scene::Handler {
                                        return name == missing ? nullptr : recordingHandlers()(name);
                                    },
                                    host, {assets::PayloadLifetime::Transient, {}, started ? &*started : nullptr});
            ASSERT_FALSE(made.ok()) << c.reported << (startedEarly ? ", started early" : "");
            EXPECT_NE(made.error().message.find(c.reported), std::string::npos) << made.error().message;
            for (const auto& [key, payload] : c.damaged) {
                if (std::string(key) != c.reported) {
                    EXPECT_EQ(made.error().message.find(key), std::string::npos) << made.error().message;
                }
            }
        }
    }
}

// The program's early batch makes the buttons' glyphs as well. The error
// reported is still the creation order's first, glyphs and pictures alike,
// and the window it builds is the one a window reading each glyph itself
// builds, with the payloads given back once for the whole batch.
TEST_F(SceneFixture, GlyphsMadeByTheEarlyBatchKeepTheCreationOrder)
{
    const auto brokenGlyph = [] {
        auto file = SyntheticAssets::bmpFile(50, 50, 0, 0);
        file[0] = 'X';                                    // not a bitmap file
        std::vector<std::uint8_t> p(4 + file.size(), 0);  // the glyph's length, then its file
        p[0] = static_cast<std::uint8_t>(file.size());
        p[1] = static_cast<std::uint8_t>(file.size() >> 8);
        std::copy(file.begin(), file.end(), p.begin() + 4);
        return p;
    };
    const auto badPng = SyntheticAssets::taggedLength("TPngImage", std::vector<std::uint8_t>(64, 'x'));
    struct Case {
        std::vector<std::pair<const char*, std::vector<std::uint8_t>>> damaged;
        const char* missingHandler;  // or nullptr
        const char* reported;
    };
    const Case cases[] = {
        {{{"BitBtn3.Glyph", brokenGlyph()}, {"Image15.Picture", badPng}}, nullptr, "BitBtn3.Glyph"},
        {{{"BitBtn1.Glyph", brokenGlyph()}, {"背景.Picture", badPng}}, nullptr, "背景.Picture"},
        {{{"BitBtn27.Glyph", brokenGlyph()}}, "BitBtn7Click", "BitBtn7Click"},
        {{{"BitBtn1.Glyph", brokenGlyph()}}, "BitBtn7Click", "BitBtn1.Glyph"},
    };
    for (const Case& c : cases) {
        SyntheticAssets local;
        for (const auto& [key, payload] : c.damaged)
            local.replace(key, payload);
        const std::string missing = c.missingHandler ? c.missingHandler : "";
        scene::PictureBatch started(scene::Scene::imagePayloads(local.source()), assets::PayloadLifetime::Transient, {},
                                    scene::Scene::glyphPayloads(local.source()));
        scene::ParentView parent(scene::ParentView::Backdrop::White);
        auto made = scene::Scene::build(parent, local.source(),
                                        [&](std::string_view name) -> scene::Handler {
                                            return name == missing ? nullptr : recordingHandlers()(name);
                                        },
                                        host, {assets::PayloadLifetime::Transient, {}, &started});
        ASSERT_FALSE(made.ok()) << c.reported;
        EXPECT_NE(made.error().message.find(c.reported), std::string::npos) << made.error().message;
    }

    // Whole payloads: the same window as when each glyph is read with its button.
    scene::ParentView reference(scene::ParentView::Backdrop::White);
    reference.resize(1024, 647);
    auto plain = scene::Scene::build(reference, assets.source(), recordingHandlers(), host);
    ASSERT_TRUE(plain.ok()) << plain.error().message;
    std::atomic<int> batchReleases{0};
    int buildReleases = 0;
    scene::PictureBatch started(
        scene::Scene::imagePayloads(assets.source()), assets::PayloadLifetime::Transient,
        [&batchReleases] { ++batchReleases; }, scene::Scene::glyphPayloads(assets.source()));
    scene::ParentView parent(scene::ParentView::Backdrop::White);
    parent.resize(1024, 647);
    auto made =
        scene::Scene::build(parent, assets.source(), recordingHandlers(), host,
                            {assets::PayloadLifetime::Transient, [&buildReleases] { ++buildReleases; }, &started});
    ASSERT_TRUE(made.ok()) << made.error().message;
    EXPECT_EQ(batchReleases, 1);
    EXPECT_EQ(buildReleases, 1) << "no glyph is read while the window is made";
    const QImage expected = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(parent.grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

// A program that fails before its window (a broken icon, say) drops the
// batch it began: the threads stop at their next picture and are joined
// before the payloads go away; a batch taken later still has every picture.
TEST_F(SceneFixture, ABatchDroppedUntakenStopsItsThreads)
{
    const auto payloads = scene::Scene::imagePayloads(assets.source());
    std::vector<std::span<const std::uint8_t>> many;
    for (int i = 0; i < 8; ++i)
        many.insert(many.end(), payloads.begin(), payloads.end());
    for (int i = 0; i < 4; ++i)
        scene::PictureBatch dropped(many, assets::PayloadLifetime::Transient);

    // Once every picture is made, and only then, the batch says its
    // payloads have been read: once, whichever thread made the last one.
    std::atomic<int> released{0};
    scene::PictureBatch batch(many, assets::PayloadLifetime::Transient, [&released] { ++released; });
    const auto pictures = batch.take();
    EXPECT_EQ(released, 1);
    ASSERT_EQ(pictures.size(), many.size());
    EXPECT_TRUE(std::all_of(pictures.begin(), pictures.end(), [](const auto& p) { return p.ok(); }));
}

TEST_F(SceneFixture, AMissingHandlerIsAnErrorOfTheDesign)
{
    scene::ParentView parent(scene::ParentView::Backdrop::White);
    auto made = scene::Scene::build(
        parent, assets.source(),
        [](std::string_view name) -> scene::Handler {
            return name == "BitBtn7Click" ? nullptr : recordingHandlers()(name);
        },
        host);
    ASSERT_FALSE(made.ok());
    EXPECT_NE(made.error().message.find("BitBtn7Click"), std::string::npos);
}

}  // namespace
}  // namespace vm::testkit
