#pragma once
// Selecting a character, and the reads that tell which one is selected.
// Nothing is stored: the selected character is the one whose portrait is
// visible, so every read asks the scene afresh.

#include <optional>

#include "gallery/character_table.h"
#include "scene/scene_ops.h"

namespace vm::gallery {

// Hides the character's button, shows the other 21 in button order, then walks
// the portraits in kSelectionWalk order showing the character's own and hiding
// the rest: 44 requests, nothing read.
void selectCharacter(scene::SceneOps& ops, CharacterIndex character);

// The visibility flag of the character's portrait.
bool isSelected(const scene::SceneOps& ops, CharacterIndex character);

// The selected character if a supporting character; reads the portraits in
// kSupportingTestOrder and stops at the first visible one.
std::optional<CharacterIndex> selectedSupportingCharacter(const scene::SceneOps& ops);

}  // namespace vm::gallery
