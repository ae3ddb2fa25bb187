// The scene through Qt's accessibility layer, headless: the tree of the
// window and the panel, the roles and states of pictures, radio buttons and
// the panel, and names read afresh after every change. Events reach a
// screen reader only through a platform bridge, which the headless platform
// has not: tests/a11y/screen_reader_view.py checks them on a real AT-SPI bus.

#include <QAccessible>

#include <string>
#include <vector>

#include "keyboard_fixture.h"
#include "scene/scene_accessibility.h"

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

class SceneAccessibilityTest : public KeyboardFixture {
protected:
    void SetUp() override
    {
        KeyboardFixture::SetUp();
        // The headless platform makes Qt's own interfaces while the fixture
        // shows the window, where a desktop without a screen reader makes
        // none; start from none, as the program does.
        std::vector<QObject*> made{window.get()};
        for (scene::ControlId id = 0; id < scene::kControlCount; ++id)
            if (scene->widget(id))
                made.push_back(scene->widget(id));
        for (QObject* o : made)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(o)));
        view = std::make_unique<scene::SceneAccessibility>(*scene, describe);
    }
    void TearDown() override
    {
        view.reset();
        KeyboardFixture::TearDown();
    }

    QAccessibleInterface* iface(QObject* o) const { return QAccessible::queryAccessibleInterface(o); }
    // The child of `parent` named `name`, or null.
    QAccessibleInterface* child(QAccessibleInterface* parent, const QString& name) const
    {
        for (int i = 0; i < parent->childCount(); ++i)
            if (QAccessibleInterface* c = parent->child(i); c && c->text(QAccessible::Name) == name)
                return c;
        return nullptr;
    }

    std::unique_ptr<scene::SceneAccessibility> view;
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
    // 4 poems, 16 weapon pictures, the weapon hint, 4 radios, the return button.
    EXPECT_EQ(panel->childCount(), 4 + 16 + 1 + 4 + 1);
    EXPECT_EQ(panel->indexOfChild(child(panel, QStringLiteral("BitBtn26"))), panel->childCount() - 1);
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

}  // namespace
}  // namespace vm::testkit
