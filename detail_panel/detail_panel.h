#pragma once
// The detail panel's poem view and its closing. The panel keeps no state of
// its own: its state is the flags of the controls on it.

#include "scene/scene_ops.h"

namespace vm::detail_panel {

// Poem button: opens the poem view of the selected protagonist, or tells the
// user to pick a protagonist.
void openPoemView(scene::SceneOps& ops);

// Return button: closes the panel from any view and leaves it clean for the
// next opening (no poem, label, picture or hint shown, no slot chosen).
void closePanel(scene::SceneOps& ops);

}  // namespace vm::detail_panel
