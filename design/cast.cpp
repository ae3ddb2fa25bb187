// Compile-time checks that tie the cast to the window design and the picture
// catalogue: a row naming the wrong button, portrait, poem or weapon picture,
// a protagonist missing a weapon kind, or a half-filled profile does not
// build.

#include "design/cast.h"

namespace vm::design {
namespace {

// The number in a button's name: 12 for "BitBtn12".
constexpr int buttonNumber(std::string_view name)
{
    if (name.substr(0, 6) != "BitBtn")
        return -1;
    int n = 0;
    for (char ch : name.substr(6))
        n = n * 10 + (ch - '0');
    return n;
}

constexpr bool rowsAreButtonsInNumberOrderAndPortraitsOnce()
{
    std::array<int, kControlCount> seen{};
    for (int i = 0; i < kCastCount; ++i) {
        const CastMember& c = kCast[i];
        if (kDesign[c.button].role != Role::CharacterButton || buttonNumber(kDesign[c.button].name) != i + 1)
            return false;
        if (kDesign[c.portrait].role != Role::Portrait || seen[c.portrait]++)
            return false;
        if (c.epithet.empty())
            return false;
    }
    return true;
}

constexpr bool everyCharacterHasACataloguedPortrait()
{
    for (const CastMember& c : kCast)
        if (portraitAsset(c).format != Format::Jpeg)
            return false;
    return true;
}

// The protagonists are exactly the cast's protagonists, each once.
constexpr bool protagonistsAreTheLeads()
{
    std::array<int, kCastCount> seen{};
    for (const Protagonist& p : kProtagonists)
        if (p.cast().role != CastRole::Protagonist || seen[p.member]++)
            return false;
    int leads = 0;
    for (const CastMember& c : kCast)
        leads += c.role == CastRole::Protagonist;
    return leads == static_cast<int>(kProtagonists.size());
}

// Compares rows directly rather than through findAsset's pointer: with the
// sanitizers on, GCC no longer folds a null test of a pointer into a static
// array inside a constant expression.
constexpr bool isCatalogued(std::string_view key)
{
    for (const AssetEntry& a : kCatalogue)
        if (a.key == key)
            return true;
    return false;
}

constexpr bool keyIsControlPicture(std::string_view key, ControlId control)
{
    constexpr std::string_view suffix = ".Picture";
    return key.size() == kDesign[control].name.size() + suffix.size() && key.starts_with(kDesign[control].name) &&
           key.ends_with(suffix);
}

// A poem's heading is the protagonist's name and "主题诗"; its verse four
// lines of seven characters (three UTF-8 bytes each).
constexpr bool poemsBelongToTheirProtagonists()
{
    constexpr std::string_view word = " 主题诗";
    for (const Protagonist& p : kProtagonists) {
        const ThemePoem& poem = p.poem;
        if (kDesign[poem.picture].role != Role::ThemePoem)
            return false;
        if (poem.heading.size() != p.name().size() + word.size() || !poem.heading.starts_with(p.name()) ||
            !poem.heading.ends_with(word))
            return false;
        if (!kDesign[poem.picture].name.starts_with(p.name()))
            return false;
        for (std::string_view line : poem.verse)
            if (line.size() != 7 * 3)
                return false;
    }
    return true;
}

// Every label and design sheet is the picture of its control, catalogued
// as what it is; the sixteen weapons are of sixteen kinds.
constexpr bool weaponsAreCataloguedAndOfEveryKind()
{
    std::array<int, kWeaponKindCount> kinds{};
    for (const Protagonist& p : kProtagonists)
        for (const Weapon& w : p.weapons) {
            if (kDesign[w.label].role != Role::WeaponLabel || kDesign[w.picture].role != Role::WeaponPicture)
                return false;
            if (!keyIsControlPicture(w.labelKey, w.label) || !keyIsControlPicture(w.pictureKey, w.picture))
                return false;
            if (!isCatalogued(w.labelKey) || !isCatalogued(w.pictureKey))
                return false;
            if (w.name.empty() || kinds[static_cast<int>(w.kind)]++)
                return false;
        }
    return true;
}

// Slots run top to bottom on the panel.
constexpr bool labelsRunTopToBottom()
{
    for (const Protagonist& p : kProtagonists)
        for (int s = 1; s < kSlotCount; ++s)
            if (kDesign[p.weapons[s].label].top <= kDesign[p.weapons[s - 1].label].top)
                return false;
    return true;
}

// A profile is all seven values or none, and only supporting characters have
// one.
constexpr bool profilesAreCompleteOrEmpty()
{
    for (const CastMember& c : kCast) {
        int filled = 0;
        for (const std::u16string_view& value : c.profile)
            filled += !value.empty();
        if (filled != 0 && (filled != kProfileFieldCount || c.role != CastRole::Supporting))
            return false;
    }
    return true;
}

constexpr bool profileLookupCoversEachSupportingCharacterOnce()
{
    std::array<int, kCastCount> seen{};
    for (CastIndex i : kProfileLookupOrder)
        if (kCast[i].role != CastRole::Supporting || seen[i]++ != 0)
            return false;
    int supporting = 0;
    for (const CastMember& c : kCast)
        supporting += c.role == CastRole::Supporting;
    return supporting == static_cast<int>(kProfileLookupOrder.size());
}

static_assert(rowsAreButtonsInNumberOrderAndPortraitsOnce());
static_assert(profilesAreCompleteOrEmpty());
static_assert(profileLookupCoversEachSupportingCharacterOnce());
// The roster runs from Mirel to Zephrine, in the portraits' creation order.
static_assert(kCast[kRoster.front()].name == "Mirel" && kCast[kRoster.back()].name == "Zephrine");
static_assert(everyCharacterHasACataloguedPortrait());
static_assert(portraitAsset(kCast[castIndex("Fennick")]).height == 370);
static_assert(protagonistsAreTheLeads());
static_assert(poemsBelongToTheirProtagonists());
static_assert(weaponsAreCataloguedAndOfEveryKind());
static_assert(labelsRunTopToBottom());
static_assert(findWeapon("Image16.Picture").owner == &kProtagonists[protagonistIndex("Ashvane")]);
static_assert(findWeapon("Image16.Picture").slot == 1);

// Every catalogue entry is the picture of a control of the design, held in
// the property the design names for it, so roleOf says what it shows.
constexpr bool catalogueEntriesArePicturesOfControls()
{
    for (const AssetEntry& a : kCatalogue) {
        const ControlId id = findControl(controlNameOf(a));
        if (id < 0)
            return false;
        const std::string_view property = a.key.substr(controlNameOf(a).size());
        const PictureProp expected = property == ".Picture" ? PictureProp::Picture
                                     : property == ".Glyph" ? PictureProp::Glyph
                                                            : PictureProp::None;
        if (expected == PictureProp::None || kDesign[id].picture != expected)
            return false;
    }
    return true;
}
static_assert(catalogueEntriesArePicturesOfControls());

}  // namespace
}  // namespace vm::design
