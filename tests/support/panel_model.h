#pragma once
// The detail panel as the user sees it, worked out from the flags of a
// FakeScene: closed, the poem view of P, or the weapon view of P with or
// without a chosen slot. The weapon table is written out here by name, apart
// from the program's own tables, so a wrong row there shows as a wrong view.

#include <array>
#include <ostream>
#include <string>
#include <variant>

#include "tests/support/fake_scene.h"

namespace vm::testing {

inline const std::array<std::string, 4> kProtagonists = {"Arvenel", "Ashvane", "Belisse", "Zephrine"};

struct WeaponNames {
    std::array<std::string, 4> labels;    // slot 1 (top) first
    std::array<std::string, 4> pictures;  // slot 1 first
};

// Row i belongs to kProtagonists[i].
inline const std::array<WeaponNames, 4> kWeaponNames = {{
    {{"Image4", "Image33", "Image6", "Image7"}, {"Arvenel1", "Arvenel2", "Arvenel3", "Arvenel4"}},
    {{"Image20", "Image21", "Image22", "Image23"}, {"Image16", "Image17", "Image18", "Image19"}},
    {{"Image12", "Image5", "Image13", "Image14"}, {"Image10", "Image8", "Image9", "Image11"}},
    {{"Image24", "Image25", "Image26", "Image27"}, {"Image28", "Image30", "Image31", "Image32"}},
}};

// Radio button of slot 1..4 (index slot - 1): the numbers run bottom-up.
inline const std::array<std::string, 4> kSlotRadio = {"RadioButton4", "RadioButton3", "RadioButton2", "RadioButton1"};

enum class PanelView { Closed, Poem, Weapon };

struct PanelState {
    PanelView view = PanelView::Closed;
    std::string protagonist;  // whose poem or labels are shown
    int slot = 0;             // chosen weapon slot, 0 for none
    std::string pictureOf;    // whose weapon picture is shown; empty for none

    bool operator==(const PanelState&) const = default;
};

PanelState closedPanel();
PanelState poemView(std::string protagonist);
PanelState weaponView(std::string protagonist, int slot = 0, std::string pictureOf = {});

void PrintTo(const PanelState& state, std::ostream* os);

// The panel's state, or a description of what makes the flags none of the
// four states (for example a poem and a weapon label visible together).
std::variant<PanelState, std::string> readPanel(const FakeScene& scene);

}  // namespace vm::testing
