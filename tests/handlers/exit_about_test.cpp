// The exit question and the about box, answered every way the user can.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_scene.h"

namespace vm::testing {
namespace {

// A scene with a character selected and the weapon view open at a slot, so
// that "nothing changed" covers the selection and the panel.
FakeScene busyScene()
{
    FakeScene scene;
    scene.click("BitBtn12");
    scene.click("BitBtn27");
    scene.click("RadioButton3");
    scene.clearLog();
    return scene;
}

TEST(ExitButton, OnlyYesClosesAndNothingElseChanges)
{
    const std::vector<std::pair<MessageAnswer, int>> answers = {
        {MessageAnswer::Yes, 1}, {MessageAnswer::No, 0}, {MessageAnswer::Cancelled, 0}, {MessageAnswer::Ok, 0}};
    for (const auto& [answer, closes] : answers) {
        SCOPED_TRACE(static_cast<int>(answer));
        FakeScene scene = busyScene();
        const auto flags = scene.flags();
        const auto checked = scene.checkedFlags();
        scene.scriptNextBox(answer);
        scene.click("BitBtn23");
        ASSERT_EQ(scene.boxes().size(), 1u);
        EXPECT_EQ(scene.boxes()[0].text, u"谢谢您的使用！  您确定要退出吗？") << utf8(scene.boxes()[0].text);
        EXPECT_EQ(scene.boxes()[0].caption, u"退出确认");
        EXPECT_EQ(scene.boxes()[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(scene.closeRequests(), closes);
        EXPECT_EQ(scene.flags(), flags);
        EXPECT_EQ(scene.checkedFlags(), checked);
        if (closes) {
            EXPECT_EQ(scene.describedEvents().back(), "close") << "close is the handler's last step";
        }
    }
}

// The question has no owner: a click on the main window runs at once, and the
// answer given afterwards still decides.
TEST(ExitButton, TheWindowStaysUsableWhileTheQuestionIsOpen)
{
    FakeScene scene;
    scene.scriptNextBox(MessageAnswer::Yes, [](FakeScene& s) { s.click("BitBtn5"); });
    scene.click("BitBtn23");
    EXPECT_TRUE(scene.flag("Salvek"));
    EXPECT_EQ(scene.closeRequests(), 1);

    // A nested exit question answered Yes, the outer one No: one close request.
    FakeScene nested;
    nested.scriptNextBox(MessageAnswer::No, [](FakeScene& s) { s.click("BitBtn23"); });
    nested.scriptNextBox(MessageAnswer::Yes);
    nested.click("BitBtn23");
    EXPECT_EQ(nested.boxes().size(), 2u);
    EXPECT_EQ(nested.closeRequests(), 1);
}

TEST(AboutButton, ShowsTheFourteenLinesAndChangesNothing)
{
    const std::u16string expected =
        u"本物供Vellmoor迷们收藏使用，完全绿色，不含任何插件及恶意程序！\r\n"
        u"熬夜制作，只为表达对国产游戏的支持。\r\n"
        u"有任何BUG请PM我，谢谢！\r\n"
        u"\r\n"
        u"免责申明：本软件内的关于游戏的图，诗，个性资料，取自《Vellmoor五》官网，\r\n"
        u"本人对图片做了简单的加工。\r\n"
        u"\r\n"
        u"\r\n"
        u"\r\n"
        u"\r\n"
        u"\r\n"
        u"By  Orrinvale (qorvex)\r\n"
        u"\r\n"
        u"2011.7.7";
    for (MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancelled}) {
        FakeScene scene = busyScene();
        const auto flags = scene.flags();
        scene.scriptNextBox(answer);
        scene.click("BitBtn28");
        ASSERT_EQ(scene.boxes().size(), 1u);
        EXPECT_EQ(scene.boxes()[0].text, expected) << utf8(scene.boxes()[0].text);
        EXPECT_EQ(scene.boxes()[0].caption, u"作者记");
        EXPECT_EQ(scene.boxes()[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(scene.flags(), flags);
        EXPECT_EQ(scene.closeRequests(), 0);
    }
}

}  // namespace
}  // namespace vm::testing
