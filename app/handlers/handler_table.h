#pragma once
// Binds the click-handler names of the window design to their code.

#include <string_view>

#include "scene/scene_ops.h"

namespace vm::app {

// The handler named `name` ("BitBtn1Click", "RadioButton4Click", ...), or
// nullptr when the design names no such handler.
scene::Handler handlerFor(std::string_view name);

}  // namespace vm::app
