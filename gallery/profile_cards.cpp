#include "gallery/profile_cards.h"

#include <string>

#include "gallery/profile_table.h"
#include "gallery/selection.h"

namespace vm::gallery {
namespace {

// The card's text: "<label>：<value>" lines joined by CR LF with none after
// the last, or kMissingProfileText for a character without a profile.
std::u16string profileText(const ProfileRow& row)
{
    if (!row.archived())
        return std::u16string(kMissingProfileText);
    std::u16string text;
    for (std::size_t i = 0; i < kProfileLabels.size(); ++i) {
        if (i != 0)
            text += u"\r\n";
        text += kProfileLabels[i];
        text += kProfileColon;
        text += row.values[i];
    }
    return text;
}

}  // namespace

void BitBtn25Click(scene::SceneOps& ops)
{
    if (!selectedSupportingCharacter(ops))
        ops.messageBox(std::u16string(kProfileNoticeText), std::u16string(kProfileNoticeCaption),
                       scene::MessageButtons::Ok);

    // Each portrait is read only when its row comes up: a selection made while
    // an earlier box was open counts for the rows still ahead.
    for (const ProfileRow& row : kProfiles)
        if (isSelected(ops, row.character))
            ops.messageBox(profileText(row), std::u16string(row.caption), scene::MessageButtons::Ok);
}

}  // namespace vm::gallery
