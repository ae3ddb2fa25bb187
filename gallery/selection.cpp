/*
 * Turns the choice of a character into show and hide requests on the scene, and finds the current
 * choice by reading portrait visibility back. The scene's flags are the only state that the
 * writing and reading functions share.
 */
#include "gallery/selection.h"

#include <span>

namespace vm::gallery {
namespace {

using design::CastIndex;
using design::kCast;

std::optional<CastIndex> firstSelected(const scene::SceneOps& ops, std::span<const CastIndex> order)
{
    // If several portraits are visible, the earliest in the given order wins.
    for (CastIndex c : order)
        if (isSelected(ops, c))
            return c;
    return std::nullopt;
}

}  // namespace

void selectCharacter(scene::SceneOps& ops, CastIndex character)
{
    ops.hide(kCast[character].button);
    for (CastIndex other = 0; other < design::kCastCount; ++other)
        if (other != character)
            ops.show(kCast[other].button);
    for (CastIndex c : kSelectionWalk) {
        if (c == character)
            ops.show(kCast[c].portrait);
        else
            ops.hide(kCast[c].portrait);
    }
}

bool isSelected(const scene::SceneOps& ops, CastIndex character) { return ops.isVisible(kCast[character].portrait); }

std::optional<CastIndex> selectedSupportingCharacter(const scene::SceneOps& ops)
{
    return firstSelected(ops, design::kProfileLookupOrder);
}

}  // namespace vm::gallery
