// Pictures with alpha that sit on the panel or over the portrait window:
// underlays, hints, weapon labels and the weapon backdrop.
#include <gtest/gtest.h>

#include <string>

#include "art_fixture.h"
#include "design/cast.h"
#include "design/design_table.h"
#include "forge/art/sheets/weapon_backdrop.h"
#include "forge/art/sheets/weapon_labels.h"

namespace vm::forge::test {
namespace {

// Finds a control's design size by a linear search of the design table for its exact name.
QSize controlSize(std::string_view name)
{
    for (const design::ControlDesign& c : design::kDesign)
        if (c.name == name)
            return {c.width, c.height};
    // ADD_FAILURE marks the test as failed but lets it run on. The default QSize returned next is
    // -1 by -1, so in the label test no pixel counts as inside such a control.
    ADD_FAILURE() << "no control " << name;
    return {};
}

// The three counts split an image without overlap, so together they equal width times height.
struct Counts {
    int opaque = 0, partial = 0, clear = 0;
};
Counts alphaCounts(const QImage& img)
{
    Counts c;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int a = alphaAt(img, x, y);
            // The conditional yields one of the three fields itself, not a copy, so the increment
            // lands in the struct.
            ++(a == 255 ? c.opaque : a == 0 ? c.clear : c.partial);
        }
    return c;
}

// QImage equality covers size and pixels alike, so this underlay needs no row in kUnderlays.
TEST(UnderlayArt, PoemUnderlayIsTheGlyphItself) { EXPECT_EQ(painted("Image1.Picture"), painted("BitBtn24.Glyph")); }

struct Underlay {
    const char* picture;
    const char* glyph;
    // Bounds are inclusive. Clear pixels must lie on white glyph pixels, so their number can't
    // exceed the glyph's white count, which the feature glyph tests cap at 110 for BitBtn27 and
    // 420 for BitBtn26.
    int clearMin, clearMax, partialMin, partialMax;
};
const Underlay kUnderlays[] = {
    {"Image2.Picture", "BitBtn27.Glyph", 70, 110, 60, 140},
    {"Image3.Picture", "BitBtn26.Glyph", 300, 420, 450, 700},
};

TEST(UnderlayArt, SameColoursAsTheGlyphWhereOpaqueAndClearWhereTheGlyphIsWhite)
{
    for (const Underlay& u : kUnderlays) {
        SCOPED_TRACE(u.picture);
        const QImage& pic = painted(u.picture);
        const QImage& glyph = painted(u.glyph);
        // The loops below read the glyph at the picture's coordinates, so the sizes must agree
        // before any pixel is compared.
        ASSERT_EQ(pic.size(), glyph.size());
        int mismatched = 0;
        int clearNotWhite = 0;
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x) {
                const int a = alphaAt(pic, x, y);
                // Only fully opaque pixels are held to the glyph's colour; partial ones are merely
                // counted further down.
                if (a == 255)
                    mismatched += rgbAt(pic, x, y) != rgbAt(glyph, x, y);
                // The rule runs one way: a clear pixel needs white beneath it in the glyph, but a
                // white glyph pixel may still be partial or opaque here.
                if (a == 0)
                    clearNotWhite += rgbAt(glyph, x, y) != 0xFFFFFFu;
            }
        EXPECT_EQ(mismatched, 0);
        EXPECT_EQ(clearNotWhite, 0);
        const Counts c = alphaCounts(pic);
        EXPECT_GE(c.clear, u.clearMin);
        EXPECT_LE(c.clear, u.clearMax);
        EXPECT_GE(c.partial, u.partialMin);
        EXPECT_LE(c.partial, u.partialMax);
        // Corners are clear, the middle is solid.
        EXPECT_EQ(alphaAt(pic, 0, 0), 0);
        EXPECT_EQ(alphaAt(pic, pic.width() - 1, pic.height() - 1), 0);
        EXPECT_EQ(alphaAt(pic, pic.width() / 2, pic.height() / 2), 255);
    }
}

TEST(UnderlayArt, ReturnDiscIsSolidWhereTheButtonShowsIt)
{
    const QImage& disc = painted("Image3.Picture");
    // A QRect built from two points includes both, so this is columns and rows 9 to 33, 25 by 25
    // pixels, the same area kFeatureGlyphs lists as visible for BitBtn26.
    EXPECT_EQ(
        countWhere(disc, QRect(QPoint(9, 9), QPoint(33, 33)), [&](int x, int y) { return alphaAt(disc, x, y) != 255; }),
        0);
}

struct Hint {
    const char* key;
    int fadedColumns;  // rightmost columns that hold faint glow at most
};
const Hint kHints[] = {{"Image29.Picture", 0}, {"Image34.Picture", 2}};

