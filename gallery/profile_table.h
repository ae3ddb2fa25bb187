#pragma once
// The profile cards of the 18 supporting characters, in roster order, and the
// notice shown when no supporting character is selected. Every text is the
// literal UTF-16 the message boxes show.

#include <array>
#include <string_view>

#include "gallery/character_table.h"

namespace vm::gallery {

// The seven field labels, in the order of every card's lines.
inline constexpr std::array<std::u16string_view, 7> kProfileLabels = {
    u"性别", u"年龄", u"好友", u"种族", u"身份", u"性格", u"喜好",
};

// Between label and value: the full-width colon U+FF1A.
inline constexpr std::u16string_view kProfileColon = u"：";

// The whole text of a card whose character has no archived profile.
inline constexpr std::u16string_view kMissingProfileText = u"档案暂缺";

inline constexpr std::u16string_view kProfileNoticeCaption = u"抱歉，人设个性资料查找不到";
inline constexpr std::u16string_view kProfileNoticeText = u"请点击配角头像，官方发布的人设人性资料仅限配角";

struct ProfileRow {
    CharacterIndex character;
    std::u16string_view caption;
    // One value per label; all empty for a character without an archived
    // profile, whose card reads kMissingProfileText.
    std::array<std::u16string_view, 7> values;

    constexpr bool archived() const { return !values[0].empty(); }
};

extern const std::array<ProfileRow, 18> kProfiles;

}  // namespace vm::gallery
