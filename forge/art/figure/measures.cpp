// Measurements and colours every part of a figure shares.
#include <array>

#include "forge/art/figure/parts.h"
#include "forge/art/figure/variant_table.h"
#include "forge/art/kit/colour.h"

namespace vm::forge::figart {

using namespace kit;

namespace {

// Supplies the body measurements and palette colours that the part painters share. bodyOf picks a
// row by build, then the female or male half by sex; inkPen builds its pen on colourLine.
struct BuildRow {
    Build variant;
    Body female, male;
};

// Each inner brace follows the field order of Body: shoulder, neck, jaw, chin. A broad man gets
// 122, 24, 41 and 70.
constexpr std::array<BuildRow, kVariantCount<Build>> kBuilds = {{
    {Build::Slim, {84, 14, 28, 64}, {94, 18, 34, 67}},
    {Build::Average, {90, 15, 30, 65}, {104, 19, 36, 68}},
    {Build::Broad, {98, 17, 32, 66}, {122, 24, 41, 70}},
}};
static_assert(paintersCoverEveryVariant(kBuilds));

}  // namespace

Body bodyOf(const Look& look)
{
    const BuildRow& row = rowOf(kBuilds, look.build);
    return look.sex == Sex::Female ? row.female : row.male;
}

QColor colourSkin(const Look& look) { return rgb(look.colours.skin); }
QColor colourHair(const Look& look) { return rgb(look.colours.hair); }
QColor colourLine(const Look& look) { return rgb(look.colours.line); }

QPen inkPen(const Look& look, double width)
{
    return QPen(withAlpha(colourLine(look), 220), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace vm::forge::figart
