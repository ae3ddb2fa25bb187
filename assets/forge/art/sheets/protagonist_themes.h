#pragma once
// The colours of the four protagonists, shared by their theme poems and the
// design sheets of their weapons, and the verse of each theme poem.

#include <array>
#include <cstdint>
#include <string_view>

namespace vm::forge::figart {

struct ProtagonistTheme {
    std::string_view name;
    std::uint32_t ink;     // darkest tone: lettering and line work
    std::uint32_t main;    // the protagonist's colour
    std::uint32_t accent;  // highlights, glows
    std::uint32_t paper;   // the tint of the paper
    std::array<std::string_view, 4> verse;  // four lines of seven characters, UTF-8
};

inline constexpr std::array<ProtagonistTheme, 4> kThemes = {{
    {"Arvenel", 0x14203F, 0x2C4E8A, 0x9CC4F0, 0xEEF0F0,
     {"霜锋出鞘照寒川", "孤影横江月满天", "一诺千山行不悔", "长歌直上九重烟"}},
    {"Ashvane", 0x3A0E0A, 0x9E1F1A, 0xF5A442, 0xF6E8D6,
     {"烈焰焚天卷赤云", "长枪破阵扫千军", "丹心未许风尘老", "一啸龙吟四海闻"}},
    {"Belisse", 0x2F5D62, 0x35A596, 0xF2B5C8, 0xF0F2EA,
     {"流云轻扇月华明", "青笛一声鸾鸟鸣", "星铃摇落花间露", "愿借春风渡众生"}},
    {"Zephrine", 0x0C0814, 0x5B3A8E, 0xC8B0FF, 0xE8E4EE,
     {"夜岚无声过重楼", "影随孤月冷如秋", "寒刃不问前尘事", "一点星灯照旧愁"}},
}};

inline const ProtagonistTheme* findTheme(std::string_view name)
{
    for (const ProtagonistTheme& t : kThemes)
        if (t.name == name) return &t;
    return nullptr;
}

}  // namespace vm::forge::figart
