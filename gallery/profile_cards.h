#pragma once
// The profile button: the notice when no supporting character is selected,
// then the card of every supporting character whose portrait is visible when
// its row is reached.

#include <string>

#include "gallery/profile_table.h"
#include "scene/scene_ops.h"

namespace vm::gallery {

// The card's text: "<label>：<value>" lines joined by CR LF with none after
// the last, or kMissingProfileText for a character without a profile.
std::u16string profileText(const ProfileRow& row);

// Click handler of the profile button BitBtn25.
void BitBtn25Click(scene::SceneOps& ops);

}  // namespace vm::gallery
