// The scene through Qt's accessibility layer, headless: the tree of the
// window and the panel, the roles and states of pictures, radio buttons and
// the panel, and names read afresh after every change. Events reach a
// screen reader only through a platform bridge, which the headless platform
// has not: tests/a11y/screen_reader_view.py checks them on a real AT-SPI bus.

#include <QAccessible>
#include <QStringList>

#include <string>
#include <vector>

#include "screen_reader_fixture.h"

namespace vm::testkit {
namespace {

// Names each control after itself; the panel says whether a poem shows, so
// a change of view must reach the name.
scene::AccessibleText describe(scene::ControlId id, const scene::Scene& s)
{
    if (id == scene::kWindow)
        return {};
    const auto& d = scene::kDesign[id];
    QString name = QString::fromUtf8(d.name.data(), static_cast<qsizetype>(d.name.size()));
    if (d.kind == scene::Kind::Panel)
        name = s.isVisible(scene::controlId("Arvenel主题诗")) ? QStringLiteral("poem") : QStringLiteral("other");
    return {name, QStringLiteral("about ") + name};
}

class SceneAccessibilityTest : public ScreenReaderFixture {
protected:
    void SetUp() override
    {
        ScreenReaderFixture::SetUp();
        watch(describe);
    }

    // The child of `parent` named `name`, or null.
    QAccessibleInterface* child(QAccessibleInterface* parent, const QString& name) const
    {
        for (int i = 0; i < parent->childCount(); ++i)
            if (QAccessibleInterface* c = parent->child(i); c && c->text(QAccessible::Name) == name)
                return c;
        return nullptr;
    }
};

TEST_F(SceneAccessibilityTest, TheWindowsChildrenAreItsControlsAndContentPictures)
{
    QAccessibleInterface* win = iface(window.get());
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->role(), QAccessible::Window);
    // 22 portraits and the portrait hint, the 27 buttons not on the panel,
    // and the panel; the frame and underlays are decoration.
    EXPECT_EQ(win->childCount(), 23 + 27 + 1);
    for (int i = 0; i < win->childCount(); ++i) {
        QAccessibleInterface* c = win->child(i);
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(win->indexOfChild(c), i);
        EXPECT_EQ(c->parent()->object(), window.get());
    }
    QAccessibleInterface* panel = child(win, QStringLiteral("other"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->role(), QAccessible::Grouping);
    // 4 poems, 16 weapon pictures, the weapon hint, the radio buttons' group,
    // the return button.
    EXPECT_EQ(panel->childCount(), 4 + 16 + 1 + 1 + 1);
    EXPECT_EQ(panel->indexOfChild(child(panel, QStringLiteral("BitBtn26"))), panel->childCount() - 1);
    // The group holds the four radio buttons top to bottom, and only them.
    QAccessibleInterface* group = iface(widget("RadioButton1"))->parent();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->parent()->object(), &scene->panel());
    EXPECT_GE(panel->indexOfChild(group), 0);
    std::vector<QObject*> radios;
    for (int i = 0; i < group->childCount(); ++i) {
        radios.push_back(group->child(i)->object());
        EXPECT_EQ(group->indexOfChild(group->child(i)), i);
    }
    EXPECT_EQ(radios, (std::vector<QObject*>{widget("RadioButton4"), widget("RadioButton3"), widget("RadioButton2"),
                                             widget("RadioButton1")}));
}

TEST_F(SceneAccessibilityTest, PicturesAreImagesShowingOnlyOnScreen)
{
    QAccessibleInterface* win = iface(window.get());
    QAccessibleInterface* portrait = child(win, QStringLiteral("Belisse"));
    QAccessibleInterface* hint = child(win, QStringLiteral("Image29"));
    ASSERT_TRUE(portrait && hint);
    EXPECT_EQ(portrait->role(), QAccessible::Graphic);
    EXPECT_EQ(portrait->text(QAccessible::Description), QStringLiteral("about Belisse"));
    EXPECT_TRUE(portrait->state().invisible);
    EXPECT_FALSE(hint->state().invisible);
    EXPECT_EQ(portrait->rect(), QRect(window->mapToGlobal(QPoint(488, 199)), QSize(497, 370)));
    ASSERT_NE(portrait->imageInterface(), nullptr);
    EXPECT_EQ(portrait->imageInterface()->imageDescription(), QStringLiteral("about Belisse"));

    QTest::mouseClick(widget("BitBtn12"), Qt::LeftButton);  // selects Belisse
    EXPECT_FALSE(portrait->state().invisible);
    EXPECT_TRUE(iface(widget("BitBtn12"))->state().invisible);

    // A picture on the closed panel is not showing even with its flag set;
    // opening the panel shows it, and names the panel for its view.
    scene->show(id("Arvenel主题诗"));
    QAccessibleInterface* poem = child(child(win, QStringLiteral("poem")), QStringLiteral("Arvenel主题诗"));
    ASSERT_NE(poem, nullptr);
    EXPECT_TRUE(poem->state().invisible);
    scene->show(id("Panel1"));
    EXPECT_FALSE(poem->state().invisible);
    EXPECT_EQ(poem->parent()->text(QAccessible::Name), QStringLiteral("poem"));
    scene->hide(id("Arvenel主题诗"));
    EXPECT_EQ(poem->parent()->text(QAccessible::Name), QStringLiteral("other"));
}

TEST_F(SceneAccessibilityTest, RadioButtonsAreRadioButtonsWithTheirCheckedState)
{
    scene->show(id("Panel1"));
    scene->show(id("RadioButton3"));
    QAccessibleInterface* radio = iface(widget("RadioButton3"));
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->role(), QAccessible::RadioButton);
    EXPECT_EQ(radio->text(QAccessible::Name), QStringLiteral("RadioButton3"));
    EXPECT_TRUE(radio->state().checkable);
    EXPECT_FALSE(radio->state().checked);
    // Checking it by the screen reader's action runs the scene's rule.
    radio->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return checked("RadioButton3"); }));
    EXPECT_TRUE(radio->state().checked);
    EXPECT_EQ(handlerLog().calls, std::vector<std::string>{"RadioButton3Click"});
}

