// What a screen reader hears from the program's own texts: the names meant
// for the ear, and what each action did, said through the window's
// notification after the program's own handlers have run.

#include <QAccessible>

#include <memory>
#include <string>
#include <vector>

#include "app/screen_reader_texts.h"
#include "screen_reader_fixture.h"

namespace vm::testkit {
namespace {

TEST(SpokenForm, DropsLayoutSpacesOnly)
{
    const struct {
        const char16_t* caption;
        const char16_t* said;
    } cases[] = {
        {u"《Vellmoor 五》    角色档案        By    Orrinvale  （qorvex）",
         u"《Vellmoor 五》 角色档案 By Orrinvale （qorvex）"},
        {u"作 者 记", u"作者记"},
        {u"作  者  记", u"作者记"},
        {u"  Arvenel 主题诗  ", u"Arvenel 主题诗"},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::spokenForm(QString::fromUtf16(c.caption)), QString::fromUtf16(c.said))
            << QString::fromUtf16(c.caption).toStdString();
}

class SpokenTextsTest : public ScreenReaderFixture {
protected:
    void SetUp() override
    {
        ScreenReaderFixture::SetUp();
        watch(app::describeControl, app::describeOutcome);
    }
};

TEST_F(SpokenTextsTest, TheWindowAndTheAboutButtonAreNamedForTheEar)
{
    EXPECT_EQ(iface(window.get())->text(QAccessible::Name),
              QStringLiteral("《Vellmoor 五》 角色档案 By Orrinvale （qorvex）"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("《Vellmoor 五》    角色档案        By    Orrinvale  （qorvex）"))
        << "the caption on screen keeps its spacing";
    EXPECT_EQ(iface(widget("BitBtn28"))->text(QAccessible::Name), QStringLiteral("作者记"));
}

// Setting the about button's caption while the scene is built makes Qt's own
// interface for it at once, listener or not; the view must take its place.
TEST_F(SpokenTextsTest, AnInterfaceMadeBeforeTheViewGivesWay)
{
    view.reset();
    ASSERT_EQ(iface(widget("BitBtn28"))->text(QAccessible::Name), QStringLiteral("作 者 记")) << "Qt's own";
    view = std::make_unique<scene::SceneAccessibility>(*scene, app::describeControl, app::describeOutcome);
    EXPECT_EQ(iface(widget("BitBtn28"))->text(QAccessible::Name), QStringLiteral("作者记"));
}

// One visit, by mouse and keyboard: what is said after each step.
TEST_F(SpokenTextsTest, EveryActionIsSaid)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        QString said;
    };
    const auto click = [this](const char* name) {
        return [this, name] { QTest::mouseClick(widget(name), Qt::LeftButton); };
    };
    const auto keys = [this](std::vector<Qt::Key> ks) {
        return [this, ks] {
            for (Qt::Key k : ks)
                press(k);
        };
    };
    const std::vector<Step> steps = {
        {"Return on Arvenel's button", keys({Qt::Key_Return}), QStringLiteral("Arvenel，霜剑游侠")},
        {"a click on Belisse's button", click("BitBtn12"), QStringLiteral("Belisse，流云仙子")},
        {"the poem view", click("BitBtn24"),
         QStringLiteral("Belisse 主题诗：流云轻扇月华明，青笛一声鸾鸟鸣，星铃摇落花间露，愿借春风渡众生")},
        {"the return button", click("BitBtn26"), QStringLiteral("Belisse 主题诗 已关闭")},
        {"the weapon view", click("BitBtn27"),
         QStringLiteral("Belisse 武器：请在上方选择武器名称，此处将显示武器设计图")},
        {"slot 2 by mouse", click("RadioButton3"),
         QStringLiteral("青鸾笛，Belisse · 兵器图谱 其二，笛长 二尺，笛孔，青鸾坠，细部")},
        // The click left the focus on slot 2; Down moves it to slot 1, Space checks it.
        {"slot 1 by keyboard", keys({Qt::Key_Down, Qt::Key_Space}),
         QStringLiteral("流云扇，Belisse · 兵器图谱 其一，扇长 一尺二寸，流云扇面，扇骨，细部")},
        {"Zephrine selected by keyboard beneath the open panel", nullptr, QStringLiteral("Zephrine，夜岚影刃")},
        {"the return button again", click("BitBtn26"), QStringLiteral("Belisse 武器 已关闭")},
    };
    for (const Step& step : steps) {
        if (step.act) {
            step.act();
        } else {
            // Tab until Zephrine's button (covered by the panel) has the focus.
            for (int i = 0; i < 40 && focused() != "BitBtn11"; ++i)
                press(Qt::Key_Tab);
            ASSERT_EQ(focused(), "BitBtn11");
            press(Qt::Key_Return);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return said() == step.said; }, 2000))
            << step.what << ": said " << said().toStdString();
    }
}

}  // namespace
}  // namespace vm::testkit
