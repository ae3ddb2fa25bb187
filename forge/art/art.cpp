// The painter's front door: the catalogue names each picture's subject, one
// table names the painter of each subject, and what comes back is checked to
// be exactly the picture the catalogue describes.
#include "forge/art/art.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "design/cast.h"
#include "design/catalogue.h"
#include "design/design_table.h"
#include "forge/art/figure/portraits.h"
#include "forge/art/interface/interface.h"
#include "forge/art/sheets/sheets.h"
#include "forge/art/subjects.h"

namespace vm::forge {
namespace {

using design::AssetEntry;
using design::Subject;

// "Image4" of "Image4.Picture", "BitBtn12" of "BitBtn12.Glyph".
constexpr std::string_view controlOf(std::string_view key)
{
    return key.substr(0, key.find('.'));
}

// The protagonist whose theme poem is the picture `key`.
std::string_view poetOf(std::string_view key)
{
    for (const design::Protagonist& p : design::kProtagonists)
        if (design::kDesign[static_cast<std::size_t>(p.poem.picture)].name == controlOf(key))
            return p.name();
    throw std::runtime_error("painter: " + std::string(key) + " is nobody's theme poem");
}

struct SubjectPainter {
    Subject subject;
    QImage (*paint)(const AssetEntry&);
};

// One row per subject, in the order of Subject.
constexpr SubjectPainter kPainters[] = {
    {Subject::PortraitHint, [](const AssetEntry&) { return paintPortraitHint(); }},
    {Subject::Portrait, [](const AssetEntry& a) { return paintPortrait(controlOf(a.key)); }},
    {Subject::Frame, [](const AssetEntry&) { return paintFrame(); }},
    {Subject::PoemGlyph, [](const AssetEntry&) { return paintPoemGlyph(); }},
    {Subject::WeaponUnderlay, [](const AssetEntry&) { return paintWeaponUnderlay(); }},
    {Subject::CharacterGlyph, [](const AssetEntry& a) { return paintCharacterGlyph(controlOf(a.key)); }},
    {Subject::ProfileGlyph, [](const AssetEntry&) { return paintProfileGlyph(); }},
    {Subject::WeaponBackdrop, [](const AssetEntry&) { return paintWeaponBackdrop(); }},
    {Subject::ThemePoem, [](const AssetEntry& a) { return paintThemePoem(poetOf(a.key)); }},
    {Subject::WeaponPicture, [](const AssetEntry& a) { return paintWeaponPicture(a.key); }},
    {Subject::WeaponLabel, [](const AssetEntry& a) { return paintWeaponLabel(a.key); }},
    {Subject::WeaponHint, [](const AssetEntry&) { return paintWeaponHint(); }},
    {Subject::ReturnUnderlay, [](const AssetEntry&) { return paintReturnUnderlay(); }},
    {Subject::ReturnGlyph, [](const AssetEntry&) { return paintReturnGlyph(); }},
    {Subject::ExitGlyph, [](const AssetEntry&) { return paintExitGlyph(); }},
    {Subject::WeaponGlyph, [](const AssetEntry&) { return paintWeaponGlyph(); }},
};

consteval bool onePainterPerSubject()
{
    constexpr std::size_t subjects = static_cast<std::size_t>(Subject::WeaponGlyph) + 1;
    if (std::size(kPainters) != subjects)
        return false;
    for (std::size_t i = 0; i < subjects; ++i)
        if (kPainters[i].subject != static_cast<Subject>(i))
            return false;
    return true;
}
static_assert(onePainterPerSubject(), "every subject has one painter, at its own row");

// The catalogue's promise: exact size, straight-alpha ARGB32, opaque formats
// opaque everywhere.
void checkAgainstCatalogue(const QImage& img, const AssetEntry& entry)
{
    const std::string key(entry.key);
    if (img.width() != entry.width || img.height() != entry.height)
        throw std::runtime_error("painter: " + key + " painted at " + std::to_string(img.width()) +
                                 "x" + std::to_string(img.height()) + ", catalogue size is " +
                                 std::to_string(entry.width) + "x" + std::to_string(entry.height));
    if (img.format() != QImage::Format_ARGB32)
        throw std::runtime_error("painter: " + key + " is not Format_ARGB32");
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
    const AssetEntry* entry = design::findAsset(key);
    if (!entry)
        throw std::runtime_error("painter: " + std::string(key) + " is not in the catalogue");
    QImage img = kPainters[static_cast<std::size_t>(entry->subject)].paint(*entry);
    if (img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(QImage::Format_ARGB32);
    checkAgainstCatalogue(img, *entry);
    return img;
}

QImage paintIcon()
{
    QImage img = paintEmblemIcon();
    if (img.width() != 256 || img.height() != 256 || img.format() != QImage::Format_ARGB32)
        throw std::runtime_error("painter: MAINICON must be a 256x256 Format_ARGB32 image");
    return img;
}

QRect designRect(design::ControlId control)
{
    const design::ControlDesign& c = design::kDesign[static_cast<std::size_t>(control)];
    return QRect(c.left, c.top, c.width, c.height);
}

}  // namespace vm::forge
