#pragma once
// What a screen reader is told about each control of the main window: the
// character buttons by their character (role and epithet as description),
// the feature buttons by their word, the radio buttons by the weapon of
// their slot, the pictures by what they show, the panel by its view; and
// what each action did: the portrait chosen, the view opened with what it
// shows, the weapon sheet with its words, the panel closed.

#include <QString>

#include "scene/scene.h"
#include "scene/scene_accessibility.h"

namespace vm::app {

scene::AccessibleText describeControl(scene::ControlId id, const scene::Scene& scene);

QString describeOutcome(const scene::Outcome& outcome, const scene::Scene& scene);

// A caption as it is said rather than laid out: runs of spaces become one,
// and a space between two Chinese characters, there only to spread them,
// goes ("作 者 记" is said "作者记").
QString spokenForm(const QString& caption);

}  // namespace vm::app
