// The painter's front door: finds who paints a catalogue key and checks that
// what comes back is exactly the picture the catalogue describes.
#include "assets/forge/art/art.h"

#include <stdexcept>
#include <string>

#include "design/catalogue.h"
#include "assets/forge/art/cast_buttons.h"
#include "assets/forge/art/figures.h"
#include "assets/forge/art/subjects.h"
#include "assets/forge/art/weapon_names.h"
#include "design/design_table.h"

namespace vm::forge {
namespace {

using Painter = QImage (*)();

// Keys painted by a subject painter that takes no argument.
struct FixedKey {
    std::string_view key;
    Painter paint;
};

// This table is searched before any suffix rule, so a key listed here is settled by exact match:
// "BitBtn23.Glyph" goes straight to its painter and is not looked up among the cast buttons.
constexpr FixedKey kFixedKeys[] = {
    {"背景.Picture", paintFrame},
    {"BitBtn23.Glyph", paintExitGlyph},
    {"BitBtn24.Glyph", paintPoemGlyph},
    {"Image1.Picture", paintPoemGlyph},  // the same bitmap as the poem button's glyph
    {"BitBtn25.Glyph", paintProfileGlyph},
    {"BitBtn26.Glyph", paintReturnGlyph},
    {"Image3.Picture", paintReturnUnderlay},
    {"BitBtn27.Glyph", paintWeaponGlyph},
    {"Image2.Picture", paintWeaponUnderlay},
    {"Image29.Picture", paintPortraitHint},
    {"Image34.Picture", paintWeaponHint},
    {"Image15.Picture", paintWeaponBackdrop},
};

constexpr std::string_view kPictureSuffix = ".Picture";
constexpr std::string_view kGlyphSuffix = ".Glyph";
// Ends in the same ".Picture" as kPictureSuffix, which is why dispatch has to try this longer
// suffix first.
constexpr std::string_view kPoemSuffix = "主题诗.Picture";

// Gives an empty view both when the suffix does not match and when the key is nothing but the
// suffix. The result points into the caller's characters, so it must not outlive them.
std::string_view stripSuffix(std::string_view key, std::string_view suffix)
{
    if (key.size() > suffix.size() && key.substr(key.size() - suffix.size()) == suffix)
        return key.substr(0, key.size() - suffix.size());
    return {};
}

// The first design row with this name decides; a name the design does not hold is simply not a
// portrait.
bool isPortrait(std::string_view control)
{
    for (const design::ControlDesign& c : design::kDesign)
        if (c.name == control)
            return c.role == design::Role::Portrait;
    return false;
}

// Rules run from exact keys to the loosest suffix and the first match paints, so moving one can
// hand a key to a different painter.
QImage dispatch(std::string_view key)
{
    for (const FixedKey& f : kFixedKeys)
        if (f.key == key)
            return f.paint();
    // A glyph key whose button is not in kCastButtons falls through to the rules below and, if no
    // weapon row claims it, ends at the throw.
    if (const std::string_view button = stripSuffix(key, kGlyphSuffix); !button.empty())
        for (const CastButton& b : kCastButtons)
            if (b.button == button)
                return paintCharacterGlyph(button);
    for (const WeaponArt& w : kWeaponArt) {
        if (w.labelKey == key)
            return paintWeaponLabel(key);
        if (w.pictureKey == key)
            return paintWeaponPicture(key);
    }
    if (const std::string_view who = stripSuffix(key, kPoemSuffix); !who.empty())
        return paintThemePoem(who);
    if (const std::string_view who = stripSuffix(key, kPictureSuffix); isPortrait(who))
        return paintPortrait(who);
    // Reached by a key the catalogue holds but no rule covers, because paintAsset has already
    // refused keys outside the catalogue.
    throw std::runtime_error("painter: no painter for catalogue key " + std::string(key));
}

// The catalogue's promise: exact size, straight-alpha ARGB32, opaque formats
// opaque everywhere.
void checkAgainstCatalogue(const QImage& img, const design::AssetEntry& entry)
{
    const std::string key(entry.key);
    if (img.width() != entry.width || img.height() != entry.height)
        throw std::runtime_error("painter: " + key + " painted at " + std::to_string(img.width()) +
                                 "x" + std::to_string(img.height()) + ", catalogue size is " +
                                 std::to_string(entry.width) + "x" + std::to_string(entry.height));
    // Has to precede the scan below, which reads each row as 32-bit QRgb values.
    if (img.format() != QImage::Format_ARGB32)
        throw std::runtime_error("painter: " + key + " is not Format_ARGB32");
    // Png entries may hold transparency, so only the other formats go on to the alpha scan.
    if (entry.format == design::Format::Png)
        return;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(row[x]) != 255)
                throw std::runtime_error("painter: " + key + " must be opaque but pixel (" +
                                         std::to_string(x) + ", " + std::to_string(y) +
                                         ") has alpha " + std::to_string(qAlpha(row[x])));
    }
}

}  // namespace

QImage paintAsset(std::string_view key)
{
    const design::AssetEntry* entry = design::findAsset(key);
    if (!entry)
        throw std::runtime_error("painter: " + std::string(key) + " is not in the catalogue");
    QImage img = dispatch(key);
    // A painter may return another pixel format; it is converted here, before the check that
    // insists on ARGB32. Size is not adjusted, so a wrong size still throws.
    if (img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(QImage::Format_ARGB32);
    checkAgainstCatalogue(img, *entry);
    return img;
}

QImage paintIcon()
{
    // The icon is checked against fixed numbers instead of a catalogue entry, and it is not
    // converted: paintEmblemIcon must deliver ARGB32 itself.
    QImage img = paintEmblemIcon();
    if (img.width() != 256 || img.height() != 256 || img.format() != QImage::Format_ARGB32)
        throw std::runtime_error("painter: MAINICON must be a 256x256 Format_ARGB32 image");
    return img;
}

QRect designRect(std::string_view control)
{
    for (const design::ControlDesign& c : design::kDesign)
        if (c.name == control)
            return QRect(c.left, c.top, c.width, c.height);
    // Throwing keeps a misspelt control name from turning into an empty rectangle that a painter
    // would quietly use.
    throw std::runtime_error("painter: no control " + std::string(control) + " in the design");
}

}  // namespace vm::forge
