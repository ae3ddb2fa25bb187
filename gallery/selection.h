#pragma once
// Selecting a character, and the reads that tell which one is selected.
// Nothing is stored: the selected character is the one whose portrait is
// visible, so every read asks the scene afresh. Characters are rows of
// design::kCast.

#include <array>
#include <optional>

#include "design/cast.h"
#include "scene/scene_ops.h"

namespace vm::gallery {

// The order in which a selection sets the portraits: Zephrine (the last of
// the roster) first, then roster positions 1 to 21.
inline constexpr std::array<design::CastIndex, design::kCastCount> kSelectionWalk = [] {
    std::array<design::CastIndex, design::kCastCount> walk{};
    walk[0] = design::kRoster[design::kCastCount - 1];
    for (int i = 0; i + 1 < design::kCastCount; ++i)
        walk[i + 1] = design::kRoster[i];
    return walk;
}();

// Hides the character's button, shows the other 21 in button order, then walks
// the portraits in kSelectionWalk order showing the character's own and hiding
// the rest: 44 requests, nothing read.
void selectCharacter(scene::SceneOps& ops, design::CastIndex character);

// The visibility flag of the character's portrait.
bool isSelected(const scene::SceneOps& ops, design::CastIndex character);

// The selected character if a supporting character; reads the portraits in
// design::kProfileLookupOrder and stops at the first visible one.
std::optional<design::CastIndex> selectedSupportingCharacter(const scene::SceneOps& ops);

}  // namespace vm::gallery
