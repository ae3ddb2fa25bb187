// Every character of the program's texts is in the built-in font, so the
// texts render the same on a machine without any CJK font.

#include <QRawFont>

#include <string>

#include <gtest/gtest.h>

#include "app/shown_texts.h"
#include "app/ui_font.h"

namespace {

// Walks the program's table of every text it can show, the table the font
// is cut to: each of their characters is in the font.
TEST(UiFont, HoldsEveryCharacterOfTheProgramsTexts)
{
    const QRawFont font = QRawFont::fromFont(vm::app::uiFont(12));
    ASSERT_TRUE(font.isValid());
    ASSERT_EQ(font.familyName(), QString::fromLatin1(vm::app::kUiFontFamily));
    for (const std::u16string& text : vm::app::shownTexts()) {
        const QString s = QString::fromStdU16String(text);
        for (const char32_t c : s.toUcs4()) {
            if (c == U'\r' || c == U'\n')
                continue;  // a line break is layout, not a glyph
            EXPECT_TRUE(font.supportsCharacter(c))
                << "U+" << std::hex << static_cast<unsigned>(c) << " of \"" << s.toStdString() << "\"";
        }
    }
}

}  // namespace
