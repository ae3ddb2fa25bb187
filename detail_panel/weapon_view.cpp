#include "detail_panel/weapon_view.h"

#include <string>

#include "detail_panel/panel_messages.h"
#include "detail_panel/protagonist_tables.h"

namespace vm::detail_panel {
namespace {

bool anyProtagonistSelected(const scene::SceneOps& ops)
{
    for (const WeaponRow& row : kWeapons)
        if (ops.isVisible(row.portrait))
            return true;
    return false;
}

// Shows slot `slot`'s (1..4) weapon picture of the protagonist selected now,
// after hiding the hint and every weapon picture.
void showWeapon(scene::SceneOps& ops, int slot)
{
    ops.hide(kWeaponHint);
    for (const WeaponRow& row : kWeapons)
        for (ControlId picture : row.pictures)
            ops.hide(picture);
    // The selection of this moment decides, not the protagonist whose labels
    // the open view shows.
    for (const WeaponRow& row : kWeapons)
        if (ops.isVisible(row.portrait))
            ops.show(row.pictures[slot - 1]);
}

}  // namespace

void openWeaponView(scene::SceneOps& ops)
{
    if (!anyProtagonistSelected(ops)) {
        // The box is ownerless: the user may select a protagonist meanwhile,
        // and the view then opens for that one once the box is closed.
        ops.messageBox(std::u16string(kWeaponMessageText), std::u16string(kWeaponMessageCaption),
                       scene::MessageButtons::Ok);
        // If a click made while the box was open already opened the panel
        // (poem or weapon view), opening it again here would lay weapon labels,
        // backdrop and hint over that view. Leave the open panel alone.
        if (ops.isVisible(kPanel))
            return;
    }

    ops.show(kWeaponBackdrop);
    for (ControlId radio : kSelectorButtons)
        ops.show(radio);

    for (const WeaponRow& row : kWeapons) {
        if (!ops.isVisible(row.portrait))
            continue;
        ops.show(kPanel);
        ops.show(kWeaponHint);
        ops.hide(kWeaponButton);
        ops.hide(kPoemButton);
        for (ControlId label : row.labels)
            ops.show(label);
    }
}

void showWeaponSlot1(scene::SceneOps& ops) { showWeapon(ops, 1); }
void showWeaponSlot2(scene::SceneOps& ops) { showWeapon(ops, 2); }
void showWeaponSlot3(scene::SceneOps& ops) { showWeapon(ops, 3); }
void showWeaponSlot4(scene::SceneOps& ops) { showWeapon(ops, 4); }

}  // namespace vm::detail_panel
