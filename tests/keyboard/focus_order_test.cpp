// The focus rules by table: the tab order, Tab and Shift+Tab with the panel
// closed, open and with a radio button checked, and the arrow keys among
// the controls of one parent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/focus_order.h"

namespace vm::scene {
namespace {

// An empty id becomes "none", the same word tabs() accepts as a starting point, so expected lists
// and inputs share one spelling.
std::string nameOr(std::optional<ControlId> id) { return id ? std::string(kDesign[*id].name) : "none"; }

// The flags at start, then the listed controls shown, hidden or checked.
struct Layout {
    // Control names, applied in this order by flagsFor(), so a name both shown and hidden ends up
    // hidden. The views own nothing: they must point at text that outlives the layout, as literals
    // and the design table's names do.
    std::vector<std::string_view> show, hide, check;
};

// Sets only each control's own flags and leaves parents out of it. BitBtn26 is therefore flagged
// visible even in kStart, and it is the hidden Panel1 that keeps it from taking the focus.
FocusFlags flagsFor(const Layout& s)
{
    FocusFlags f;
    for (ControlId id = 0; id < kControlCount; ++id)
        f.visible[id] = kDesign[id].visibleAtStart;
    for (auto n : s.show)
        f.visible[findControl(n)] = true;
    for (auto n : s.hide)
        f.visible[findControl(n)] = false;
    // Checking does not show a control or uncheck its siblings, so a layout can hold a checked
    // radio button on the closed panel.
    for (auto n : s.check)
        f.checked[findControl(n)] = true;
    return f;
}

const Layout kStart{};
// A weapon view: the panel and its radio buttons shown, poem and weapon buttons hidden.
const Layout kWeaponView{
    {"Panel1", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}, {"BitBtn24", "BitBtn27"}, {}};
// Takes the layout by value, so the shared constants stay as they are.
Layout withChecked(Layout s, std::string_view radio)
{
    s.check.push_back(radio);
    return s;
}

TEST(FocusOrder, TabOrderIsEachWindowChildFollowedByItsOwnChildren)
{
    std::vector<std::string> names;
    // tabOrder() takes no flags: the list holds all 33 windowed controls, including Panel1 and the
    // radio buttons that Tab may pass over. Leaving those out is the job of tabTarget().
    for (ControlId id : tabOrder())
        names.emplace_back(kDesign[id].name);
    std::vector<std::string> expected;
    for (int i = 1; i <= 22; ++i)
        expected.push_back("BitBtn" + std::to_string(i));
    for (const char* n : {"BitBtn24", "BitBtn25", "Panel1", "BitBtn26", "RadioButton1", "RadioButton2", "RadioButton3",
                          "RadioButton4", "BitBtn23", "BitBtn27", "BitBtn28"})
        expected.emplace_back(n);
    EXPECT_EQ(names, expected);
}

// Presses Tab (forward) or Shift+Tab `count` times from `from` and lists
// where the focus lands each time.
std::vector<std::string> tabs(const Layout& s, std::string_view from, bool forward, int count)
{
    const FocusFlags f = flagsFor(s);
    // Stays empty for "none", which tabTarget() takes as no focus: forward then starts at the
    // first stop, backward at the last.
    std::optional<ControlId> at;
    if (from != "none")
        at = findControl(from);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        // Each result is the next starting point, while the flags stay fixed for the whole walk.
        at = tabTarget(at, forward, f);
        out.push_back(nameOr(at));
    }
    return out;
}

TEST(FocusOrder, TabAndShiftTabVisitTheTabStopsThatCanTakeTheFocus)
{
    using V = std::vector<std::string>;
    struct Case {
        const char* what;
        Layout layout;
        std::string_view from;
        bool forward;
        int count;
        V expected;
    } const cases[] = {
        {"start, nothing focused", kStart, "none", true, 2, V{"BitBtn1", "BitBtn2"}},
        {"start, backwards from nothing", kStart, "none", false, 2, V{"BitBtn28", "BitBtn27"}},
        {"closed panel: its return button and radios are skipped", kStart, "BitBtn22", true, 5,
         V{"BitBtn24", "BitBtn25", "BitBtn23", "BitBtn27", "BitBtn28"}},
        {"wraps from the last to the first", kStart, "BitBtn28", true, 1, V{"BitBtn1"}},
        {"wraps from the first to the last", kStart, "BitBtn1", false, 1, V{"BitBtn28"}},
        {"open panel: covered character buttons stay, unchecked radios are no stops", kWeaponView, "BitBtn21", true, 7,
         V{"BitBtn22", "BitBtn25", "BitBtn26", "BitBtn23", "BitBtn28", "BitBtn1", "BitBtn2"}},
        {"a checked radio button is the one radio stop", withChecked(kWeaponView, "RadioButton3"), "BitBtn25", true, 3,
         V{"BitBtn26", "RadioButton3", "BitBtn23"}},
        {"and is reached backwards too", withChecked(kWeaponView, "RadioButton3"), "BitBtn28", false, 3,
         V{"BitBtn23", "RadioButton3", "BitBtn26"}},
        {"a checked radio of the closed panel cannot take the focus", withChecked(kStart, "RadioButton1"), "BitBtn25",
         true, 1, V{"BitBtn23"}},
        {"a hidden character button is skipped", Layout{{}, {"BitBtn1"}, {}}, "none", true, 1, V{"BitBtn2"}},
        {"from an unchecked radio button, on to the next stop", kWeaponView, "RadioButton2", true, 1, V{"BitBtn23"}},
        {"from the panel itself, to its return button", kWeaponView, "Panel1", true, 1, V{"BitBtn26"}},
        {"Shift+Tab from the return button", kWeaponView, "BitBtn26", false, 2, V{"BitBtn25", "BitBtn22"}},
    };
    // The open panel case from BitBtn21 goes to BitBtn22, passes hidden BitBtn24 to BitBtn25,
    // passes Panel1 to BitBtn26, passes four unchecked radios to BitBtn23, passes hidden BitBtn27
    // to BitBtn28, then wraps to BitBtn1 and BitBtn2.
    for (const Case& c : cases)
        EXPECT_EQ(tabs(c.layout, c.from, c.forward, c.count), c.expected) << c.what;
}

TEST(FocusOrder, NoTabStopLeftMeansNoMove)
{
    Layout none;
    // Hiding the bitmap buttons is enough: the radio buttons are unchecked and on the closed
    // panel, and Panel1 is never a tab stop.
    for (ControlId id = 0; id < kControlCount; ++id)
        if (kDesign[id].kind == Kind::BitBtn)
            none.hide.push_back(kDesign[id].name);
    EXPECT_EQ(tabs(none, "none", true, 1), std::vector<std::string>{"none"});
    EXPECT_EQ(nameOr(activationTarget(flagsFor(none))), "none");
    // The only stop left is the focused control itself: the focus stays.
    Layout one = none;
    // Dropping the name from the hide list gives BitBtn7 back its visible flag from the start
    // layout.
    std::erase(one.hide, std::string_view("BitBtn7"));
    EXPECT_EQ(tabs(one, "BitBtn7", true, 2), (std::vector<std::string>{"BitBtn7", "BitBtn7"}));
}

TEST(FocusOrder, ArrowsWalkTheSameParentsControlsTabStopOrNotAndWrap)
{
    using V = std::vector<std::string>;
    struct Case {
        const char* what;
        Layout layout;
        std::string_view from;
        bool forward;
        int count;
        V expected;
    } const cases[] = {
        {"panel: return button and the four radios, round", kWeaponView, "BitBtn26", true, 5,
         V{"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "BitBtn26"}},
        {"panel, backwards", kWeaponView, "BitBtn26", false, 2, V{"RadioButton4", "RadioButton3"}},
        {"poem view: the return button alone", Layout{{"Panel1"}, {"BitBtn24", "BitBtn27"}, {}}, "BitBtn26", true, 1,
         V{"BitBtn26"}},
        {"window, closed panel", kStart, "BitBtn25", true, 2, V{"BitBtn23", "BitBtn27"}},
        {"window, open panel: the panel itself can take the focus", kWeaponView, "BitBtn25", true, 2,
         V{"Panel1", "BitBtn23"}},
        {"window wraps", kStart, "BitBtn1", false, 2, V{"BitBtn28", "BitBtn27"}},
        {"window never enters the panel's children", kWeaponView, "BitBtn23", false, 2, V{"Panel1", "BitBtn25"}},
    };
    for (const Case& c : cases) {
        const FocusFlags f = flagsFor(c.layout);
        std::optional<ControlId> at = findControl(c.from);
        V out;
        for (int i = 0; i < c.count; ++i) {
            // arrowTarget() needs a real control to start from, unlike tabTarget(), hence the
            // dereference and the break below once nothing is found. Going left from BitBtn23 in
            // the weapon view gives Panel1 and then BitBtn25, since the panel's children have
            // another parent.
            at = arrowTarget(*at, c.forward, f);
            out.push_back(nameOr(at));
            if (!at)
                break;
        }
        EXPECT_EQ(out, c.expected) << c.what;
    }
}

TEST(FocusOrder, ActivationGoesToTheFirstTabStopThatCanTakeIt)
{
    EXPECT_EQ(nameOr(activationTarget(flagsFor(kStart))), "BitBtn1");
    // With the first two buttons hidden the search moves on to BitBtn3, so the target is not tied
    // to BitBtn1.
    EXPECT_EQ(nameOr(activationTarget(flagsFor(Layout{{}, {"BitBtn1", "BitBtn2"}, {}}))), "BitBtn3");
}

TEST(FocusOrder, ImagesAndDisabledControlsNeverTakeTheFocus)
{
    // Mirel is shown explicitly so that its refusal below cannot be put down to a hidden flag of
    // its own.
    const FocusFlags f = flagsFor(Layout{{"Mirel", "Image3"}, {}, {}});
    EXPECT_FALSE(canTakeFocus(findControl("Mirel"), f));    // image, and disabled
    EXPECT_FALSE(canTakeFocus(findControl("Image29"), f));  // image on the window
    // The two checks on Panel1 differ on purpose: it can take the focus, so arrows land on it, but
    // it is no tab stop, so Tab goes past it to its children.
    EXPECT_FALSE(isTabStop(findControl("Panel1"), flagsFor(kWeaponView)));
    EXPECT_TRUE(canTakeFocus(findControl("Panel1"), flagsFor(kWeaponView)));
}

}  // namespace
}  // namespace vm::scene
