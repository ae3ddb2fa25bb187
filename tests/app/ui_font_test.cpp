// Every character of the program's texts is in the built-in font, so the
// texts render the same on a machine without any CJK font.

#include <QRawFont>

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/handlers/exit_about.h"
#include "app/main_window.h"
#include "app/ui_font.h"
#include "scene/scene_ops.h"
#include "extras/panel_messages.h"
#include "gallery/profile_table.h"

namespace {

std::vector<std::u16string_view> programTexts()
{
    std::vector<std::u16string_view> texts = {
        vm::app::kCaption,           u"作 者 记",          u"确定",
        u"是",                       u"否",                vm::app::kExitQuestion,
        vm::app::kExitCaption,       vm::app::kAboutCaption, vm::gallery::kProfileColon,
        vm::gallery::kMissingProfileText, vm::gallery::kProfileNoticeCaption, vm::gallery::kProfileNoticeText,
        vm::extras::kPoemMessageText, vm::extras::kPoemMessageCaption, vm::extras::kWeaponMessageText,
        vm::extras::kWeaponMessageCaption,
    };
    texts.insert(texts.end(), vm::app::kAboutLines.begin(), vm::app::kAboutLines.end());
    texts.insert(texts.end(), vm::gallery::kProfileLabels.begin(), vm::gallery::kProfileLabels.end());
    for (const auto& row : vm::gallery::kProfiles) {
        texts.push_back(row.caption);
        texts.insert(texts.end(), row.values.begin(), row.values.end());
    }
    return texts;
}

// The error box names the picture that failed by its key ("背景.Picture: "),
// so every control name is a text the program can show.
std::vector<QString> controlNames()
{
    std::vector<QString> names;
    for (const auto& control : vm::scene::kDesign)
        names.push_back(QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size())) +
                        QStringLiteral(".Picture: "));
    return names;
}

TEST(UiFont, HoldsEveryCharacterOfTheProgramsTexts)
{
    const QRawFont font = QRawFont::fromFont(vm::app::uiFont(12));
    ASSERT_TRUE(font.isValid());
    ASSERT_EQ(font.familyName(), QString::fromLatin1(vm::app::kUiFontFamily));
    std::vector<QString> texts = controlNames();
    for (std::u16string_view text : programTexts())
        texts.push_back(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    for (const QString& s : texts) {
        for (const char32_t c : s.toUcs4())
            EXPECT_TRUE(font.supportsCharacter(c))
                << "U+" << std::hex << static_cast<unsigned>(c) << " of \"" << s.toStdString() << "\"";
    }
}

}  // namespace
