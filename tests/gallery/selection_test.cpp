// Character selection through the 22 character buttons, as the user clicks
// them: the exact requests, the end states, and the reads of the selection.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gallery/selection.h"
#include "tests/support/fake_scene.h"

namespace vm::testing {
namespace {

using design::CastIndex;

// The portraits in the order a selection sets them: Zephrine, then the
// roster from Mirel to Quenna.
const std::vector<std::string> kWalk = {
    "Zephrine", "Mirel",   "Ashvane",  "Belisse", "Arvenel", "Pellin",   "Odrec", "Grimmard",
    "Salvek",   "Brennic", "Morlane",  "Liselle", "Vorcath", "Carissel", "Drusk", "Nymbra",
    "Fennick",  "Evrard",  "Halcombe", "Roderan", "Tessaly", "Quenna",
};

std::string button(int number) { return "BitBtn" + std::to_string(number); }

struct SelectionCase {
    int button;
    std::string portrait;
};

class ExactRequests : public ::testing::TestWithParam<SelectionCase> {};

// 44 requests and nothing else: the own button hidden, the other 21 shown in
// number order, then the walk with only the own portrait shown.
TEST_P(ExactRequests, HideOwnButtonShowOthersThenWalkThePortraits)
{
    const SelectionCase c = GetParam();
    std::vector<std::string> expected = {"run " + button(c.button), "hide " + button(c.button)};
    for (int n = 1; n <= 22; ++n)
        if (n != c.button)
            expected.push_back("show " + button(n));
    for (const std::string& portrait : kWalk)
        expected.push_back((portrait == c.portrait ? "show " : "hide ") + portrait);

    for (int round = 0; round < 2; ++round) {  // from the start, then after another selection
        SCOPED_TRACE(round == 0 ? "from the start" : "after selecting another character");
        FakeScene scene;
        if (round == 1)
            scene.click(c.button == 6 ? "BitBtn7" : "BitBtn6");
        scene.clearLog();
        scene.click(button(c.button));
        EXPECT_EQ(scene.describedEvents(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(FirstLastAndMiddleOfTheWalk, ExactRequests,
                         ::testing::Values(SelectionCase{11, "Zephrine"}, SelectionCase{8, "Quenna"},
                                           SelectionCase{12, "Belisse"}, SelectionCase{1, "Arvenel"}),
                         [](const auto& info) { return info.param.portrait; });

// The flags that differ from the design's start values, by name.
std::vector<std::string> changedFromStart(const FakeScene& scene)
{
    std::vector<std::string> out;
    for (int id = 0; id < design::kControlCount; ++id)
        if (scene.flag(id) != design::kDesign[id].visibleAtStart)
            out.push_back(nameOf(id));
    return out;
}

TEST(Selection, EachButtonSelectsItsCharacterAndChangesNothingElse)
{
    const std::vector<std::pair<int, std::string>> table = {
        {1, "Arvenel"},  {2, "Nymbra"},   {3, "Grimmard"}, {4, "Liselle"},   {5, "Salvek"},    {6, "Mirel"},
        {7, "Tessaly"},  {8, "Quenna"},   {9, "Roderan"},  {10, "Halcombe"}, {11, "Zephrine"}, {12, "Belisse"},
        {13, "Ashvane"}, {14, "Brennic"}, {15, "Odrec"},   {16, "Fennick"},  {17, "Carissel"}, {18, "Morlane"},
        {19, "Vorcath"}, {20, "Pellin"},  {21, "Evrard"},  {22, "Drusk"},
    };
    for (const auto& [number, portrait] : table) {
        SCOPED_TRACE(button(number));
        FakeScene scene;
        scene.click(button(number));
        // Portraits come before buttons in the design's creation order.
        EXPECT_EQ(changedFromStart(scene), (std::vector<std::string>{portrait, button(number)}));
        EXPECT_TRUE(scene.boxes().empty());
    }
}

TEST(Selection, TessalyThenOdrecSwapsFourFlags)
{
    FakeScene scene;
    scene.click("BitBtn7");
    const auto before = scene.flags();
    scene.click("BitBtn15");
    std::vector<std::string> changed;
    for (int id = 0; id < design::kControlCount; ++id)
        if (scene.flag(id) != before[id])
            changed.push_back(nameOf(id));
    EXPECT_EQ(changed, (std::vector<std::string>{"Odrec", "Tessaly", "BitBtn7", "BitBtn15"}));
    EXPECT_TRUE(scene.flag("BitBtn7"));
    EXPECT_FALSE(scene.flag("BitBtn15"));
    EXPECT_TRUE(scene.flag("Odrec"));
    EXPECT_FALSE(scene.flag("Tessaly"));
}

TEST(Selection, TheSelectedCharacterCannotBeClickedAgain)
{
    FakeScene scene;
    scene.click("BitBtn3");
    EXPECT_FALSE(scene.onScreen(design::controlId("BitBtn3")));
}

// Any sequence of selections keeps the invariants: one portrait visible, one
// character button hidden, both the last clicked character's, and at most four
// flags changed per click.
TEST(Selection, RandomWalkKeepsOnePortraitAndOneHiddenButton)
{
    std::mt19937 rng(20110707);
    std::uniform_int_distribution<int> pick(1, 22);
    FakeScene scene;
    for (int step = 0; step < 2000; ++step) {
        int number = pick(rng);
        while (!scene.flag(button(number)))
            number = pick(rng);
        const auto before = scene.flags();
        scene.click(button(number));

        const design::CastMember& chosen = design::kCast[number - 1];
        int visiblePortraits = 0, hiddenButtons = 0, changes = 0;
        for (const design::CastMember& c : design::kCast) {
            visiblePortraits += scene.flag(c.portrait);
            hiddenButtons += !scene.flag(c.button);
        }
        for (int id = 0; id < design::kControlCount; ++id)
            changes += scene.flag(id) != before[id];
        ASSERT_EQ(visiblePortraits, 1) << "step " << step;
        ASSERT_EQ(hiddenButtons, 1) << "step " << step;
        ASSERT_TRUE(scene.flag(chosen.portrait)) << "step " << step;
        ASSERT_FALSE(scene.flag(chosen.button)) << "step " << step;
        ASSERT_LE(changes, 4) << "step " << step;
        ASSERT_EQ(changes, step == 0 ? 2 : 4) << "step " << step;
    }
}

// The reads answer from the portraits of this moment.
TEST(SelectionReads, FollowThePortraitsOfTheMoment)
{
    FakeScene scene;
    EXPECT_EQ(gallery::selectedSupportingCharacter(scene), std::nullopt);

    for (CastIndex c = 0; c < design::kCastCount; ++c) {
        const design::CastMember& ch = design::kCast[c];
        SCOPED_TRACE(std::string(ch.name));
        if (!scene.flag(ch.button))
            continue;  // already selected: its button is gone
        scene.click(button(c + 1));
        const bool protagonist = ch.role == design::CastRole::Protagonist;
        for (CastIndex other = 0; other < design::kCastCount; ++other)
            EXPECT_EQ(gallery::isSelected(scene, other), other == c) << design::kCast[other].name;
        EXPECT_EQ(gallery::selectedSupportingCharacter(scene), protagonist ? std::nullopt : std::optional(c));
    }
}

}  // namespace
}  // namespace vm::testing
