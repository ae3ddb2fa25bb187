#pragma once
// The two shell buttons: the exit question and the about box.

#include <array>
#include <string>
#include <string_view>

#include "scene/scene_ops.h"

namespace vm::app {

inline constexpr std::u16string_view kExitQuestion = u"谢谢您的使用！  您确定要退出吗？";
inline constexpr std::u16string_view kExitCaption = u"退出确认";

inline constexpr std::u16string_view kAboutCaption = u"作者记";
// The about text line by line; empty entries are empty lines.
inline constexpr std::array<std::u16string_view, 14> kAboutLines = {
    u"本物供Vellmoor迷们收藏使用，完全绿色，不含任何插件及恶意程序！",
    u"熬夜制作，只为表达对国产游戏的支持。",
    u"有任何BUG请PM我，谢谢！",
    u"",
    u"免责申明：本软件内的关于游戏的图，诗，个性资料，取自《Vellmoor五》官网，",
    u"本人对图片做了简单的加工。",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"By  Orrinvale (qorvex)",
    u"",
    u"2011.7.7",
};

// kAboutLines joined by CR LF, without one after the last line.
std::u16string aboutText();

// Exit button: asks; only Yes closes the main window.
void askToExit(scene::SceneOps& ops);

// About button: shows the about box; its answer is not read.
void showAboutBox(scene::SceneOps& ops);

}  // namespace vm::app
