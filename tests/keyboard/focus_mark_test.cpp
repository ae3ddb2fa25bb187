// The focus mark on the real window: a ring around the focused control that
// shows at start and follows Tab, arrow keys, mouse presses and activation,
// and leaves every pixel of the control itself as it is drawn unfocused.

#include <QImage>

#include <string>
#include <string_view>

#include "keyboard_fixture.h"
#include "scene/focus_mark.h"

namespace vm::testkit {
namespace {

constexpr int kRing = scene::FocusMark::kThickness;
constexpr QRgb kRingBlue = 0xff1c5fb8u;

class FocusMarkTest : public KeyboardFixture {
protected:
    const scene::FocusMark& mark() const { return keyboard->mark(); }

    // The control's rectangle in window coordinates.
    QRect rectOf(std::string_view name) const
    {
        QWidget* w = widget(name);
        return {w->mapTo(window.get(), QPoint(0, 0)), w->size()};
    }
    QImage grab() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Where the mark is, or "hidden"; fails the test when the ring is not
    // exactly around that control.
    std::string markedControl() const
    {
        if (!mark().isVisible() || !mark().target())
            return "hidden";
        const std::string name(scene::kDesign[*mark().target()].name);
        EXPECT_EQ(mark().geometry(), rectOf(name).adjusted(-kRing, -kRing, kRing, kRing)) << name;
        return name;
    }
};

TEST_F(FocusMarkTest, ShowsAtStartAroundTheFirstCharacterButton)
{
    ASSERT_EQ(focused(), "BitBtn1");
    EXPECT_EQ(markedControl(), "BitBtn1");
    const QImage shot = grab();
    const QRect r = rectOf("BitBtn1");
    // Two dark pixels just outside the button on every side, a light one beyond.
    for (const QPoint p : {QPoint(r.left() - 1, r.center().y()), QPoint(r.left() - 2, r.center().y()),
                           QPoint(r.right() + 1, r.center().y()), QPoint(r.center().x(), r.top() - 1),
                           QPoint(r.center().x(), r.bottom() + 2)})
        EXPECT_EQ(shot.pixel(p), kRingBlue) << p.x() << "," << p.y();
    EXPECT_EQ(shot.pixel(r.left() - 3, r.center().y()), 0xffffffffu);
}

TEST_F(FocusMarkTest, LeavesTheControlsOwnPixelsExactlyAsTheyAreUnfocused)
{
    // Character button, exit button (glyph as large as the button), poem
    // button (glyph larger than the button) and the about button's caption.
    for (const char* name : {"BitBtn1", "BitBtn23", "BitBtn24", "BitBtn28"}) {
        widget(name)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(markedControl(), name);
        const QImage focusedShot = grab().copy(rectOf(name));
        widget("BitBtn25")->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(markedControl(), "BitBtn25");
        EXPECT_EQ(grab().copy(rectOf(name)), focusedShot) << name;
    }
    // A radio button of the weapon view, checked, and the return button.
    press(Qt::Key_Return);  // Arvenel
    QTest::mouseClick(widget("BitBtn27"), Qt::LeftButton);
    QTest::mouseClick(widget("RadioButton4"), Qt::LeftButton);
    ASSERT_TRUE(checked("RadioButton4"));
    for (const char* name : {"RadioButton4", "BitBtn26"}) {
        widget(name)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(markedControl(), name);
        const QImage focusedShot = grab().copy(rectOf(name));
        widget("BitBtn25")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(grab().copy(rectOf(name)), focusedShot) << name;
    }
}

TEST_F(FocusMarkTest, FollowsTabArrowsMousePressAndActivation)
{
    press(Qt::Key_Tab);
    EXPECT_EQ(markedControl(), "BitBtn2");
    press(Qt::Key_Right);
    EXPECT_EQ(markedControl(), "BitBtn3");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(markedControl(), "BitBtn2");

    // A press moves the focus, and the mark with it, before any click.
    QTest::mousePress(widget("BitBtn25"), Qt::LeftButton);
    EXPECT_EQ(markedControl(), "BitBtn25");
    QTest::mouseRelease(widget("BitBtn25"), Qt::LeftButton, {}, QPoint(-30, -30));

    // A button that hides itself takes the mark with it.
    QTest::mouseClick(widget("BitBtn5"), Qt::LeftButton);
    ASSERT_FALSE(visible("BitBtn5"));
    EXPECT_EQ(markedControl(), "hidden");

    // Another window active: no mark; back again, the focus and the mark
    // go to the first tab stop.
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(markedControl(), "hidden");
    activate();
    EXPECT_EQ(markedControl(), "BitBtn1");
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    activate();
    EXPECT_EQ(markedControl(), "BitBtn1") << "a focused control keeps it across activations";
}

TEST_F(FocusMarkTest, MarksACharacterButtonCoveredByTheOpenPanel)
{
    press(Qt::Key_Return);                                  // Arvenel; BitBtn1 hides itself
    QTest::mouseClick(widget("BitBtn24"), Qt::LeftButton);  // the poem view covers the buttons
    ASSERT_TRUE(widget("Panel1")->isVisible());
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "BitBtn2");
    EXPECT_EQ(markedControl(), "BitBtn2");
    EXPECT_EQ(grab().pixel(rectOf("BitBtn2").left() - 1, rectOf("BitBtn2").center().y()), kRingBlue)
        << "drawn above the panel";
    // The mark takes no input: a press where it lies reaches the panel.
    EXPECT_EQ(window->childAt(rectOf("BitBtn2").topLeft() - QPoint(1, 1)), widget("Panel1"));
}

}  // namespace
}  // namespace vm::testkit
