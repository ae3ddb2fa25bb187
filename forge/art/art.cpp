// The painter's front door: a picture shows what the role of its control
// says, one table names the painter of each role that has pictures, and what
// comes back is checked to be exactly the picture the catalogue describes.
#include "forge/art/art.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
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
using design::Role;

// "Image4" of "Image4.Picture", "BitBtn12" of "BitBtn12.Glyph".
constexpr std::string_view controlOf(std::string_view key) { return key.substr(0, key.find('.')); }

// The protagonist whose theme poem is the picture `key`.
std::string_view poetOf(std::string_view key)
{
    // The key is text while the cast stores the poem as a control id, so each id is turned into
    // its design name and compared with the part of the key before the dot. A key without a dot is
    // compared whole, since substr with npos takes everything.
    for (const design::Protagonist& p : design::kProtagonists)
        if (design::kDesign[static_cast<std::size_t>(p.poem.picture)].name == controlOf(key))
            return p.name();
    // The ThemePoem row of kPainters is the only caller, so this is reached when a control has
    // that role but no protagonist's poem refers to it.
    throw std::runtime_error("painter: " + std::string(key) + " is nobody's theme poem");
}

// The painter is a plain function pointer, so the lambdas in the table must not capture. They
// share one signature and drop the entry when the role alone decides the picture.
struct RolePainter {
    Role role;
    QImage (*paint)(const AssetEntry&, int scale);
};

// One row per role whose controls have pictures. The poem button's underlay
// shows the poem button's glyph.
constexpr RolePainter kPainters[] = {
    {Role::PortraitHint, [](const AssetEntry&, int s) { return paintPortraitHint(s); }},
    {Role::Portrait, [](const AssetEntry& a, int s) { return paintPortrait(controlOf(a.key), s); }},
    {Role::Frame, [](const AssetEntry&, int s) { return paintFrame(s); }},
    {Role::PoemUnderlay, [](const AssetEntry&, int s) { return paintPoemGlyph(s); }},
    {Role::WeaponUnderlay, [](const AssetEntry&, int s) { return paintWeaponUnderlay(s); }},
    {Role::ReturnUnderlay, [](const AssetEntry&, int s) { return paintReturnUnderlay(s); }},
    {Role::CharacterButton, [](const AssetEntry& a, int s) { return paintCharacterGlyph(controlOf(a.key), s); }},
    {Role::PoemButton, [](const AssetEntry&, int s) { return paintPoemGlyph(s); }},
    {Role::ProfileButton, [](const AssetEntry&, int s) { return paintProfileGlyph(s); }},
    {Role::WeaponBackdrop, [](const AssetEntry&, int s) { return paintWeaponBackdrop(s); }},
    {Role::ThemePoem, [](const AssetEntry& a, int s) { return paintThemePoem(poetOf(a.key), s); }},
    {Role::WeaponPicture, [](const AssetEntry& a, int s) { return paintWeaponPicture(a.key, s); }},
    {Role::WeaponLabel, [](const AssetEntry& a, int s) { return paintWeaponLabel(a.key, s); }},
    {Role::WeaponHint, [](const AssetEntry&, int s) { return paintWeaponHint(s); }},
    {Role::ReturnButton, [](const AssetEntry&, int s) { return paintReturnGlyph(s); }},
    {Role::ExitButton, [](const AssetEntry&, int s) { return paintExitGlyph(s); }},
    {Role::WeaponButton, [](const AssetEntry&, int s) { return paintWeaponGlyph(s); }},
};

// Counts instead of stopping at the first match, so a gap (0) and a doubled row (2) both differ
// from 1. painterOf would hide a doubled row by taking the first.
constexpr int paintersOf(Role role)
{
    int n = 0;
    for (const RolePainter& p : kPainters)
        n += p.role == role;
    return n;
}

