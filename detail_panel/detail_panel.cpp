#include "detail_panel/detail_panel.h"

#include <string>

#include "detail_panel/panel_messages.h"
#include "detail_panel/protagonist_tables.h"

namespace vm::detail_panel {

void openPoemView(scene::SceneOps& ops)
{
    // The poem view shows none of the weapon view's furniture, whichever view
    // the panel showed last.
    ops.hide(kWeaponHint);
    ops.hide(kWeaponBackdrop);
    for (ControlId radio : kSelectorButtons)
        ops.hide(radio);

    bool opened = false;
    for (const PoemRow& row : kThemePoems) {
        if (!ops.isVisible(row.portrait))
            continue;
        ops.show(kPanel);
        ops.hide(kWeaponButton);
        ops.hide(kPoemButton);
        ops.show(row.poem);
        opened = true;
    }
    if (!opened)
        ops.messageBox(std::u16string(kPoemMessageText), std::u16string(kPoemMessageCaption),
                       scene::MessageButtons::Ok);
}

void closePanel(scene::SceneOps& ops)
{
    ops.show(kWeaponButton);
    ops.show(kPoemButton);
    ops.hide(kPanel);
    // Unchecking runs no selector handler; only becoming checked does.
    for (ControlId radio : kSelectorButtons)
        ops.setChecked(radio, false);
    for (const PoemRow& row : kThemePoems)
        ops.hide(row.poem);
    for (ControlId radio : kSelectorButtons)
        ops.hide(radio);
    ops.hide(kWeaponHint);
    for (const WeaponRow& row : kWeapons)
        for (ControlId label : row.labels)
            ops.hide(label);
    for (const WeaponRow& row : kWeapons)
        for (ControlId picture : row.pictures)
            ops.hide(picture);
    // The backdrop keeps its flag: the next opening sets it either way.
}

}  // namespace vm::detail_panel
