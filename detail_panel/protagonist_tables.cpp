// Compile-time checks of the protagonist tables against the window design.

#include "detail_panel/protagonist_tables.h"

namespace vm::detail_panel {
namespace {

using design::kDesign;
using design::Role;

// Every poem, label and picture of the design appears exactly once, in the
// role the design gives it.
constexpr bool everyPanelPictureOnce()
{
    std::array<int, design::kControlCount> seen{};
    for (const PoemRow& r : kThemePoems)
        if (kDesign[r.poem].role != Role::ThemePoem || seen[r.poem]++)
            return false;
    for (const WeaponRow& r : kWeapons)
        for (int s = 0; s < kSlotCount; ++s) {
            if (kDesign[r.labels[s]].role != Role::WeaponLabel || seen[r.labels[s]]++)
                return false;
            if (kDesign[r.pictures[s]].role != Role::WeaponPicture || seen[r.pictures[s]]++)
                return false;
        }
    int listed = 0;
    for (int id = 0; id < design::kControlCount; ++id) {
        const Role role = kDesign[id].role;
        if (role == Role::ThemePoem || role == Role::WeaponLabel || role == Role::WeaponPicture)
            listed += seen[id];
    }
    return listed == 4 + 16 + 16;
}

// Slots are numbered top to bottom: each row's labels, and the selector
// buttons of the slots, go down the panel.
constexpr bool slotsRunTopToBottom()
{
    for (int s = 1; s < kSlotCount; ++s) {
        if (kDesign[kSlotButtons[s]].top <= kDesign[kSlotButtons[s - 1]].top)
            return false;
        for (const WeaponRow& r : kWeapons)
            if (kDesign[r.labels[s]].top <= kDesign[r.labels[s - 1]].top)
                return false;
    }
    return true;
}

static_assert(slotsRunTopToBottom());
static_assert(everyPanelPictureOnce());

}  // namespace
}  // namespace vm::detail_panel
