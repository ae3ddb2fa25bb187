// The panel's handlers step by step, and the paths through the panel that
// the state table alone does not show: leftovers from an earlier opening,
// selections changed beneath the open panel or while a message is open.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/fake_scene.h"
#include "tests/support/panel_model.h"

namespace vm::testing {
namespace {

using Words = std::vector<std::string>;

const std::vector<std::string> kProtagonistButtons = {"BitBtn1", "BitBtn13", "BitBtn12", "BitBtn11"};

PanelState panelOf(const FakeScene& scene)
{
    auto state = readPanel(scene);
    if (auto* error = std::get_if<std::string>(&state)) {
        ADD_FAILURE() << "flags match no panel state: " << *error;
        return {};
    }
    return std::get<PanelState>(state);
}

Words allWeaponPictureHides()
{
    Words out;
    for (const WeaponNames& w : kWeaponNames)
        for (const std::string& p : w.pictures)
            out.push_back("hide " + p);
    return out;
}

TEST(PanelSequences, PoemButtonHidesTheWeaponFurnitureThenOpensTheSelectedPoem)
{
    FakeScene scene;
    scene.click("BitBtn12");  // Belisse
    scene.clearLog();
    scene.click("BitBtn24");
    EXPECT_EQ(scene.describedEvents(),
              (Words{"run BitBtn24", "hide Image34", "hide Image15", "hide RadioButton1", "hide RadioButton2",
                     "hide RadioButton3", "hide RadioButton4", "read Arvenel", "read Ashvane", "read Belisse",
                     "show Panel1", "hide BitBtn27", "hide BitBtn24", "show Belisse主题诗", "read Zephrine"}));
}

TEST(PanelSequences, WeaponButtonOpensTheSelectedProtagonistsLabels)
{
    FakeScene scene;
    scene.click("BitBtn11");  // Zephrine
    scene.clearLog();
    scene.click("BitBtn27");
    EXPECT_EQ(scene.describedEvents(),
              (Words{"run BitBtn27", "read Arvenel",      "read Ashvane",      "read Belisse",      "read Zephrine",
                     "show Image15", "show RadioButton1", "show RadioButton2", "show RadioButton3", "show RadioButton4",
                     "read Arvenel", "read Ashvane",      "read Belisse",      "read Zephrine",     "show Panel1",
                     "show Image34", "hide BitBtn27",     "hide BitBtn24",     "show Image24",      "show Image25",
                     "show Image26", "show Image27"}));
}

TEST(PanelSequences, SelectorHidesHintAndPicturesThenShowsTheSlotOfTheSelectedProtagonist)
{
    FakeScene scene;
    scene.click("BitBtn13");  // Ashvane
    scene.click("BitBtn27");
    scene.clearLog();
    scene.click("RadioButton2");  // slot 3
    Words events = scene.describedEvents();
    ASSERT_EQ(events.size(), 2u + 17u + 5u);
    EXPECT_EQ(Words(events.begin(), events.begin() + 2), (Words{"check RadioButton2", "run RadioButton2"}));
    // The hint and every picture are hidden first, in any order.
    Words hides(events.begin() + 2, events.begin() + 19);
    Words expectedHides = allWeaponPictureHides();
    expectedHides.push_back("hide Image34");
    std::sort(hides.begin(), hides.end());
    std::sort(expectedHides.begin(), expectedHides.end());
    EXPECT_EQ(hides, expectedHides);
    EXPECT_EQ(Words(events.begin() + 19, events.end()),
              (Words{"read Arvenel", "read Ashvane", "show Image18", "read Belisse", "read Zephrine"}));
}

// The return button unchecks the selector through set checked (false), which
// runs no handler, and leaves everything for the next opening hidden.
TEST(PanelSequences, ReturnButtonUnchecksWithoutRunningHandlersAndHidesTheContent)
{
    FakeScene scene;
    scene.click("BitBtn1");
    scene.click("BitBtn27");
    scene.click("RadioButton3");
    scene.clearLog();
    scene.click("BitBtn26");
    const Words events = scene.describedEvents();
    ASSERT_GE(events.size(), 8u);
    EXPECT_EQ(Words(events.begin(), events.begin() + 8),
              (Words{"run BitBtn26", "show BitBtn27", "show BitBtn24", "hide Panel1", "uncheck RadioButton1",
                     "uncheck RadioButton2", "uncheck RadioButton3", "uncheck RadioButton4"}));
    Words rest(events.begin() + 8, events.end());
    std::set<std::string> expectedRest = {"hide Image34"};
    for (const std::string& p : kProtagonists)
        expectedRest.insert("hide " + p + "主题诗");
    for (int n = 1; n <= 4; ++n)
        expectedRest.insert("hide RadioButton" + std::to_string(n));
    for (const WeaponNames& w : kWeaponNames) {
        for (const std::string& l : w.labels)
            expectedRest.insert("hide " + l);
        for (const std::string& p : w.pictures)
            expectedRest.insert("hide " + p);
    }
    EXPECT_EQ(std::set<std::string>(rest.begin(), rest.end()), expectedRest);
    EXPECT_EQ(rest.size(), expectedRest.size());
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(scene.checked("RadioButton" + std::to_string(n)));
    EXPECT_TRUE(scene.flag("Image15")) << "the backdrop keeps the flag of the last opening";
}

// Whatever was shown before closing, the next opening (poem or weapon view,
// same or another protagonist) starts clean.
TEST(PanelSequences, NothingFromAnEarlierOpeningShowsAtTheNext)
{
    for (std::size_t p = 0; p < 4; ++p) {
        for (int slot = 1; slot <= 4; ++slot) {
            for (std::size_t q : {p, (p + 1) % 4}) {
                for (const std::string opener : {"BitBtn24", "BitBtn27"}) {
                    SCOPED_TRACE(kProtagonists[p] + " slot " + std::to_string(slot) + ", then " + kProtagonists[q] +
                                 " via " + opener);
                    FakeScene scene;
                    scene.click(kProtagonistButtons[p]);
                    scene.click("BitBtn27");
                    scene.click(kSlotRadio[slot - 1]);
                    scene.click("BitBtn26");
                    if (q != p)
                        scene.click(kProtagonistButtons[q]);
                    scene.click(opener);
                    EXPECT_EQ(panelOf(scene),
                              opener == "BitBtn24" ? poemView(kProtagonists[q]) : weaponView(kProtagonists[q]));
                }
            }
        }
    }
}

// The selection changes beneath the open panel (only the keyboard reaches the
// covered character buttons): the labels and the poem stay, the picture a
// radio click shows follows the selection of that moment.
TEST(PanelSequences, SelectionChangedBeneathTheOpenPanel)
{
    FakeScene scene;
    scene.click("BitBtn1");  // Arvenel
    scene.click("BitBtn27");
    scene.click("BitBtn12");  // Belisse, beneath the panel
    EXPECT_EQ(panelOf(scene), weaponView("Arvenel"));
    scene.click("RadioButton4");
    EXPECT_EQ(panelOf(scene), weaponView("Arvenel", 1, "Belisse"));
    EXPECT_TRUE(scene.flag("Image10"));

    scene.click("BitBtn6");  // Mirel, a supporting character
    scene.click("RadioButton3");
    EXPECT_EQ(panelOf(scene), weaponView("Arvenel", 2));
    EXPECT_FALSE(scene.flag("Image34")) << "the picture area is left empty, without the hint";

    FakeScene poem;
    poem.click("BitBtn13");  // Ashvane
    poem.click("BitBtn24");
    poem.click("BitBtn11");  // Zephrine
    EXPECT_EQ(panelOf(poem), poemView("Ashvane"));
}

struct WhileMessageOpen {
    std::string name;
    Words clicks;  // made while the weapon message is open
    PanelState after;
};

// The weapon message does not end its handler: the selection is read again
// once it is closed. Clicks that open the panel meanwhile keep their view.
TEST(PanelSequences, WeaponMessageThenWhatTheUserDidMeanwhile)
{
    const std::vector<WhileMessageOpen> cases = {
        {"nothing", {}, closedPanel()},
        {"a protagonist selected", {"BitBtn12"}, weaponView("Belisse")},
        {"a supporting character selected", {"BitBtn5"}, closedPanel()},
        {"a protagonist, then a supporting character", {"BitBtn12", "BitBtn5"}, closedPanel()},
        {"a protagonist and its poem view opened", {"BitBtn1", "BitBtn24"}, poemView("Arvenel")},
        {"a protagonist, its weapon view and slot 2",
         {"BitBtn1", "BitBtn27", "RadioButton3"},
         weaponView("Arvenel", 2, "Arvenel")},
        {"a weapon view opened and closed again",
         {"BitBtn1", "BitBtn27", "BitBtn26", "BitBtn13"},
         weaponView("Ashvane")},
    };
    for (const WhileMessageOpen& c : cases) {
        SCOPED_TRACE(c.name);
        FakeScene scene;
        scene.scriptNextBox(MessageAnswer::Ok, [&](FakeScene& s) {
            for (const std::string& click : c.clicks)
                s.click(click);
        });
        scene.click("BitBtn27");
        EXPECT_EQ(panelOf(scene), c.after);
        ASSERT_FALSE(scene.boxes().empty());
        EXPECT_EQ(scene.boxes()[0].caption, u"抱歉，武器设定图查找不到");
    }
}

// The profile, about and exit (answered No) buttons stay usable over an open
// panel and leave it as it is.
TEST(PanelSequences, OtherButtonsLeaveTheOpenPanelAlone)
{
    for (const std::string opener : {"BitBtn24", "BitBtn27"}) {
        for (const std::string other : {"BitBtn25", "BitBtn28", "BitBtn23"}) {
            SCOPED_TRACE(opener + " then " + other);
            FakeScene scene;
            scene.click("BitBtn13");
            scene.click(opener);
            if (opener == "BitBtn27")
                scene.click("RadioButton1");
            const auto before = scene.flags();
            const auto checkedBefore = scene.checkedFlags();
            scene.click(other);
            EXPECT_EQ(scene.boxes().size(), 1u);
            EXPECT_EQ(scene.flags(), before);
            EXPECT_EQ(scene.checkedFlags(), checkedBefore);
        }
    }
}

}  // namespace
}  // namespace vm::testing
