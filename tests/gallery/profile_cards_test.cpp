// The profile button as the user meets it: which box each selection gives,
// texts compared code unit by code unit, and selections made while one of
// its boxes is open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/cast.h"
#include "tests/support/fake_scene.h"

namespace vm::testing {
namespace {

const std::u16string kNoticeCaption = u"抱歉，人设个性资料查找不到";
const std::u16string kNoticeText = u"请点击配角头像，官方发布的人设人性资料仅限配角";

// The button that selects the character called `name`.
std::string buttonOf(std::string_view name)
{
    for (const design::CastMember& c : design::kCast)
        if (c.name == name)
            return std::string(design::kDesign[c.button].name);
    ADD_FAILURE() << "no character " << name;
    return {};
}

struct CardCase {
    std::string character;  // empty: nothing selected
    std::u16string caption;
    std::u16string text;
};

const std::vector<CardCase> kCards = {
    {"Mirel", u"Mirel档案",
     u"性别：女\r\n"
     u"年龄：不明\r\n"
     u"好友：不明\r\n"
     u"种族：人\r\n"
     u"身份：不明\r\n"
     u"性格：不明\r\n"
     u"喜好：自然、动物"},
    {"Pellin", u"Pellin档案",
     u"性别：女\r\n"
     u"年龄：不明\r\n"
     u"好友：不明\r\n"
     u"种族：不明\r\n"
     u"身份：不明\r\n"
     u"性格：善良、单纯\r\n"
     u"喜好：自然、人"},
    {"Odrec", u"Odrec档案",
     u"性别：男\r\n"
     u"年龄：不明\r\n"
     u"好友：不明\r\n"
     u"种族：人\r\n"
     u"身份：Kaldreth之一\r\n"
     u"性格：随性\r\n"
     u"喜好：喝酒、云游"},
    {"Grimmard", u"Grimmard档案",
     u"性别：男\r\n"
     u"年龄：不明\r\n"
     u"好友：主上、旧识\r\n"
     u"种族：人\r\n"
     u"身份：不明\r\n"
     u"性格：忠心耿耿\r\n"
     u"喜好：为主上尽力效命"},
    {"Salvek", u"Salvek档案",
     u"性别：男\r\n"
     u"年龄：40\r\n"
     u"好友：Odrec\r\n"
     u"种族：人\r\n"
     u"身份：Kaldreth之一\r\n"
     u"性格：豪放不羁\r\n"
     u"喜好：和Odrec喝酒"},
    {"Brennic", u"Brennic档案",
     u"性别：男\r\n"
     u"年龄：不明\r\n"
     u"好友：不明\r\n"
     u"种族：人\r\n"
     u"身份：Kaldreth之一\r\n"
     u"性格：处事沉稳\r\n"
     u"喜好：不明"},
    {"Morlane", u"Morlane档案",
     u"性别：男\r\n"
     u"年龄：不明\r\n"
     u"好友：Halcombe\r\n"
     u"种族：人\r\n"
     u"身份：Kaldreth之一\r\n"
     u"性格：沉稳\r\n"
     u"喜好：对弈、静思"},
    {"Liselle", u"Liselle档案",
     u"性别：女\r\n"
     u"年龄：24\r\n"
     u"好友：丈夫、儿子\r\n"
     u"种族：人\r\n"
     u"身份：出生世家\r\n"
     u"性格：内柔外刚\r\n"
     u"喜好：自然、动物"},
    {"Vorcath", u"Vorcath档案", u"档案暂缺"},
    {"Carissel", u"Carissel档案",
     u"性别：女\r\n"
     u"年龄：不明\r\n"
     u"好友：不明\r\n"
     u"种族：人\r\n"
     u"身份：Kaldreth之一\r\n"
     u"性格：淡然\r\n"
     u"喜好：雅乐"},
    {"Drusk", u"Drusk档案", u"档案暂缺"},
    {"Nymbra", u"Nymbra档案",
     u"性别：女\r\n"
     u"年龄：不明\r\n"
     u"好友：旧识\r\n"
     u"种族：人\r\n"
     u"身份：不明\r\n"
     u"性格：爱恨分明、执着\r\n"
     u"喜好：养蛊"},
    {"Fennick", u"Fennick档案",
     u"性别：女\r\n"
     u"年龄：不明\r\n"
     u"好友：Kaldreth\r\n"
     u"种族：人\r\n"
     u"身份：Kaldreth之一\r\n"
     u"性格：寡言\r\n"
     u"喜好：医药"},
    {"Evrard", u"Evrard档案", u"档案暂缺"},
    {"Halcombe", u"Halcombe档案",
     u"性别：男\r\n"
     u"年龄：不明\r\n"
     u"好友：Morlane\r\n"
     u"种族：人\r\n"
     u"身份：Kaldreth之一\r\n"
     u"性格：睿智\r\n"
     u"喜好：参阅典籍"},
    {"Roderan", u"Roderan档案",
     u"性别：男\r\n"
     u"年龄：42\r\n"
     u"好友：不明\r\n"
     u"种族：人\r\n"
     u"身份：不明\r\n"
     u"性格：威严\r\n"
     u"喜好：不明"},
    {"Tessaly", u"Tessaly档案",
     u"性别：女\r\n"
     u"年龄：22\r\n"
     u"好友：不明\r\n"
     u"种族：人\r\n"
     u"身份：Varrow世家\r\n"
     u"性格：冷淡、严肃\r\n"
     u"喜好：不明"},
    {"Quenna", u"Quenna档案",
     u"性别：女\r\n"
     u"年龄：21\r\n"
     u"好友：不明\r\n"
     u"种族：人\r\n"
     u"身份：不明\r\n"
     u"性格：坚毅、执着\r\n"
     u"喜好：剑"},
    {"Arvenel", kNoticeCaption, kNoticeText},
    {"Ashvane", kNoticeCaption, kNoticeText},
    {"Belisse", kNoticeCaption, kNoticeText},
    {"Zephrine", kNoticeCaption, kNoticeText},
    {"", kNoticeCaption, kNoticeText},
};

TEST(ProfileCards, EachSelectionGivesExactlyItsBox)
{
    for (const CardCase& c : kCards) {
        SCOPED_TRACE(c.character.empty() ? std::string("nothing selected") : c.character);
        FakeScene scene;
        if (!c.character.empty())
            scene.click(buttonOf(c.character));
        const auto flagsBefore = scene.flags();
        scene.clearLog();
        scene.click("BitBtn25");
        ASSERT_EQ(scene.boxes().size(), 1u);
        EXPECT_EQ(scene.boxes()[0].caption, c.caption) << utf8(scene.boxes()[0].caption);
        EXPECT_EQ(scene.boxes()[0].text, c.text) << utf8(scene.boxes()[0].text);
        EXPECT_EQ(scene.boxes()[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(scene.flags(), flagsBefore);
        EXPECT_EQ(scene.requests(), std::vector<std::string>{});
    }
}

// Step 1 looks for a supporting character in its own order and stops at the
// first one found; step 2 always reads every row, in roster order.
TEST(ProfileCards, ReadsTheNoticeOrderThenEveryRowInRosterOrder)
{
    const std::vector<std::string> noticeOrder = {"Pellin",  "Mirel",    "Odrec",    "Grimmard", "Salvek", "Brennic",
                                                  "Morlane", "Liselle",  "Carissel", "Drusk",    "Nymbra", "Fennick",
                                                  "Evrard",  "Halcombe", "Roderan",  "Tessaly",  "Quenna", "Vorcath"};
    const std::vector<std::string> roster = {"Mirel",   "Pellin",  "Odrec",    "Grimmard", "Salvek",  "Brennic",
                                             "Morlane", "Liselle", "Vorcath",  "Carissel", "Drusk",   "Nymbra",
                                             "Fennick", "Evrard",  "Halcombe", "Roderan",  "Tessaly", "Quenna"};

    FakeScene scene;
    scene.click("BitBtn5");  // Salvek
    scene.clearLog();
    scene.click("BitBtn25");
    std::vector<std::string> expected = {"run BitBtn25"};
    for (const std::string& n : noticeOrder) {
        expected.push_back("read " + n);
        if (n == "Salvek")
            break;
    }
    for (const std::string& n : roster) {
        expected.push_back("read " + n);
        if (n == "Salvek")
            expected.push_back("box Salvek档案");
    }
    EXPECT_EQ(scene.describedEvents(), expected);
}

// Captions of the boxes the last click produced, outer and nested alike.
std::vector<std::string> captions(const FakeScene& scene)
{
    std::vector<std::string> out;
    for (const BoxCall& b : scene.boxes())
        out.push_back(utf8(b.caption));
    return out;
}

struct NestedCase {
    std::string name;
    std::string before;                          // selected before the click, or empty
    std::vector<std::string> whileFirstBoxOpen;  // clicks while the first box is open
    std::vector<std::string> expectedCaptions;
};

// A click made while a box is open runs at once; the rows still ahead are
// read afterwards and see the new selection.
TEST(ProfileCards, SelectionsMadeWhileABoxIsOpenCountForTheRowsAhead)
{
    const std::vector<NestedCase> cases = {
        {"notice then a supporting character", "", {"BitBtn5"}, {"抱歉，人设个性资料查找不到", "Salvek档案"}},
        {"notice over a protagonist then Mirel", "BitBtn1", {"BitBtn6"}, {"抱歉，人设个性资料查找不到", "Mirel档案"}},
        {"notice then a protagonist", "", {"BitBtn13"}, {"抱歉，人设个性资料查找不到"}},
        {"Salvek then Halcombe, later in the roster", "BitBtn5", {"BitBtn10"}, {"Salvek档案", "Halcombe档案"}},
        {"Salvek then Mirel, earlier in the roster", "BitBtn5", {"BitBtn6"}, {"Salvek档案"}},
        {"Mirel then Quenna, last in the roster", "BitBtn6", {"BitBtn8"}, {"Mirel档案", "Quenna档案"}},
        {"Salvek then Halcombe then Salvek", "BitBtn5", {"BitBtn10", "BitBtn5"}, {"Salvek档案"}},
    };
    for (const NestedCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeScene scene;
        if (!c.before.empty())
            scene.click(c.before);
        scene.clearLog();
        scene.scriptNextBox(MessageAnswer::Ok, [&](FakeScene& s) {
            for (const std::string& click : c.whileFirstBoxOpen)
                s.click(click);
        });
        scene.click("BitBtn25");
        EXPECT_EQ(captions(scene), c.expectedCaptions);
        EXPECT_EQ(scene.openBoxes(), 0);
    }
}

// The profile button clicked inside its own box runs again, nested, and opens
// a box for the selection of that moment; the outer click then goes on.
TEST(ProfileCards, ClickedAgainInsideItsOwnBoxOpensAFurtherBox)
{
    FakeScene scene;
    scene.click("BitBtn5");  // Salvek
    scene.clearLog();
    int depthOfInnerBox = -1;
    scene.scriptNextBox(MessageAnswer::Ok, [](FakeScene& s) {
        s.click("BitBtn10");  // Halcombe
        s.click("BitBtn25");
    });
    scene.scriptNextBox(MessageAnswer::Ok, [&](FakeScene& s) { depthOfInnerBox = s.openBoxes(); });
    scene.click("BitBtn25");
    // Outer: Salvek's card; inner click: Halcombe's card; outer goes on and
    // reaches Halcombe's row, later than Salvek's: Halcombe's card again.
    EXPECT_EQ(captions(scene), (std::vector<std::string>{"Salvek档案", "Halcombe档案", "Halcombe档案"}));
    EXPECT_EQ(depthOfInnerBox, 2);
}

}  // namespace
}  // namespace vm::testing
