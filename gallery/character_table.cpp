// Compile-time checks that tie the character table to the window design: a
// row that names the wrong button, place or roster slot does not build.

#include "gallery/character_table.h"

namespace vm::gallery {
namespace {

using design::kDesign;
using design::Role;

// The number in a button's name: 12 for "BitBtn12".
constexpr int buttonNumber(std::string_view name)
{
    int n = 0;
    for (char ch : name.substr(6))
        n = n * 10 + (ch - '0');
    return name.substr(0, 6) == "BitBtn" ? n : -1;
}

constexpr bool buttonsAreInNumberOrderAtTheirDesignPlaces()
{
    for (int i = 0; i < kCharacterCount; ++i) {
        const Character& c = kCharacters[i];
        const auto& button = kDesign[c.button];
        if (button.role != Role::CharacterButton || button.left != c.left || button.top != c.top)
            return false;
        if (buttonNumber(button.name) != i + 1)
            return false;
    }
    return true;
}

// Portraits are created in roster order: roster position p is the p-th
// portrait of the design.
constexpr bool rosterIsTheCreationOrderOfThePortraits()
{
    int position = 0;
    for (int id = 0; id < design::kControlCount; ++id) {
        if (kDesign[id].role != Role::Portrait)
            continue;
        ++position;
        const Character& c = kCharacters[kRoster[position - 1]];
        if (c.portrait != id || c.rosterPosition != position)
            return false;
    }
    return position == kCharacterCount;
}

constexpr bool fourProtagonists()
{
    int count = 0;
    for (const Character& c : kCharacters)
        count += c.role == CharacterRole::Protagonist;
    return count == 4;
}

constexpr bool supportingTestOrderCoversEachSupportingCharacterOnce()
{
    std::array<int, kCharacterCount> seen{};
    for (CharacterIndex i : kSupportingTestOrder) {
        if (kCharacters[i].role != CharacterRole::Supporting || seen[i]++ != 0)
            return false;
    }
    return true;
}

static_assert(buttonsAreInNumberOrderAtTheirDesignPlaces());
static_assert(rosterIsTheCreationOrderOfThePortraits());
static_assert(fourProtagonists());
static_assert(supportingTestOrderCoversEachSupportingCharacterOnce());
// Zephrine (the last of the roster) first, Quenna (the one before) last.
static_assert(kCharacters[kSelectionWalk.front()].rosterPosition == kCharacterCount);
static_assert(kCharacters[kSelectionWalk.back()].rosterPosition == kCharacterCount - 1);

}  // namespace
}  // namespace vm::gallery
