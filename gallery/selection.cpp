#include "gallery/selection.h"

#include <span>

namespace vm::gallery {
namespace {

std::optional<CharacterIndex> firstSelected(const scene::SceneOps& ops,
                                            std::span<const CharacterIndex> order)
{
    for (CharacterIndex c : order)
        if (isSelected(ops, c))
            return c;
    return std::nullopt;
}

}  // namespace

void selectCharacter(scene::SceneOps& ops, CharacterIndex character)
{
    ops.hide(kCharacters[character].button);
    for (CharacterIndex other = 0; other < kCharacterCount; ++other)
        if (other != character)
            ops.show(kCharacters[other].button);
    for (CharacterIndex c : kSelectionWalk) {
        if (c == character)
            ops.show(kCharacters[c].portrait);
        else
            ops.hide(kCharacters[c].portrait);
    }
}

bool isSelected(const scene::SceneOps& ops, CharacterIndex character)
{
    return ops.isVisible(kCharacters[character].portrait);
}

std::optional<CharacterIndex> selectedSupportingCharacter(const scene::SceneOps& ops)
{
    return firstSelected(ops, kSupportingTestOrder);
}

}  // namespace vm::gallery
