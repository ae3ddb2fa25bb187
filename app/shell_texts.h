#pragma once
// The shell's own texts: the main window's caption and the captions of the
// message boxes' buttons.

#include <string_view>

namespace vm::app {

inline constexpr std::u16string_view kCaption = u"《Vellmoor 五》    角色档案        By    Orrinvale  （qorvex）";

inline constexpr std::u16string_view kOkButtonText = u"确定";
inline constexpr std::u16string_view kYesButtonText = u"是";
inline constexpr std::u16string_view kNoButtonText = u"否";

}  // namespace vm::app
