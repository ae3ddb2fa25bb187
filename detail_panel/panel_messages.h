#pragma once
// The two messages of the detail panel: no protagonist selected when the poem
// or the weapon button is clicked. Both use the full-width comma U+FF0C.

#include <string_view>

namespace vm::detail_panel {

inline constexpr std::u16string_view kPoemMessageText = u"请点击主角头像，官方发布的主题诗仅限四位主角";
inline constexpr std::u16string_view kPoemMessageCaption = u"抱歉，主题诗查找不到";

inline constexpr std::u16string_view kWeaponMessageText = u"请点击主角头像，官方发布的武器设定图仅限四位主角";
inline constexpr std::u16string_view kWeaponMessageCaption = u"抱歉，武器设定图查找不到";

}  // namespace vm::detail_panel
