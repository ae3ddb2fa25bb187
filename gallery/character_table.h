#pragma once
// The 22 characters in button order: the button that selects each one, where
// that button stands, the character's role, its portrait and its roster
// position (the creation order of the portraits), all read from the cast and
// the window design. The selection, the profile cards and the protagonist
// extras address characters through this table.

#include <array>
#include <cstdint>
#include <string_view>

#include "design/cast.h"

namespace vm::gallery {

using CharacterRole = design::CastRole;

// A row of kCharacters: button number - 1.
using CharacterIndex = design::CastIndex;

struct Character {
    std::string_view name;
    design::ControlId button;
    int left, top;  // the button's place on the main window
    CharacterRole role;
    design::ControlId portrait;
    int rosterPosition;  // 1..22
};

inline constexpr int kCharacterCount = design::kCastCount;

// The cast with the places of their buttons and their roster positions
// (portrait p of the design is roster position p).
inline constexpr std::array<Character, kCharacterCount> kCharacters = [] {
    std::array<Character, kCharacterCount> rows{};
    for (int i = 0; i < kCharacterCount; ++i) {
        const design::CastMember& c = design::kCast[i];
        int position = 0;
        for (design::ControlId id = 0; id <= c.portrait; ++id)
            position += design::kDesign[id].role == design::Role::Portrait;
        rows[i] = {c.name, c.button, design::kDesign[c.button].left, design::kDesign[c.button].top,
                   c.role, c.portrait, position};
    }
    return rows;
}();

// Row of the character called `name`; an unknown name does not compile.
consteval CharacterIndex characterIndex(std::string_view name) { return design::castIndex(name); }

// Roster order (Mirel first, Zephrine last), as rows of kCharacters.
inline constexpr std::array<CharacterIndex, kCharacterCount> kRoster = [] {
    std::array<CharacterIndex, kCharacterCount> roster{};
    for (int i = 0; i < kCharacterCount; ++i)
        roster[kCharacters[i].rosterPosition - 1] = i;
    return roster;
}();

// The order in which a selection sets the portraits: Zephrine (the last of the
// roster) first, then roster positions 1 to 21.
inline constexpr std::array<CharacterIndex, kCharacterCount> kSelectionWalk = [] {
    std::array<CharacterIndex, kCharacterCount> walk{};
    walk[0] = kRoster[kCharacterCount - 1];
    for (int i = 0; i + 1 < kCharacterCount; ++i)
        walk[i + 1] = kRoster[i];
    return walk;
}();

// The supporting characters in the order the profile button looks for a
// selected one before it decides to show its notice.
inline constexpr const std::array<CharacterIndex, 18>& kSupportingTestOrder = design::kProfileLookupOrder;

}  // namespace vm::gallery
