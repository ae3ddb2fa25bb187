// The keyboard on the real window with the program's own handlers: where the
// focus starts, Enter and Space, keys that do nothing, the focus after a
// button hides itself, the covered character buttons, and mouse presses that
// move the focus without clicking.

#include <QApplication>
#include <QRadioButton>

#include <array>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "keyboard_fixture.h"

namespace vm::testkit {
namespace {

using Calls = std::vector<std::string>;

// The flags, checked flags and focus, to show that something changed nothing.
struct Snapshot {
    std::array<bool, design::kControlCount> visible{}, checked{};
    std::string focus;
    bool operator==(const Snapshot&) const = default;
};

class Keyboard : public KeyboardFixture {
protected:
    Snapshot snapshot() const
    {
        Snapshot s;
        for (int i = 0; i < design::kControlCount; ++i) {
            s.visible[i] = scene->isVisible(i);
            s.checked[i] = scene->isChecked(i);
        }
        s.focus = focused();
        return s;
    }
    // Presses the key n times and returns where the focus was after each.
    std::vector<std::string> walk(Qt::Key key, int n, Qt::KeyboardModifiers mods = {})
    {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            press(key, mods);
            out.push_back(focused());
        }
        return out;
    }
};

TEST_F(Keyboard, FocusStartsOnTheFirstCharacterButtonAndEnterSelectsArvenel)
{
    EXPECT_EQ(focused(), "BitBtn1");
    press(Qt::Key_Return);
    EXPECT_EQ(handlerLog().calls, Calls{"BitBtn1Click"});
    EXPECT_TRUE(visible("Arvenel"));
    EXPECT_FALSE(visible("BitBtn1"));
    // The button hid itself: no control has the focus, the window keeps the keyboard.
    EXPECT_EQ(focused(), "none");
    EXPECT_EQ(QApplication::focusWidget(), window.get());
    EXPECT_TRUE(window->isActiveWindow());
}

TEST_F(Keyboard, EnterAndSpaceOnAButtonThatHasJustHiddenItselfDoNothing)
{
    press(Qt::Key_Space);  // selects Arvenel and hides BitBtn1
    ASSERT_EQ(handlerLog().calls, Calls{"BitBtn1Click"});
    const Snapshot before = snapshot();
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Left, Qt::Key_Down})
        press(k);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(handlerLog().calls, Calls{"BitBtn1Click"});
    // Tab gives a control the focus again; BitBtn1 is hidden, so BitBtn2.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "BitBtn2");
    press(Qt::Key_Return);
    EXPECT_TRUE(visible("Nymbra"));
    EXPECT_TRUE(visible("BitBtn1"));
    EXPECT_FALSE(visible("Arvenel"));
}

TEST_F(Keyboard, TabAndShiftTabFromTheStart)
{
    EXPECT_EQ(walk(Qt::Key_Tab, 1), std::vector<std::string>{"BitBtn2"});
    const auto back = walk(Qt::Key_Tab, 3, Qt::ShiftModifier);
    EXPECT_EQ(back, (std::vector<std::string>{"BitBtn1", "BitBtn28", "BitBtn27"}));
    // X11 sends Shift+Tab as Backtab.
    EXPECT_EQ(walk(Qt::Key_Backtab, 1, Qt::ShiftModifier), std::vector<std::string>{"BitBtn23"});
    EXPECT_EQ(walk(Qt::Key_Backtab, 1, Qt::ShiftModifier), std::vector<std::string>{"BitBtn25"});
}

