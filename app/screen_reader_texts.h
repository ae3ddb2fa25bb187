#pragma once
// What a screen reader is told about each control of the main window: the
// character buttons by their character (role and epithet as description),
// the feature buttons by their word, the radio buttons by the weapon of
// their slot, the pictures by what they show, the panel by its view.

#include "scene/scene.h"
#include "scene/scene_accessibility.h"

namespace vm::app {

scene::AccessibleText describeControl(scene::ControlId id, const scene::Scene& scene);

}  // namespace vm::app
