#pragma once
// Words lettered into the pictures, beyond the cast's own facts: the two
// hints of the empty views and the fixed words of a weapon's design sheet.
// The painter letters them and the screen-reader texts say them; both read
// them from here.

#include <array>
#include <string>
#include <string_view>

#include "design/cast.h"
#include "design/design_table.h"

namespace vm::design {

// A hint of an empty view: two lines of lettering, UTF-8.
struct Hint {
    ControlId picture;
    std::string_view first;
    std::string_view second;
};

inline constexpr Hint kPortraitHint{controlId("Image29"), "请点击左侧角色头像", "此处将显示角色设计图"};
inline constexpr Hint kWeaponHint{controlId("Image34"), "请在上方选择武器名称", "此处将显示武器设计图"};
inline constexpr std::array<Hint, 2> kHints = {kPortraitHint, kWeaponHint};
static_assert(kDesign[kPortraitHint.picture].role == Role::PortraitHint);
static_assert(kDesign[kWeaponHint.picture].role == Role::WeaponHint);

// A weapon sheet's subtitle: "<owner> · 兵器图谱 其<slot>".
inline constexpr std::string_view kSheetSeries = " · 兵器图谱 其";
inline constexpr std::array<std::string_view, kSlotCount> kSlotNumerals = {"一", "二", "三", "四"};
// The label under the magnified inset.
inline constexpr std::string_view kSheetInsetLabel = "细部";

inline std::string sheetSubtitle(const Protagonist& owner, int slot)
{
    return std::string(owner.name()) + std::string(kSheetSeries) + std::string(kSlotNumerals.at(slot - 1));
}

// Every word of the sheet of `owner`'s weapon in `slot` (1 to 4), in reading
// order: the name, the subtitle, the length line, the two callouts, the inset.
inline std::array<std::string, 6> sheetWords(const Protagonist& owner, int slot)
{
    const Weapon& w = owner.weapons.at(slot - 1);
    return {std::string(w.name),
            sheetSubtitle(owner, slot),
            std::string(w.sheet.length),
            std::string(w.sheet.parts[0].label),
            std::string(w.sheet.parts[1].label),
            std::string(kSheetInsetLabel)};
}

}  // namespace vm::design
