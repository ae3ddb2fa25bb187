#pragma once
// The detail panel's weapon view: the weapon button that opens it and the
// four selector handlers that show one weapon picture at a time.

#include <array>

#include "detail_panel/protagonist_tables.h"
#include "scene/scene_ops.h"

namespace vm::detail_panel {

// Weapon button: asks for a protagonist if none is selected, then opens the
// weapon view of the protagonist selected once that message is closed.
void openWeaponView(scene::SceneOps& ops);

// The selector buttons: each shows one slot's weapon picture, slot 1 at the
// top.
void showWeaponSlot1(scene::SceneOps& ops);
void showWeaponSlot2(scene::SceneOps& ops);
void showWeaponSlot3(scene::SceneOps& ops);
void showWeaponSlot4(scene::SceneOps& ops);

// Slot s + 1's handler at index s; its name is the design's click handler of
// kSlotButtons[s], whose numbering runs against the slots.
inline constexpr std::array<scene::Handler, kSlotCount> kShowWeaponSlotHandlers = {&showWeaponSlot1, &showWeaponSlot2,
                                                                                   &showWeaponSlot3, &showWeaponSlot4};

}  // namespace vm::detail_panel
