#pragma once
// The detail panel's weapon view: the weapon button that opens it and the
// four selector handlers that show one weapon picture at a time.

#include "scene/scene_ops.h"

namespace vm::extras {

// Weapon button: asks for a protagonist if none is selected, then opens the
// weapon view of the protagonist selected once that message is closed.
void BitBtn27Click(scene::SceneOps& ops);

// The selector handlers: RadioButton4 is slot 1 (top) ... RadioButton1 slot 4.
void RadioButton1Click(scene::SceneOps& ops);
void RadioButton2Click(scene::SceneOps& ops);
void RadioButton3Click(scene::SceneOps& ops);
void RadioButton4Click(scene::SceneOps& ops);

}  // namespace vm::extras
