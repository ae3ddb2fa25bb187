#pragma once
// The click handlers of the 22 character buttons (BitBtn1Click ...
// BitBtn22Click): one routine, instantiated per row of the character table.

#include <array>
#include <utility>

#include "gallery/character_table.h"
#include "gallery/selection.h"
#include "scene/scene_ops.h"

namespace vm::gallery {

template <CharacterIndex Row>
void characterButtonClick(scene::SceneOps& ops)
{
    selectCharacter(ops, Row);
}

// Row i's handler at index i; its name is the design's click handler of the
// row's button.
inline constexpr std::array<scene::Handler, kCharacterCount> kCharacterButtonClicks =
    []<CharacterIndex... Row>(std::integer_sequence<CharacterIndex, Row...>) {
        return std::array<scene::Handler, kCharacterCount>{&characterButtonClick<Row>...};
    }(std::make_integer_sequence<CharacterIndex, kCharacterCount>{});

}  // namespace vm::gallery
