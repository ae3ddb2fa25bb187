#pragma once
// The profile button: the notice when no supporting character is selected,
// then the card of every supporting character whose portrait is visible when
// its row is reached.

#include "scene/scene_ops.h"

namespace vm::gallery {

// Click handler of the profile button BitBtn25.
void BitBtn25Click(scene::SceneOps& ops);

}  // namespace vm::gallery