TEST(HintArt, LetteringWithGlowFadingToAClearBorder)
{
    for (const Hint& h : kHints) {
        SCOPED_TRACE(h.key);
        const QImage& img = painted(h.key);
        // Shrinking by one pixel on each side leaves a one-pixel frame outside `inner`, where
        // alpha may reach 8 at most.
        const QRect inner = img.rect().adjusted(1, 1, -1, -1);
        EXPECT_EQ(
            countWhere(img, img.rect(), [&](int x, int y) { return !inner.contains(x, y) && alphaAt(img, x, y) > 8; }),
            0);
        // With 2 faded columns the strip starts at width - 2. Its last column is also border and
        // already held to 8, so the limit of 13 matters for the column before it.
        if (h.fadedColumns > 0) {
            EXPECT_EQ(countWhere(img, QRect(img.width() - h.fadedColumns, 0, h.fadedColumns, img.height()),
                                 [&](int x, int y) { return alphaAt(img, x, y) > 13; }),
                      0);
        }
        // Two lines of solid lettering wrapped in a wide glow.
        const Counts c = alphaCounts(img);
        EXPECT_GT(c.opaque, 4000);
        EXPECT_GT(c.partial, 8000);
        EXPECT_GT(c.clear, 1000);
        // Rows 0 to 50 hold the upper line and rows 51 to 101 the lower. Counting them apart keeps
        // one heavy line from making up for a missing one.
        const int upper =
            countWhere(img, QRect(0, 0, img.width(), 51), [&](int x, int y) { return alphaAt(img, x, y) == 255; });
        const int lower =
            countWhere(img, QRect(0, 51, img.width(), 51), [&](int x, int y) { return alphaAt(img, x, y) == 255; });
        EXPECT_GT(upper, 1500);
        EXPECT_GT(lower, 1500);
    }
}

TEST(WeaponLabelArt, InkStaysInsideTheBoxAndTheControl)
{
    for (const design::Protagonist& owner : design::kProtagonists)
        for (const design::Weapon& w : owner.weapons) {
            const std::string key(w.labelKey);
            SCOPED_TRACE(key);
            const QImage& img = painted(key);
            ASSERT_EQ(img.size(), QSize(213, 58));
            // The control's name is the key up to its first dot, so a key "Image27.Picture" gives
            // "Image27".
            const QSize control = controlSize(w.labelKey.substr(0, w.labelKey.find('.')));
            const QRect box = weapon_labels::kInk;
            // Measured from the picture's own top-left corner: a control 177 wide admits columns 0
            // to 176 of the 213.
            const QRect inControl(0, 0, control.width(), control.height());
            int border = 0;
            int outsideBox = 0;
            int outsideControl = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    // Any alpha above zero counts as ink, so faint edge pixels must stay inside
                    // the limits too.
                    if (alphaAt(img, x, y) == 0)
                        continue;
                    border += x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1;
                    outsideBox += !box.contains(x, y);
                    outsideControl += !inControl.contains(x, y);
                }
            EXPECT_EQ(border, 0);
            EXPECT_EQ(outsideBox, 0);
            EXPECT_EQ(outsideControl, 0);
            const Counts c = alphaCounts(img);
            EXPECT_GT(c.opaque, 900);
            EXPECT_GT(c.partial, 1000);
            EXPECT_GT(c.clear, 4000);
        }
}

TEST(WeaponLabelArt, NarrowAndLowControlsCutTheInkBox)
{
    // QRect's right() and bottom() are the last column and row inside, hence one less than the
    // control's width or height.
    EXPECT_EQ(weaponLabelInk(design::controlId("Image27")).right(), 176);  // 177 wide
    EXPECT_EQ(weaponLabelInk(design::controlId("Image24")).bottom(), 54);  // 55 high
    EXPECT_EQ(weaponLabelInk(design::controlId("Image4")), weapon_labels::kInk);
}

TEST(WeaponBackdropArt, RoundedPageClearFootAndFourWhiteMarks)
{
    namespace wb = weapon_backdrop;
    const QImage& img = painted("Image15.Picture");
    ASSERT_EQ(img.size(), QSize(444, 306));
    // Walks the first 28 pixels along both edges from the top-left corner, which the page's
    // rounding must leave clear.
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(alphaAt(img, i, 0), 0) << "row 0, column " << i;
        EXPECT_EQ(alphaAt(img, 0, i), 0) << "column 0, row " << i;
    }
    EXPECT_GT(alphaAt(img, 40, 0), 0);
    // The foot is rows 300 to 305, clear across the full width.
    EXPECT_EQ(countWhere(img, QRect(0, 300, 444, 6), [&](int x, int y) { return alphaAt(img, x, y) != 0; }), 0);
    // The page's body, away from its corners, is opaque.
    EXPECT_EQ(countWhere(img, QRect(40, 0, 364, 300), [&](int x, int y) { return alphaAt(img, x, y) != 255; }), 0);
    // Together with the check above this forms a solid cross, leaving only four 40 by 40 corner
    // squares of the page where alpha may drop below 255.
    EXPECT_EQ(countWhere(img, QRect(0, 40, 444, 220), [&](int x, int y) { return alphaAt(img, x, y) != 255; }), 0);
    for (const QRect& m : wb::kMarks) {
        SCOPED_TRACE(testing::Message() << "mark at " << m.left() << "," << m.top());
        const QPoint c = m.center();
        // Compares the whole ARGB value, so the 9 by 9 core of each mark must be both white and
        // fully opaque.
        EXPECT_EQ(countWhere(img, QRect(c.x() - 4, c.y() - 4, 9, 9),
                             [&](int x, int y) { return img.pixel(x, y) != 0xFFFFFFFFu; }),
                  0);
        // Round: the mark's corners are page, not white.
        EXPECT_NE(img.pixel(m.left(), m.top()), 0xFFFFFFFFu);
    }
    const Counts c = alphaCounts(img);
    // The solid cross alone gives 364 * 300 + 80 * 220 = 126800 pixels, so the corner squares must
    // add more than 1200 opaque ones.
    EXPECT_GT(c.opaque, 128000);
    EXPECT_GT(c.partial, 100);
    // Given the checks above, partial pixels can come only from the corner squares, so this upper
    // bound keeps the soft edge of the curves thin.
    EXPECT_LT(c.partial, 600);
}

}  // namespace
}  // namespace vm::forge::test
