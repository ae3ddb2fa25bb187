#pragma once
// The key of a control's picture or glyph in the payload sets:
// "<control>.Picture" or "<control>.Glyph".

#include <string>

#include "scene/scene_ops.h"

namespace vm::scene {

inline std::string assetKey(const ControlDesign& d)
{
    return std::string(d.name) + (d.picture == PictureProp::Glyph ? ".Glyph" : ".Picture");
}

}  // namespace vm::scene
