#pragma once
// The click handlers of the 22 character buttons: one routine, instantiated
// per row of the cast.

#include <array>
#include <utility>

#include "design/cast.h"
#include "gallery/selection.h"
#include "scene/scene_ops.h"

namespace vm::gallery {

// selectCharacter(ops, Row) in the shape of a click handler.
template <design::CastIndex Row>
void selectCharacter(scene::SceneOps& ops)
{
    selectCharacter(ops, Row);
}

// Row i's handler at index i; its name is the design's click handler of the
// row's button.
inline constexpr std::array<scene::Handler, design::kCastCount> kSelectCharacterHandlers =
    []<design::CastIndex... Row>(std::integer_sequence<design::CastIndex, Row...>)
{
    return std::array<scene::Handler, design::kCastCount>{&selectCharacter<Row>...};
}
(std::make_integer_sequence<design::CastIndex, design::kCastCount>{});

}  // namespace vm::gallery
