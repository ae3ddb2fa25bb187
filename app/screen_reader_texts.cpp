#include "app/screen_reader_texts.h"

namespace vm::app {

scene::AccessibleText describeControl(scene::ControlId, const scene::Scene&) { return {}; }

}  // namespace vm::app
