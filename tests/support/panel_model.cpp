/*
 * Works out from a scene's flags which view the panel shows, and builds and prints the states that
 * tests compare it with. readPanel() first collects the visible poems, labels and pictures and the
 * checked slots, then tests for a closed panel, a poem view and a weapon view in that order. Each
 * branch also checks that nothing from another view is left over. The result is either a
 * PanelState or a sentence naming the first rule that was broken. It reads flags without logging,
 * so calling it leaves the scene's event log as it was.
 */
#include "tests/support/panel_model.h"

#include <utility>
#include <vector>

namespace vm::testing {
namespace {

// Keeps the order of names, which the label comparison in readPanel() relies on. These are the
// controls' own flags, whether or not their parents are visible.
std::vector<std::string> visibleAmong(const FakeScene& scene, const std::vector<std::string>& names)
{
    std::vector<std::string> out;
    for (const std::string& n : names)
        if (scene.flag(n))
            out.push_back(n);
    return out;
}

// The suffix must match the one readPanel() cuts off again to recover the protagonist.
std::vector<std::string> allPoems()
{
    std::vector<std::string> out;
    for (const std::string& p : kProtagonists)
        out.push_back(p + "主题诗");
    return out;
}

std::vector<std::string> allLabels()
{
    std::vector<std::string> out;
    for (const WeaponNames& w : kWeaponNames)
        out.insert(out.end(), w.labels.begin(), w.labels.end());
    return out;
}

std::vector<std::string> allPictures()
{
    std::vector<std::string> out;
    for (const WeaponNames& w : kWeaponNames)
        out.insert(out.end(), w.pictures.begin(), w.pictures.end());
    return out;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

}  // namespace

PanelState closedPanel() { return {}; }
PanelState poemView(std::string protagonist) { return {PanelView::Poem, std::move(protagonist), 0, {}}; }
PanelState weaponView(std::string protagonist, int slot, std::string pictureOf)
{
    return {PanelView::Weapon, std::move(protagonist), slot, std::move(pictureOf)};
}

// GoogleTest finds this function by its name and argument type, and uses it to print a state in
// failure messages.
void PrintTo(const PanelState& s, std::ostream* os)
{
    switch (s.view) {
    case PanelView::Closed: *os << "closed"; return;
    case PanelView::Poem: *os << "poem view of " << s.protagonist; return;
    case PanelView::Weapon:
        *os << "weapon view of " << s.protagonist;
        // Slot 0 stands for no radio button checked; real slots count from 1.
        if (s.slot == 0)
            *os << ", no slot";
        else
            *os << ", slot " << s.slot << " showing "
                << (s.pictureOf.empty() ? std::string("no picture") : s.pictureOf + "'s picture");
        return;
    }
}

std::variant<PanelState, std::string> readPanel(const FakeScene& scene)
{
    const auto poems = visibleAmong(scene, allPoems());
    const auto labels = visibleAmong(scene, allLabels());
    const auto pictures = visibleAmong(scene, allPictures());
    std::vector<int> checkedSlots;
    // Slots count from 1 while kSlotRadio is indexed from 0.
    for (int slot = 1; slot <= 4; ++slot)
        if (scene.checked(kSlotRadio[slot - 1]))
            checkedSlots.push_back(slot);
    const bool radiosVisible = scene.flag("RadioButton1") && scene.flag("RadioButton2") && scene.flag("RadioButton3") &&
                               scene.flag("RadioButton4");
    // Not simply the opposite of radiosVisible: with two of the four buttons visible both are
    // false, so a half-shown selector fails the check in either view. The two button flags below
    // work the same way.
    const bool radiosHidden = !scene.flag("RadioButton1") && !scene.flag("RadioButton2") &&
                              !scene.flag("RadioButton3") && !scene.flag("RadioButton4");
    const bool buttonsShown = scene.flag("BitBtn24") && scene.flag("BitBtn27");
    const bool buttonsHidden = !scene.flag("BitBtn24") && !scene.flag("BitBtn27");
    const std::string seen =
        "; poems: " + joined(poems) + "; labels: " + joined(labels) + "; pictures: " + joined(pictures);

    // Checked before the views are told apart, because it must hold in each of them, the closed
    // panel included.
    if (!scene.flag("Image3") || !scene.flag("BitBtn26"))
        return "the return button or its underlay lost its flag";
    if (checkedSlots.size() > 1)
        return "more than one radio button checked";

    // A closed panel must also have its contents hidden by their own flags and no slot checked;
    // hiding the parent alone is not enough.
    if (!scene.flag("Panel1")) {
        if (!buttonsShown)
            return "closed panel but the poem or weapon button is hidden";
        if (!poems.empty() || !labels.empty() || !pictures.empty() || !checkedSlots.empty())
            return "closed panel keeps content" + seen;
        return closedPanel();
    }
    if (!buttonsHidden)
        return "open panel but the poem or weapon button is visible";

    // One visible poem decides for the poem view, and from there anything belonging to the weapon
    // view is an error.
    if (!poems.empty()) {
        if (poems.size() != 1 || !labels.empty() || !pictures.empty())
            return "poem view mixed with other content" + seen;
        if (scene.flag("Image15") || scene.flag("Image34") || !radiosHidden || !checkedSlots.empty())
            return "poem view shows weapon backdrop, hint or selector";
        // Cuts the suffix by its length in bytes, as std::string counts, which leaves the
        // protagonist's name.
        return poemView(poems[0].substr(0, poems[0].size() - std::string("主题诗").size()));
    }

    // Labels identify whose weapon view it is. kProtagonists and kWeaponNames are read with the
    // same index, so their entries must stay in the same order.
    for (std::size_t p = 0; p < kProtagonists.size(); ++p) {
        const auto& own = kWeaponNames[p].labels;
        // Demands exactly this protagonist's labels in table order: one missing, or one extra from
        // another protagonist, makes the match fail.
        if (labels != std::vector<std::string>(own.begin(), own.end()))
            continue;
        if (!scene.flag("Image15") || !radiosVisible)
            return "weapon view without backdrop or selector";
        // With no slot checked the hint must be visible and no picture may be; with a slot checked
        // the hint must be hidden.
        if (checkedSlots.empty()) {
            if (!scene.flag("Image34") || !pictures.empty())
                return "weapon view without a slot must show the hint and no picture" + seen;
            return weaponView(kProtagonists[p]);
        }
        const int slot = checkedSlots[0];
        if (scene.flag("Image34"))
            return "weapon view with a slot still shows the hint";
        // A checked slot without a picture is accepted as a state of its own, not reported as an
        // error.
        if (pictures.empty())
            return weaponView(kProtagonists[p], slot);
        // The picture may belong to a protagonist other than the one whose labels are shown, so
        // all are searched and the owner is returned with the state. It must be the single visible
        // picture and must come from the checked slot: for slot 3 that is pictures[2].
        for (std::size_t q = 0; q < kProtagonists.size(); ++q)
            if (pictures.size() == 1 && pictures[0] == kWeaponNames[q].pictures[slot - 1])
                return weaponView(kProtagonists[p], slot, kProtagonists[q]);
        return "weapon pictures do not belong to slot " + std::to_string(slot) + seen;
    }
    // Reached when no poem is visible and the labels match no protagonist's full set, which
    // includes an open panel with nothing on it.
    return "open panel shows no complete view" + seen;
}

}  // namespace vm::testing