TEST_F(SceneAccessibilityTest, ButtonsCarryTheDescribersNamesAndTheirFocus)
{
    QAccessibleInterface* button = iface(widget("BitBtn2"));
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("BitBtn2"));
    EXPECT_EQ(button->text(QAccessible::Description), QStringLiteral("about BitBtn2"));
    press(Qt::Key_Tab);
    EXPECT_TRUE(button->state().focused);
    // The screen reader's press is a click.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(handlerLog().calls.empty()) << "not inside the reader's request";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !handlerLog().calls.empty(); }));
    EXPECT_EQ(handlerLog().calls, std::vector<std::string>{"BitBtn2Click"});
}

TEST_F(SceneAccessibilityTest, OutlivedByItsWindowItLeavesNoInterfaceReadingTheScene)
{
    QAccessibleInterface* win = iface(window.get());
    ASSERT_EQ(win->role(), QAccessible::Window);
    view.reset();
    QAccessibleInterface* plain = iface(window.get());
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->childCount(), 23 + 27 + 1) << "Qt's own interface again";
    scene->show(id("Belisse"));  // no observer left to call
}

TEST_F(SceneAccessibilityTest, APictureHiddenWholeBeneathAnOpaqueOneIsNotShowing)
{
    QAccessibleInterface* win = iface(window.get());
    QAccessibleInterface* hint = child(win, QStringLiteral("Image29"));
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->state().invisible);
    // Belisse's portrait is drawn above the portrait hint and hides all of it.
    QTest::mouseClick(widget("BitBtn12"), Qt::LeftButton);
    EXPECT_TRUE(hint->state().invisible);
    EXPECT_TRUE(visible("Image29")) << "its own flag stays set";
    scene->hide(id("Belisse"));
    EXPECT_FALSE(hint->state().invisible);
}

QString nameOf(scene::ControlId id)
{
    const std::string_view n = scene::kDesign[id].name;
    return QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
}

class ActionOutcomeTest : public SceneAccessibilityTest {
protected:
    void SetUp() override
    {
        SceneAccessibilityTest::SetUp();
        watch(describe, [this](const scene::Outcome& o, const scene::Scene&) {
            outcomes.push_back(o);
            QStringList words;
            for (scene::ControlId id : o.shown)
                words << QStringLiteral("+") + nameOf(id);
            for (scene::ControlId id : o.hidden)
                words << QStringLiteral("-") + nameOf(id);
            return words.join(u' ');
        });
    }

    std::vector<scene::Outcome> outcomes;
};

TEST_F(ActionOutcomeTest, AnActionIsSaidOnceAfterItsHandlersWhateverTheFocusDoes)
{
    EXPECT_EQ(notice(), nullptr) << "no notification before anything was said";
    press(Qt::Key_Return);  // Arvenel's button, focused at start: it hides itself
    ASSERT_TRUE(QTest::qWaitFor([&] { return !outcomes.empty(); }));
    QTest::qWait(20);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(focused(), "none");
    // The other buttons were shown already: only the portrait and the button changed.
    EXPECT_EQ(outcomes[0].shown, std::vector<scene::ControlId>{id("Arvenel")});
    EXPECT_EQ(outcomes[0].hidden, std::vector<scene::ControlId>{id("BitBtn1")});
    EXPECT_EQ(said(), QStringLiteral("+Arvenel -BitBtn1"));
    if (scene::canAnnounce()) {
        EXPECT_EQ(announced().size(), 1) << "said once";
        EXPECT_EQ(notice(), nullptr) << "announced, not shown as a notification";
    } else {
        ASSERT_NE(notice(), nullptr);
        EXPECT_TRUE(notice()->text(QAccessible::Name).isEmpty()) << "said once, by its words";
        EXPECT_EQ(notice()->child(0)->parent()->object(), notice()->object());
        EXPECT_EQ(notice()->indexOfChild(notice()->child(0)), 0);
        EXPECT_EQ(notice()->parent()->object(), window.get());
        EXPECT_EQ(iface(window.get())->indexOfChild(notice()), iface(window.get())->childCount() - 1);
    }

    // A change undone within the same action says nothing.
    outcomes.clear();
    scene->show(id("Mirel"));
    scene->hide(id("Mirel"));
    QTest::qWait(20);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(said(), QStringLiteral("+Arvenel -BitBtn1")) << "the last words stay";
}

}  // namespace
}  // namespace vm::testkit