// Every catalogued picture has exactly one painter, and every painter paints
// some catalogued picture.
consteval bool onePainterPerPicturedRole()
{
    // From catalogue to table: a role without a row, or with two, fails here.
    for (const AssetEntry& a : design::kCatalogue)
        if (paintersOf(design::roleOf(a)) != 1)
            return false;
    // From table to catalogue: a row whose role no catalogued picture has fails here.
    for (const RolePainter& p : kPainters) {
        bool used = false;
        for (const AssetEntry& a : design::kCatalogue)
            used = used || design::roleOf(a) == p.role;
        if (!used)
            return false;
    }
    return true;
}
// Adding a catalogue entry with a new role, or removing the last entry of a role, stops the build
// until kPainters is brought into line.
static_assert(onePainterPerPicturedRole(), "every catalogued role has one painter, and no painter is idle");

// Returns a reference into the constant table, so it stays valid. For entries of kCatalogue the
// static_assert guarantees a row; the throw covers an entry built elsewhere.
const RolePainter& painterOf(const AssetEntry& entry)
{
    for (const RolePainter& p : kPainters)
        if (p.role == design::roleOf(entry))
            return p;
    throw std::runtime_error("painter: no painter for " + std::string(entry.key));
}

// The catalogue's promise: exact size at the scale, straight-alpha ARGB32,
// opaque formats opaque everywhere.
void checkAgainstCatalogue(const QImage& img, const AssetEntry& entry, int scale)
{
    const std::string key(entry.key);
    const design::PixelSize size = design::sizeAt(entry, scale);
    if (img.width() != size.width || img.height() != size.height)
        throw std::runtime_error("painter: " + key + " painted at " + std::to_string(img.width()) + "x" +
                                 std::to_string(img.height()) + ", its size at scale " + std::to_string(scale) +
                                 " is " + std::to_string(size.width) + "x" + std::to_string(size.height));
    // Must come before the pixel loop, which reads each scan line as 32-bit QRgb values and relies
    // on this format.
    if (img.format() != QImage::Format_ARGB32)
        throw std::runtime_error("painter: " + key + " is not Format_ARGB32");
    // Png is the one format that may be transparent; each other format has its alpha tested pixel
    // by pixel.
    if (entry.format == design::Format::Png)
        return;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(row[x]) != 255)
                throw std::runtime_error("painter: " + key + " must be opaque but pixel (" + std::to_string(x) + ", " +
                                         std::to_string(y) + ") has alpha " + std::to_string(qAlpha(row[x])));
    }
}

}  // namespace

// Key and scale are refused before anything is painted. The result is then normalised and only
// afterwards checked, so a size or opacity error in a painter surfaces here as an exception naming
// the key.
QImage paintAsset(std::string_view key, int scale)
{
    const AssetEntry* entry = design::findAsset(key);
    if (!entry)
        throw std::runtime_error("painter: " + std::string(key) + " is not in the catalogue");
    if (std::find(std::begin(design::kScales), std::end(design::kScales), scale) == std::end(design::kScales))
        throw std::runtime_error("painter: no pictures are painted at scale " + std::to_string(scale));
    QImage img = painterOf(*entry).paint(*entry, scale);
    // Painters may return another format, such as premultiplied alpha. Converting here spares each
    // of them the step and comes before the check that insists on ARGB32.
    if (img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(QImage::Format_ARGB32);
    img.setDevicePixelRatio(1);  // what leaves the painter is plain device pixels
    checkAgainstCatalogue(img, *entry, scale);
    return img;
}

// The icon bypasses the catalogue lookup and checkAgainstCatalogue, so it has its own test.
// Nothing is converted here: the emblem painter itself must deliver ARGB32.
QImage paintIcon()
{
    QImage img = paintEmblemIcon();
    if (img.width() != 256 || img.height() != 256 || img.format() != QImage::Format_ARGB32)
        throw std::runtime_error("painter: MAINICON must be a 256x256 Format_ARGB32 image");
    return img;
}

// Gives the control's place in unscaled design units, whatever scale its picture is painted at.
// The id is used directly as the index into kDesign and is not range-checked.
QRect designRect(design::ControlId control)
{
    const design::ControlDesign& c = design::kDesign[static_cast<std::size_t>(control)];
    return QRect(c.left, c.top, c.width, c.height);
}

}  // namespace vm::forge
