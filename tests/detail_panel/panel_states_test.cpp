// The detail panel's state machine, driven by the user's clicks: from every
// state, every event, for every protagonist, the resulting state (read back
// from the flags by the test's own model of the four views).

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "tests/support/fake_scene.h"
#include "tests/support/panel_model.h"

namespace vm::testing {
namespace {

const std::vector<std::string> kProtagonistButtons = {"BitBtn1", "BitBtn13", "BitBtn12", "BitBtn11"};

// The events, as the control the user clicks.
const std::vector<std::string> kEvents = {"BitBtn24",     "BitBtn27",     "RadioButton1", "RadioButton2",
                                          "RadioButton3", "RadioButton4", "BitBtn26"};

// Where the panel starts: closed, poem view, weapon view with no slot or
// with slot 1..4.
enum class From { Closed, Poem, Weapon, Slot1, Slot2, Slot3, Slot4 };

// What an event leads to; Unreachable means the user cannot click it there
// (the control is hidden or on the hidden panel).
enum class To { Unreachable, Closed, Poem, Weapon, Slot1, Slot2, Slot3, Slot4 };

struct Row {
    From from;
    std::string name;
    // Per event, in kEvents order: poem, weapon, radio 1..4, return.
    std::vector<To> to;
};

using enum To;
const std::vector<Row> kTransitions = {
    {From::Closed, "closed", {Poem, Weapon, Unreachable, Unreachable, Unreachable, Unreachable, Unreachable}},
    {From::Poem, "poem view", {Unreachable, Unreachable, Unreachable, Unreachable, Unreachable, Unreachable, Closed}},
    {From::Weapon, "weapon view", {Unreachable, Unreachable, Slot4, Slot3, Slot2, Slot1, Closed}},
    {From::Slot1, "slot 1", {Unreachable, Unreachable, Slot4, Slot3, Slot2, Slot1, Closed}},
    {From::Slot2, "slot 2", {Unreachable, Unreachable, Slot4, Slot3, Slot2, Slot1, Closed}},
    {From::Slot3, "slot 3", {Unreachable, Unreachable, Slot4, Slot3, Slot2, Slot1, Closed}},
    {From::Slot4, "slot 4", {Unreachable, Unreachable, Slot4, Slot3, Slot2, Slot1, Closed}},
};

void enter(FakeScene& scene, From from)
{
    switch (from) {
    case From::Closed: return;
    // clang-format off
    case From::Poem: scene.click("BitBtn24"); return;
    case From::Weapon: scene.click("BitBtn27"); return;
    case From::Slot1: scene.click("BitBtn27"); scene.click("RadioButton4"); return;
    case From::Slot2: scene.click("BitBtn27"); scene.click("RadioButton3"); return;
    case From::Slot3: scene.click("BitBtn27"); scene.click("RadioButton2"); return;
    case From::Slot4: scene.click("BitBtn27"); scene.click("RadioButton1"); return;
        // clang-format on
    }
}

PanelState expected(To to, const std::string& p)
{
    switch (to) {
    case Poem: return poemView(p);
    case Weapon: return weaponView(p);
    case Slot1: return weaponView(p, 1, p);
    case Slot2: return weaponView(p, 2, p);
    case Slot3: return weaponView(p, 3, p);
    case Slot4: return weaponView(p, 4, p);
    default: return closedPanel();
    }
}

PanelState panelOf(const FakeScene& scene)
{
    auto state = readPanel(scene);
    if (auto* error = std::get_if<std::string>(&state)) {
        ADD_FAILURE() << "flags match no panel state: " << *error;
        return {};
    }
    return std::get<PanelState>(state);
}

// Outside the panel's own controls and the two buttons that open it, the
// panel's handlers change nothing: not the selection, not the frame.
std::vector<std::string> outsideChanges(const std::vector<bool>& before, const FakeScene& scene)
{
    std::vector<std::string> out;
    for (int id = 0; id < design::kControlCount; ++id) {
        const auto& c = design::kDesign[id];
        const bool panelPart =
            c.parent != design::kWindow || c.name == "Panel1" || c.name == "BitBtn24" || c.name == "BitBtn27";
        if (!panelPart && scene.flag(id) != before[id])
            out.push_back(std::string(c.name));
    }
    return out;
}

TEST(PanelStates, EveryEventFromEveryStateForEveryProtagonist)
{
    for (std::size_t p = 0; p < kProtagonists.size(); ++p) {
        for (const Row& row : kTransitions) {
            for (std::size_t e = 0; e < kEvents.size(); ++e) {
                SCOPED_TRACE(kProtagonists[p] + ", " + row.name + ", click " + kEvents[e]);
                FakeScene scene;
                scene.click(kProtagonistButtons[p]);
                enter(scene, row.from);
                const auto before = scene.flags();
                const auto checkedBefore = scene.checkedFlags();
                const PanelState stateBefore = panelOf(scene);

                if (row.to[e] == Unreachable) {
                    EXPECT_FALSE(scene.onScreen(design::findControl(kEvents[e])));
                    continue;
                }
                scene.clearLog();
                scene.click(kEvents[e]);
                EXPECT_EQ(panelOf(scene), expected(row.to[e], kProtagonists[p]));
                EXPECT_TRUE(scene.boxes().empty());
                EXPECT_EQ(outsideChanges(before, scene), std::vector<std::string>{});
                if (panelOf(scene) == stateBefore) {
                    // Re-checking the checked radio button runs nothing at all.
                    EXPECT_EQ(scene.flags(), before);
                    EXPECT_EQ(scene.checkedFlags(), checkedBefore);
                    EXPECT_EQ(scene.describedEvents(), std::vector<std::string>{"check " + kEvents[e]});
                }
            }
        }
    }
}

// Without a protagonist the two opening buttons tell the user so and the
// panel stays closed with both buttons in place.
TEST(PanelStates, OpeningWithoutAProtagonistShowsItsMessageAndStaysClosed)
{
    struct Case {
        std::string selection;  // a button, or empty for nothing selected
        std::string opener;
        std::u16string text, caption;
    };
    const std::u16string poemText = u"请点击主角头像，官方发布的主题诗仅限四位主角";
    const std::u16string poemCaption = u"抱歉，主题诗查找不到";
    const std::u16string weaponText = u"请点击主角头像，官方发布的武器设定图仅限四位主角";
    const std::u16string weaponCaption = u"抱歉，武器设定图查找不到";
    const std::vector<Case> cases = {
        {"", "BitBtn24", poemText, poemCaption},
        {"BitBtn5", "BitBtn24", poemText, poemCaption},
        {"BitBtn22", "BitBtn24", poemText, poemCaption},
        {"", "BitBtn27", weaponText, weaponCaption},
        {"BitBtn5", "BitBtn27", weaponText, weaponCaption},
        {"BitBtn8", "BitBtn27", weaponText, weaponCaption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener + (c.selection.empty() ? " with nothing selected" : " after " + c.selection));
        FakeScene scene;
        if (!c.selection.empty())
            scene.click(c.selection);
        const auto before = scene.flags();
        scene.click(c.opener);
        ASSERT_EQ(scene.boxes().size(), 1u);
        EXPECT_EQ(scene.boxes()[0].text, c.text) << utf8(scene.boxes()[0].text);
        EXPECT_EQ(scene.boxes()[0].caption, c.caption) << utf8(scene.boxes()[0].caption);
        EXPECT_EQ(scene.boxes()[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(panelOf(scene), closedPanel());
        EXPECT_EQ(outsideChanges(before, scene), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace vm::testing
