#pragma once
// The protagonists' theme poems and weapon designs, rows in the order every
// handler of the detail panel tests the protagonists' portraits.

#include <array>

#include "scene/design_table.h"

namespace vm::extras {

using scene::ControlId;

inline constexpr int kSlotCount = 4;  // weapon slots, 1 (top) to 4 (bottom)

struct PoemRow {
    ControlId portrait;
    ControlId poem;
};

struct WeaponRow {
    ControlId portrait;
    std::array<ControlId, kSlotCount> labels;    // slot 1 first
    std::array<ControlId, kSlotCount> pictures;  // slot 1 first
};

namespace detail {
consteval PoemRow poem(std::string_view protagonist, std::string_view poem)
{
    return {scene::controlId(protagonist), scene::controlId(poem)};
}
// Reads like the weapon table: protagonist, then label / picture of slots 1..4.
consteval WeaponRow weapons(std::string_view protagonist, std::string_view l1, std::string_view p1,
                            std::string_view l2, std::string_view p2, std::string_view l3,
                            std::string_view p3, std::string_view l4, std::string_view p4)
{
    using scene::controlId;
    return {controlId(protagonist),
            {controlId(l1), controlId(l2), controlId(l3), controlId(l4)},
            {controlId(p1), controlId(p2), controlId(p3), controlId(p4)}};
}
}  // namespace detail

inline constexpr std::array<PoemRow, 4> kThemePoems = {{
    detail::poem("Arvenel", "Arvenel主题诗"),
    detail::poem("Ashvane", "Ashvane主题诗"),
    detail::poem("Belisse", "Belisse主题诗"),
    detail::poem("Zephrine", "Zephrine主题诗"),
}};

inline constexpr std::array<WeaponRow, 4> kWeapons = {{
    detail::weapons("Arvenel", "Image4", "Arvenel1", "Image33", "Arvenel2", "Image6", "Arvenel3", "Image7", "Arvenel4"),
    detail::weapons("Ashvane", "Image20", "Image16", "Image21", "Image17", "Image22", "Image18", "Image23", "Image19"),
    detail::weapons("Belisse", "Image12", "Image10", "Image5", "Image8", "Image13", "Image9", "Image14", "Image11"),
    detail::weapons("Zephrine", "Image24", "Image28", "Image25", "Image30", "Image26", "Image31", "Image27", "Image32"),
}};

// The weapon selector in number order, RadioButton1 to RadioButton4.
inline constexpr std::array<ControlId, 4> kSelectorButtons = {
    scene::controlId("RadioButton1"), scene::controlId("RadioButton2"),
    scene::controlId("RadioButton3"), scene::controlId("RadioButton4"),
};

// The radio button of each slot: the numbering runs against the slots, so
// slot 1 (top) is RadioButton4 and slot 4 (bottom) RadioButton1.
inline constexpr std::array<ControlId, kSlotCount> kSlotButtons = {
    scene::controlId("RadioButton4"), scene::controlId("RadioButton3"),
    scene::controlId("RadioButton2"), scene::controlId("RadioButton1"),
};

// Panel and feature buttons touched by the panel's handlers.
inline constexpr ControlId kPanel = scene::controlId("Panel1");
inline constexpr ControlId kPoemButton = scene::controlId("BitBtn24");
inline constexpr ControlId kWeaponButton = scene::controlId("BitBtn27");
inline constexpr ControlId kWeaponBackdrop = scene::controlId("Image15");
inline constexpr ControlId kWeaponHint = scene::controlId("Image34");

}  // namespace vm::extras
