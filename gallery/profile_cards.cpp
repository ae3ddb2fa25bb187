#include "gallery/profile_cards.h"

#include "gallery/selection.h"

namespace vm::gallery {
namespace {

// profileCaption widens a name byte by byte.
constexpr bool castNamesAreAscii()
{
    for (const design::CastMember& c : design::kCast)
        for (char ch : c.name)
            if (static_cast<unsigned char>(ch) >= 0x80)
                return false;
    return true;
}
static_assert(castNamesAreAscii());

}  // namespace

std::u16string profileCaption(const design::CastMember& character)
{
    std::u16string caption(character.name.begin(), character.name.end());
    caption += kProfileCaptionSuffix;
    return caption;
}

std::u16string profileText(const design::CastMember& character)
{
    if (!character.hasProfile())
        return std::u16string(kMissingProfileText);
    std::u16string text;
    for (int i = 0; i < design::kProfileFieldCount; ++i) {
        if (i != 0)
            text += u"\r\n";
        text += design::kProfileLabels[i];
        text += kProfileColon;
        text += character.profile[i];
    }
    return text;
}

void showProfileCards(scene::SceneOps& ops)
{
    if (!selectedSupportingCharacter(ops))
        ops.messageBox(std::u16string(kProfileNoticeText), std::u16string(kProfileNoticeCaption),
                       scene::MessageButtons::Ok);

    // Each portrait is read only when its turn comes: a selection made while
    // an earlier box was open counts for the characters still ahead.
    for (design::CastIndex c : design::kRoster) {
        const design::CastMember& character = design::kCast[c];
        if (character.role == design::CastRole::Supporting && isSelected(ops, c))
            ops.messageBox(profileText(character), profileCaption(character), scene::MessageButtons::Ok);
    }
}

}  // namespace vm::gallery
