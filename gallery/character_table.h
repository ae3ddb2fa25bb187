#pragma once
// The 22 characters in button order: the button that selects each one, where
// that button stands, the character's role, its portrait and its roster
// position (the creation order of the portraits). The selection, the profile
// cards and the protagonist extras all address characters through this table.

#include <array>
#include <cstdint>
#include <string_view>

#include "scene/design_table.h"

namespace vm::gallery {

enum class CharacterRole : std::uint8_t { Protagonist, Supporting };

// A row of kCharacters: button number - 1.
using CharacterIndex = int;

struct Character {
    std::string_view name;
    scene::ControlId button;
    int left, top;  // the button's place on the main window
    CharacterRole role;
    scene::ControlId portrait;
    int rosterPosition;  // 1..22
};

inline constexpr int kCharacterCount = 22;

namespace detail {
// One row as the table reads: button, its left and top, character, role,
// roster position. The portrait bears the character's name.
consteval Character row(std::string_view button, int left, int top, std::string_view name,
                        CharacterRole role, int rosterPosition)
{
    return {name, scene::controlId(button), left, top, role, scene::controlId(name), rosterPosition};
}
inline constexpr CharacterRole kProtagonist = CharacterRole::Protagonist;
inline constexpr CharacterRole kSupporting = CharacterRole::Supporting;
}  // namespace detail

inline constexpr std::array<Character, kCharacterCount> kCharacters = {{
    detail::row("BitBtn1", 56, 173, "Arvenel", detail::kProtagonist, 4),
    detail::row("BitBtn2", 277, 392, "Nymbra", detail::kSupporting, 15),
    detail::row("BitBtn3", 189, 392, "Grimmard", detail::kSupporting, 7),
    detail::row("BitBtn4", 93, 392, "Liselle", detail::kSupporting, 11),
    detail::row("BitBtn5", 5, 392, "Salvek", detail::kSupporting, 8),
    detail::row("BitBtn6", 5, 299, "Mirel", detail::kSupporting, 1),
    detail::row("BitBtn7", 93, 299, "Tessaly", detail::kSupporting, 20),
    detail::row("BitBtn8", 189, 299, "Quenna", detail::kSupporting, 21),
    detail::row("BitBtn9", 277, 299, "Roderan", detail::kSupporting, 19),
    detail::row("BitBtn10", 369, 299, "Halcombe", detail::kSupporting, 18),
    detail::row("BitBtn11", 356, 173, "Zephrine", detail::kProtagonist, 22),
    detail::row("BitBtn12", 256, 173, "Belisse", detail::kProtagonist, 3),
    detail::row("BitBtn13", 159, 173, "Ashvane", detail::kProtagonist, 2),
    detail::row("BitBtn14", 369, 484, "Brennic", detail::kSupporting, 9),
    detail::row("BitBtn15", 277, 484, "Odrec", detail::kSupporting, 6),
    detail::row("BitBtn16", 189, 484, "Fennick", detail::kSupporting, 16),
    detail::row("BitBtn17", 93, 484, "Carissel", detail::kSupporting, 13),
    detail::row("BitBtn18", 5, 484, "Morlane", detail::kSupporting, 10),
    detail::row("BitBtn19", 93, 575, "Vorcath", detail::kSupporting, 12),
    detail::row("BitBtn20", 369, 392, "Pellin", detail::kSupporting, 5),
    detail::row("BitBtn21", 279, 575, "Evrard", detail::kSupporting, 17),
    detail::row("BitBtn22", 189, 575, "Drusk", detail::kSupporting, 14),
}};

// Row of the character called `name`; an unknown name does not compile.
consteval CharacterIndex characterIndex(std::string_view name)
{
    for (int i = 0; i < kCharacterCount; ++i)
        if (kCharacters[i].name == name)
            return i;
    throw "no character of that name";
}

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

// The protagonists in the order every protagonist test reads their portraits.
inline constexpr std::array<CharacterIndex, 4> kProtagonistTestOrder = {
    characterIndex("Arvenel"), characterIndex("Ashvane"), characterIndex("Belisse"),
    characterIndex("Zephrine"),
};

// The supporting characters in the order the profile button looks for a
// selected one before it decides to show its notice.
inline constexpr std::array<CharacterIndex, 18> kSupportingTestOrder = {
    characterIndex("Pellin"),   characterIndex("Mirel"),   characterIndex("Odrec"),
    characterIndex("Grimmard"), characterIndex("Salvek"),  characterIndex("Brennic"),
    characterIndex("Morlane"),  characterIndex("Liselle"), characterIndex("Carissel"),
    characterIndex("Drusk"),    characterIndex("Nymbra"),  characterIndex("Fennick"),
    characterIndex("Evrard"),   characterIndex("Halcombe"), characterIndex("Roderan"),
    characterIndex("Tessaly"),  characterIndex("Quenna"),  characterIndex("Vorcath"),
};

}  // namespace vm::gallery
