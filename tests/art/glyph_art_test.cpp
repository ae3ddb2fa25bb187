// Glyphs are opaque bitmaps whose bottom-left colour is see-through: these
// tests hold each glyph's transparent colour to the pixels meant to show the
// button face, and nowhere else.
#include <gtest/gtest.h>

#include <string>

#include "art_fixture.h"
#include "design/cast.h"
#include "forge/art/figure/portraits.h"
#include "forge/art/sheets/sheets.h"

namespace vm::forge::test {
namespace {

TEST(CharacterGlyphArt, GreyThumbnailWithARareTransparentGrey)
{
    for (const design::CastMember& cast : design::kCast) {
        const std::string button(design::kDesign[static_cast<std::size_t>(cast.button)].name);
        SCOPED_TRACE(button);
        const QImage& g = painted(button + ".Glyph");
        ASSERT_EQ(g.size(), QSize(50, 50));
        EXPECT_EQ(countWhere(g, g.rect(),
                             [&](int x, int y) {
                                 const QRgb c = g.pixel(x, y);
                                 return qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
                             }),
                  0);
        const int holes = countColour(g, transparentColour(g), g.rect());
        EXPECT_GE(holes, 1);
        EXPECT_LE(holes, 26);
        // The grey follows the colour thumbnail: bright where it is bright.
        const QImage colour = paintHeadThumbnail(cast.name).convertToFormat(QImage::Format_ARGB32);
        int far = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) {
                const QRgb c = colour.pixel(x, y);
                const int luma = (77 * qRed(c) + 150 * qGreen(c) + 29 * qBlue(c) + 128) >> 8;
                far += std::abs(luma - qRed(g.pixel(x, y))) > 1;
            }
        EXPECT_LE(far, 1);  // only the bottom-left pixel may be moved
    }
}

struct FeatureGlyph {
    const char* key;
    QSize size;
    QRgb transparent;
    int minHoles;
    int maxHoles;
    QRect visible;       // what the button shows at its glyph offset
    int holesInVisible;  // transparent pixels there (-1: don't care)
};

const FeatureGlyph kFeatureGlyphs[] = {
    {"BitBtn23.Glyph", {65, 65}, 0xF8EDED, 4, 4, QRect(0, 0, 65, 65), 4},
    {"BitBtn24.Glyph", {144, 35}, 0xFFFFFF, 70, 110, QRect(QPoint(7, 1), QPoint(135, 32)), 0},
    {"BitBtn25.Glyph", {43, 44}, 0xD3D3D3, 2, 2, QRect(0, 0, 43, 44), 2},
    {"BitBtn26.Glyph", {45, 45}, 0xFFFFFF, 300, 420, QRect(QPoint(9, 9), QPoint(33, 33)), 0},
    {"BitBtn27.Glyph", {144, 35}, 0xFFFFFF, 80, 110, QRect(QPoint(7, 0), QPoint(135, 34)), 3},
};

TEST(FeatureGlyphArt, TransparentColourAndWhereItFalls)
{
    for (const FeatureGlyph& fg : kFeatureGlyphs) {
        SCOPED_TRACE(fg.key);
        const QImage& g = painted(fg.key);
        ASSERT_EQ(g.size(), fg.size);
        EXPECT_EQ(transparentColour(g), fg.transparent);
        const int holes = countColour(g, fg.transparent, g.rect());
        EXPECT_GE(holes, fg.minHoles);
        EXPECT_LE(holes, fg.maxHoles);
        if (fg.holesInVisible >= 0) {
            EXPECT_EQ(countColour(g, fg.transparent, fg.visible), fg.holesInVisible);
        }
    }
}

TEST(FeatureGlyphArt, ExitGlyphIsSeeThroughAtItsFourCornersOnly)
{
    const QImage& g = painted("BitBtn23.Glyph");
    for (const QPoint c : {QPoint(0, 0), QPoint(64, 0), QPoint(0, 64), QPoint(64, 64)})
        EXPECT_EQ(rgbAt(g, c.x(), c.y()), 0xF8EDEDu) << c.x() << "," << c.y();
    // Red dominates the tile; the symbol is white.
    EXPECT_GT(qRed(g.pixel(10, 40)), 2 * qGreen(g.pixel(10, 40)));
    EXPECT_GT(qGreen(g.pixel(32, 16)), 230);
}

TEST(FeatureGlyphArt, WhiteCornersOfThePanelsAreInTheCorners)
{
    // Most of the white of the poem and weapon glyphs sits in the four corner
    // squares of their rounded panels.
    for (const char* key : {"BitBtn24.Glyph", "BitBtn27.Glyph"}) {
        SCOPED_TRACE(key);
        const QImage& g = painted(key);
        int inCorners = 0;
        for (const QRect sq :
             {QRect(0, 0, 12, 12), QRect(132, 0, 12, 12), QRect(0, 23, 12, 12), QRect(132, 23, 12, 12)})
            inCorners += countColour(g, 0xFFFFFF, sq);
        EXPECT_GE(inCorners, countColour(g, 0xFFFFFF, g.rect()) - 3);
    }
}

}  // namespace
}  // namespace vm::forge::test
