#pragma once
// The protagonists' theme poems and weapon designs, rows in the order every
// handler of the detail panel tests the protagonists' portraits.

#include <array>

#include "design/cast.h"

namespace vm::detail_panel {

using design::ControlId;

inline constexpr int kSlotCount = design::kSlotCount;

struct PoemRow {
    ControlId portrait;
    ControlId poem;
};

struct WeaponRow {
    ControlId portrait;
    std::array<ControlId, kSlotCount> labels;    // slot 1 first
    std::array<ControlId, kSlotCount> pictures;  // slot 1 first
};

// The controls of the cast's poems and weapons, by protagonist.
inline constexpr std::array<PoemRow, 4> kThemePoems = [] {
    std::array<PoemRow, 4> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = {design::kProtagonists[i].cast().portrait, design::kProtagonists[i].poem.picture};
    return rows;
}();

inline constexpr std::array<WeaponRow, 4> kWeapons = [] {
    std::array<WeaponRow, 4> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const design::Protagonist& p = design::kProtagonists[i];
        rows[i].portrait = p.cast().portrait;
        for (int s = 0; s < kSlotCount; ++s) {
            rows[i].labels[s] = p.weapons[s].label;
            rows[i].pictures[s] = p.weapons[s].picture;
        }
    }
    return rows;
}();

// The weapon selector in number order, RadioButton1 to RadioButton4.
inline constexpr std::array<ControlId, 4> kSelectorButtons = {
    design::controlId("RadioButton1"),
    design::controlId("RadioButton2"),
    design::controlId("RadioButton3"),
    design::controlId("RadioButton4"),
};

// The radio button of each slot: the numbering runs against the slots, so
// slot 1 (top) is RadioButton4 and slot 4 (bottom) RadioButton1.
inline constexpr std::array<ControlId, kSlotCount> kSlotButtons = {
    design::controlId("RadioButton4"),
    design::controlId("RadioButton3"),
    design::controlId("RadioButton2"),
    design::controlId("RadioButton1"),
};

// Panel and feature buttons touched by the panel's handlers.
inline constexpr ControlId kPanel = design::controlId("Panel1");
inline constexpr ControlId kPoemButton = design::controlId("BitBtn24");
inline constexpr ControlId kWeaponButton = design::controlId("BitBtn27");
inline constexpr ControlId kWeaponBackdrop = design::controlId("Image15");
inline constexpr ControlId kWeaponHint = design::controlId("Image34");

}  // namespace vm::detail_panel
