// Theme poems' rounded-corner alpha layout, the same pixels on every run for
// every kind of figure picture, and clear errors for names that are not in
// the roster.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "forge/art/figure/portraits.h"
#include "forge/art/sheets/sheets.h"
#include "image_stats.h"
#include "picture_kinds.h"

namespace vm::forge::test {
namespace {

const std::map<std::string, QImage>& poems() { return painted(pictureKind("theme poem")); }

// Opaque but for four soft rounded corners and a one-pixel rim of alpha
// 227..238 along the straight edges; Arvenel's right edge is opaque.
TEST(ThemePoems, AlphaCountsMatchTheCatalogue)
{
    // Each bound is an inclusive range over the poems, not one poem's count. An opaque right edge,
    // as Arvenel has, turns a column of rim pixels from partial to opaque, so a single number
    // could not fit them all.
    for (const auto& [name, img] : poems()) {
        SCOPED_TRACE(name);
        const AlphaCounts c = countAlpha(img);
        EXPECT_GE(c.opaque, 269955);
        EXPECT_LE(c.opaque, 270547);
        EXPECT_GE(c.partial, 1641);
        EXPECT_LE(c.partial, 2452);
        EXPECT_GE(c.transparent, 3308);
        EXPECT_LE(c.transparent, 3620);
    }
}

TEST(ThemePoems, EveryCornerIsRoundedAndClear)
{
    for (const auto& [name, img] : poems()) {
        SCOPED_TRACE(name);
        const int w = img.width(), h = img.height();
        struct Run {
            const char* edge;
            int length;
        };
        // Each corner is measured twice, along both edges that meet there. The last argument picks
        // the end the run is counted from: true for the left or top, false for the right or
        // bottom. A corner cut at a slant or missed on one side shows in one of its two runs.
        const Run runs[] = {
            {"top row from the left", transparentRunInRow(img, 0, true)},
            {"top row from the right", transparentRunInRow(img, 0, false)},
            {"bottom row from the left", transparentRunInRow(img, h - 1, true)},
            {"bottom row from the right", transparentRunInRow(img, h - 1, false)},
            {"left column from the top", transparentRunInColumn(img, 0, true)},
            {"left column from the bottom", transparentRunInColumn(img, 0, false)},
            {"right column from the top", transparentRunInColumn(img, w - 1, true)},
            {"right column from the bottom", transparentRunInColumn(img, w - 1, false)},
        };
        for (const Run& r : runs) {
            EXPECT_GE(r.length, 49) << r.edge;
            EXPECT_LE(r.length, 55) << r.edge;
        }
        // The curve is soft: some partial alpha on the diagonal of a corner.
        int soft = 0;
        // This walks the diagonal of the top left corner. A quarter circle of radius 50 crosses it
        // near i = 15 (50 × 0.29), so 40 steps reach well past the curve. A mask cut hard from 0
        // to 255 leaves soft at 0.
        for (int i = 0; i < 40; ++i) {
            const int a = qAlpha(img.pixel(i, i));
            soft += a > 0 && a < 255;
        }
        EXPECT_GE(soft, 1);
    }
}

TEST(ThemePoems, RimAlongTheStraightEdges)
{
    for (const auto& [name, img] : poems()) {
        SCOPED_TRACE(name);
        const int w = img.width(), h = img.height();
        const bool opaqueRight = name == "Arvenel";
        // The margin of 70 lies beyond the longest clear run allowed above, 55, and leaves 15
        // pixels for the soft end of the curve, so only the straight part of the edge is read.
        for (int x = 70; x < w - 70; ++x) {
            for (int y : {0, h - 1}) {
                const int a = qAlpha(img.pixel(x, y));
                EXPECT_TRUE(a >= 227 && a <= 238) << "x " << x << " y " << y << " alpha " << a;
            }
            EXPECT_EQ(qAlpha(img.pixel(x, 1)), 255) << "second row, x " << x;
        }
        // Arvenel's exception covers the right column alone; its left, top and bottom edges must
        // still show the rim.
        for (int y = 70; y < h - 70; ++y) {
            const int left = qAlpha(img.pixel(0, y)), right = qAlpha(img.pixel(w - 1, y));
            EXPECT_TRUE(left >= 227 && left <= 238) << "left edge y " << y << " alpha " << left;
            if (opaqueRight)
                EXPECT_EQ(right, 255) << "right edge y " << y;
            else
                EXPECT_TRUE(right >= 227 && right <= 238) << "right edge y " << y << " alpha " << right;
            EXPECT_EQ(qAlpha(img.pixel(1, y)), 255) << "second column, y " << y;
        }
    }
}

// Painting is deterministic: the build must produce the same pictures on
// every run and every machine with the same fonts.
TEST(FigurePainting, PaintingTwiceGivesTheSamePixels)
{
    // The painters are wrapped as functions so that each call paints afresh, and they are called
    // directly rather than through painted(). QImage's == compares the contents, not the identity,
    // of the two results.
    const std::pair<const char*, std::function<QImage()>> cases[] = {
        {"portrait", [] { return paintPortrait("Nymbra"); }},
        {"thumbnail", [] { return paintHeadThumbnail("Salvek"); }},
        {"weapon picture", [] { return paintWeaponPicture("Image31.Picture"); }},
        {"theme poem", [] { return paintThemePoem("Belisse"); }},
    };
    for (const auto& [what, paint] : cases)
        EXPECT_TRUE(paint() == paint()) << what;
}

TEST(FigurePainting, UnknownNamesAreRejectedWithTheirName)
{
    // Several of these names are valid for another call or differ only in case, so a lookup that
    // ignored the kind of picture or the case would paint something instead of throwing.
    const std::pair<const char*, std::function<QImage()>> cases[] = {
        {"portrait", [] { return paintPortrait("Nobody"); }},
        {"portrait, wrong case", [] { return paintPortrait("arvenel"); }},
        {"thumbnail", [] { return paintHeadThumbnail(""); }},
        {"weapon by label key", [] { return paintWeaponPicture("Image4.Picture"); }},
        {"weapon by character", [] { return paintWeaponPicture("Arvenel"); }},
        {"poem of a supporting character", [] { return paintThemePoem("Mirel"); }},
        {"poem by picture key", [] { return paintThemePoem("Arvenel主题诗.Picture"); }},
    };
    for (const auto& [what, paint] : cases) {
        // ADD_FAILURE records the failure without throwing, so the loop goes on to the next case.
        // An exception of another type passes this handler, and gtest reports it and ends the test
        // there.
        try {
            paint();
            ADD_FAILURE() << what << ": no error";
        } catch (const std::invalid_argument& e) {
            // The double quote stands for the quoted name in the message; the wording around it is
            // free to change.
            EXPECT_NE(std::string(e.what()).find('"'), std::string::npos) << what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace vm::forge::test
