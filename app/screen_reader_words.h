#pragma once
// The words the screen-reader texts put between the cast's and the design's
// own: the feature buttons by the word their glyph shows, and the joins.

#include <array>
#include <string_view>

#include "design/design_table.h"

namespace vm::app {

struct ButtonWord {
    design::ControlId control;
    std::u16string_view word;
};
inline constexpr std::array<ButtonWord, 5> kButtonWords = {{
    {design::controlId("BitBtn24"), u"主题诗"},
    {design::controlId("BitBtn27"), u"武器"},
    {design::controlId("BitBtn25"), u"人物小传"},
    {design::controlId("BitBtn23"), u"退出"},
    {design::controlId("BitBtn26"), u"返回"},
}};

inline constexpr std::u16string_view kPause = u"，";     // between a name and its epithet, or two lines
inline constexpr std::u16string_view kFullStop = u"。";  // between two things one action did
inline constexpr std::u16string_view kColon = u"：";     // between a view and what it shows
inline constexpr std::u16string_view kClosed = u" 已关闭";
inline constexpr std::u16string_view kPanelWord = u"详情面板";
inline constexpr std::u16string_view kWeaponViewWord = u"武器";  // "<protagonist> 武器"

}  // namespace vm::app