TEST_F(Keyboard, WeaponViewWorkedFromTheKeyboardAlone)
{
    press(Qt::Key_Return);  // Arvenel
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), "BitBtn27");
    press(Qt::Key_Return);  // weapon view
    ASSERT_TRUE(visible("Panel1"));
    EXPECT_EQ(focused(), "none") << "the weapon button hid itself";

    // No radio is checked, so Tab passes them by.
    EXPECT_EQ(walk(Qt::Key_Tab, 4, Qt::ShiftModifier),
              (std::vector<std::string>{"BitBtn28", "BitBtn23", "BitBtn26", "BitBtn25"}));
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "BitBtn26");
    // Arrows reach them; the focus alone checks nothing.
    EXPECT_EQ(walk(Qt::Key_Right, 2), (std::vector<std::string>{"RadioButton1", "RadioButton2"}));
    EXPECT_FALSE(checked("RadioButton2"));
    press(Qt::Key_Space);
    EXPECT_TRUE(checked("RadioButton2"));
    EXPECT_TRUE(visible("Arvenel3"));
    EXPECT_FALSE(visible("Image34"));
    press(Qt::Key_Space);  // already checked: nothing
    EXPECT_EQ(handlerLog().calls, (Calls{"BitBtn1Click", "BitBtn27Click", "RadioButton2Click"}));

    // Now RadioButton2 is a tab stop.
    EXPECT_EQ(walk(Qt::Key_Tab, 2), (std::vector<std::string>{"BitBtn23", "BitBtn28"}));
    EXPECT_EQ(walk(Qt::Key_Tab, 3, Qt::ShiftModifier),
              (std::vector<std::string>{"BitBtn23", "RadioButton2", "BitBtn26"}));
    press(Qt::Key_Left);
    EXPECT_EQ(focused(), "RadioButton4") << "arrows wrap";
    press(Qt::Key_Space);
    EXPECT_TRUE(visible("Arvenel1"));
    EXPECT_FALSE(visible("Arvenel3"));
    EXPECT_FALSE(checked("RadioButton2"));

    press(Qt::Key_Right);
    ASSERT_EQ(focused(), "BitBtn26");
    press(Qt::Key_Return);  // return: unchecks all, runs no radio handler
    EXPECT_FALSE(visible("Panel1"));
    EXPECT_EQ(handlerLog().calls,
              (Calls{"BitBtn1Click", "BitBtn27Click", "RadioButton2Click", "RadioButton4Click", "BitBtn26Click"}));
    EXPECT_EQ(focused(), "none");
    // Every radio is out of the tab order again.
    EXPECT_EQ(walk(Qt::Key_Tab, 3, Qt::ShiftModifier), (std::vector<std::string>{"BitBtn28", "BitBtn27", "BitBtn23"}));
}

TEST_F(Keyboard, CoveredCharacterButtonsTakeTheFocusAndChangeThePortraitButNotThePanel)
{
    press(Qt::Key_Return);        // Arvenel
    press(Qt::Key_Tab);           // BitBtn2
    for (int i = 0; i < 21; ++i)  // BitBtn2 ... BitBtn22, then the poem button
        press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "BitBtn24");
    press(Qt::Key_Space);  // poem view of Arvenel
    ASSERT_TRUE(visible("Panel1"));
    ASSERT_TRUE(visible("Arvenel主题诗"));

    // The panel covers the character buttons; Tab still reaches them (from
    // no focus: the first one not hidden, Arvenel's being hidden).
    EXPECT_EQ(walk(Qt::Key_Tab, 2), (std::vector<std::string>{"BitBtn2", "BitBtn3"}));
    const QPoint centre = widget("BitBtn3")->geometry().center();
    EXPECT_EQ(window->childAt(centre), widget("Panel1")) << "covered: the mouse cannot reach it";
    press(Qt::Key_Space);  // Grimmard
    EXPECT_TRUE(visible("Grimmard"));
    EXPECT_FALSE(visible("Arvenel"));
    EXPECT_TRUE(visible("BitBtn1"));
    EXPECT_TRUE(visible("Panel1"));
    EXPECT_TRUE(visible("Arvenel主题诗")) << "the panel keeps the poem it opened with";
    EXPECT_EQ(focused(), "none");
    // Shift+Tab from nothing: the last stop; the arrows then reach the panel
    // itself (the weapon button is hidden while the panel is open).
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "BitBtn28");
    EXPECT_EQ(walk(Qt::Key_Left, 3), (std::vector<std::string>{"BitBtn23", "Panel1", "BitBtn25"}));
    press(Qt::Key_Right);
    press(Qt::Key_Return);  // on the panel: nothing
    press(Qt::Key_Space);
    EXPECT_EQ(handlerLog().calls, (Calls{"BitBtn1Click", "BitBtn24Click", "BitBtn3Click"}));
}

