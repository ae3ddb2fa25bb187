#pragma once
// The profile button: the notice when no supporting character is selected,
// then the card of every supporting character whose portrait is visible when
// its turn in the roster comes. The profiles themselves are the cast's
// (design/cast.h); every text here is the literal UTF-16 the boxes show.

#include <string>
#include <string_view>

#include "design/cast.h"
#include "scene/scene_ops.h"

namespace vm::gallery {

// Between label and value: the full-width colon U+FF1A.
inline constexpr std::u16string_view kProfileColon = u"：";

// The whole text of a card whose character has no archived profile.
inline constexpr std::u16string_view kMissingProfileText = u"档案暂缺";

// A card's caption is the character's name followed by this.
inline constexpr std::u16string_view kProfileCaptionSuffix = u"档案";

inline constexpr std::u16string_view kProfileNoticeCaption = u"抱歉，人设个性资料查找不到";
inline constexpr std::u16string_view kProfileNoticeText = u"请点击配角头像，官方发布的人设人性资料仅限配角";

// The caption of a character's card: "Salvek档案".
std::u16string profileCaption(const design::CastMember& character);

// The card's text: "<label>：<value>" lines joined by CR LF with none after
// the last, or kMissingProfileText for a character without a profile.
std::u16string profileText(const design::CastMember& character);

// The profile button: the notice, or the cards of the selected supporting
// characters.
void showProfileCards(scene::SceneOps& ops);

}  // namespace vm::gallery
