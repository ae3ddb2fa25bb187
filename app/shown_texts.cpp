/*
 * Collects strings from the constant tables into one UTF-16 list, through three helpers that each
 * append their share. Repeated texts stay in, and the order carries no meaning for a reader who
 * wants the characters. Texts joined at run time are covered by listing their parts, so a new
 * table of shown or spoken words must be added to one of the helpers, or its characters may be
 * absent from the built-in font.
 */
#include "app/shown_texts.h"

#include <QString>

#include <string_view>

#include "app/handlers/exit_about.h"
#include "app/screen_reader_words.h"
#include "app/shell_texts.h"
#include "design/cast.h"
#include "design/catalogue.h"
#include "design/design_table.h"
#include "design/lettering.h"
#include "detail_panel/panel_messages.h"
#include "gallery/profile_cards.h"

namespace vm::app {
namespace {

// The design tables hold UTF-8 and the list UTF-16; QString does the conversion, with the length
// given since a view need not end in a null.
std::u16string fromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toStdU16String();
}

void addShellTexts(std::vector<std::u16string>& texts)
{
    // emplace_back rather than push_back, because a u16string is made from a view only by an
    // explicit constructor.
    for (std::u16string_view t :
         {kCaption, kOkButtonText, kYesButtonText, kNoButtonText, kExitQuestion, kExitCaption, kAboutCaption})
        texts.emplace_back(t);
    for (std::u16string_view line : kAboutLines)
        texts.emplace_back(line);
    for (const design::Caption& c : design::kCaptions)
        texts.push_back(fromUtf8(c.text));
    // An error box names the picture that failed by its key: "背景.Picture: ...".
    for (const design::AssetEntry& a : design::kCatalogue)
        texts.push_back(fromUtf8(a.key) + u": ");
}

void addBoxTexts(std::vector<std::u16string>& texts)
{
    for (std::u16string_view t :
         {gallery::kProfileNoticeCaption, gallery::kProfileNoticeText, detail_panel::kPoemMessageText,
          detail_panel::kPoemMessageCaption, detail_panel::kWeaponMessageText, detail_panel::kWeaponMessageCaption})
        texts.emplace_back(t);
    // Captions and texts are composed for each supporting member, so the finished strings are
    // listed here; other roles are passed over.
    for (const design::CastMember& c : design::kCast)
        if (c.role == design::CastRole::Supporting) {
            texts.push_back(gallery::profileCaption(c));
            texts.push_back(gallery::profileText(c));
        }
}

// What the screen-reader texts are made of.
void addSpokenWords(std::vector<std::u16string>& texts)
{
    for (const ButtonWord& w : kButtonWords)
        texts.emplace_back(w.word);
    for (std::u16string_view t : {kPause, kFullStop, kColon, kClosed, kPanelWord, kWeaponViewWord})
        texts.emplace_back(t);
    // A role held by several members is added once for each of them.
    for (const design::CastMember& c : design::kCast) {
        texts.push_back(fromUtf8(c.name));
        texts.push_back(fromUtf8(design::roleName(c.role)));
        texts.push_back(fromUtf8(c.epithet));
    }
    for (const design::Protagonist& p : design::kProtagonists) {
        texts.push_back(fromUtf8(p.poem.heading));
        for (std::string_view line : p.poem.verse)
            texts.push_back(fromUtf8(line));
        // sheetWords counts slots from 1, so the loop runs from 1 up to and including kSlotCount.
        for (int slot = 1; slot <= design::kSlotCount; ++slot)
            for (const std::string& word : design::sheetWords(p, slot))
                texts.push_back(fromUtf8(word));
    }
    for (const design::Hint& h : design::kHints) {
        texts.push_back(fromUtf8(h.first));
        texts.push_back(fromUtf8(h.second));
    }
}

}  // namespace

std::vector<std::u16string> shownTexts()
{
    std::vector<std::u16string> texts;
    addShellTexts(texts);
    addBoxTexts(texts);
    addSpokenWords(texts);
    return texts;
}

}  // namespace vm::app