TEST_F(Keyboard, EscapeAndOtherKeysDoNothingWhereverTheFocusIs)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    } keys[] = {
        {Qt::Key_Escape, {}},
        {Qt::Key_A, {}},
        {Qt::Key_F1, {}},
        {Qt::Key_Tab, Qt::ControlModifier},
        {Qt::Key_Tab, Qt::AltModifier},
        {Qt::Key_Right, Qt::AltModifier},
        {Qt::Key_Return, Qt::AltModifier},
        {Qt::Key_Home, {}},
    };
    auto checkNothing = [&](const char* where) {
        for (const auto& k : keys) {
            const Snapshot before = snapshot();
            press(k.key, k.mods);
            EXPECT_EQ(snapshot(), before) << where << ", key " << k.key << " mods " << k.mods;
        }
    };
    checkNothing("on BitBtn1");
    widget("BitBtn28")->setFocus();
    checkNothing("on the about button");
    scene->show(id("Panel1"));
    scene->show(id("RadioButton1"));
    widget("RadioButton1")->setFocus();
    checkNothing("on an unchecked radio button");
    window->setFocus();
    checkNothing("with no control focused");
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    EXPECT_TRUE(handlerLog().calls.empty());
}

TEST_F(Keyboard, AMousePressMovesTheFocusWithoutClicking)
{
    scene->show(id("Arvenel"));
    scene->hide(id("BitBtn1"));
    widget("BitBtn28")->setFocus();
    QTest::mouseClick(widget("BitBtn27"), Qt::LeftButton);  // weapon view
    ASSERT_TRUE(visible("RadioButton3"));

    QTest::mousePress(widget("RadioButton3"), Qt::LeftButton);
    EXPECT_EQ(focused(), "RadioButton3");
    EXPECT_FALSE(checked("RadioButton3"));
    EXPECT_TRUE(visible("Image34"));
    // Released outside the button: no click at all.
    QTest::mouseRelease(widget("RadioButton3"), Qt::LeftButton, {}, QPoint(-30, -30));
    EXPECT_FALSE(checked("RadioButton3"));
    EXPECT_EQ(handlerLog().calls, Calls{"BitBtn27Click"});

    // The same for a bitmap button.
    QTest::mousePress(widget("BitBtn25"), Qt::LeftButton);
    EXPECT_EQ(focused(), "BitBtn25");
    QTest::mouseRelease(widget("BitBtn25"), Qt::LeftButton, {}, QPoint(-30, -30));
    EXPECT_EQ(handlerLog().calls, Calls{"BitBtn27Click"});

    // A press and release on the radio checks it; it is then a tab stop.
    QTest::mouseClick(widget("RadioButton3"), Qt::LeftButton);
    EXPECT_TRUE(checked("RadioButton3"));
    EXPECT_TRUE(visible("Arvenel2"));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "RadioButton3");
}

TEST_F(Keyboard, ActivationWithNoControlFocusedGoesToTheFirstTabStop)
{
    press(Qt::Key_Return);  // BitBtn1 hides itself
    ASSERT_EQ(focused(), "none");
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(focused(), "none");
    activate();
    EXPECT_EQ(focused(), "BitBtn2");

    // A focused control keeps the focus across activations.
    press(Qt::Key_Tab);
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    activate();
    EXPECT_EQ(focused(), "BitBtn3");
}

TEST_F(Keyboard, HidingThePanelAroundTheFocusLeavesNoControlFocused)
{
    scene->show(id("Panel1"));
    widget("BitBtn26")->setFocus();
    ASSERT_EQ(focused(), "BitBtn26");
    scene->hide(id("Panel1"));
    EXPECT_EQ(focused(), "none");
    EXPECT_EQ(QApplication::focusWidget(), window.get()) << "the window keeps the keyboard";
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "BitBtn1");
}

// The program as it starts: the focus on BitBtn1 once the window is active,
// and Enter clicks it.
TEST_F(AppFixture, KeyboardWorksTheProgramFromTheStart)
{
    std::string focusAtStart;
    const int code = run([&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        focusAtStart = QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        scene->close();
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(focusAtStart, "BitBtn1");
    EXPECT_EQ(handlerLog().calls, Calls{"BitBtn1Click"});
}

}  // namespace
}  // namespace vm::testkit
