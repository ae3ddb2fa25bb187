// The background frame's alpha layout: a rounded transparent portrait window
// with its rim and haze, and nothing else that is not opaque.
#include <gtest/gtest.h>

#include "art_fixture.h"
#include "forge/art/interface/frame_window.h"

namespace vm::forge::test {
namespace {

namespace fw = frame_window;

const QImage& frame() { return painted("背景.Picture"); }

constexpr int kR = static_cast<int>(fw::kCornerRadius);
const QRect kRim = fw::kOpening.adjusted(-1, -1, 1, 1);

TEST(FrameArt, TransparentPixelsLieOnlyInTheOpening)
{
    const QImage& f = frame();
    int outside = 0;
    int inside = 0;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x)
            if (alphaAt(f, x, y) == 0)
                ++(fw::kOpening.contains(x, y) ? inside : outside);
    EXPECT_EQ(outside, 0);
    // The opening less its four corners' curves and the haze.
    EXPECT_GT(inside, 496 * 369 - 4 * 90 - 207 * 16);
    EXPECT_LT(inside, 496 * 369 - 4 * 50);
}

TEST(FrameArt, EverythingOutsideTheWindowIsOpaque)
{
    const QImage& f = frame();
    const int notOpaque =
        countWhere(f, f.rect(), [&](int x, int y) { return !kRim.contains(x, y) && alphaAt(f, x, y) != 255; });
    EXPECT_EQ(notOpaque, 0);
    // Row 568 under the opening is opaque all along.
    EXPECT_EQ(countWhere(f, QRect(480, 568, 520, 1), [&](int x, int y) { return alphaAt(f, x, y) != 255; }), 0);
}

TEST(FrameArt, RimAlongTheStraightEdges)
{
    const QImage& f = frame();
    const QRect o = fw::kOpening;
    for (int y = o.top() + kR; y <= o.bottom() - kR; ++y) {
        ASSERT_EQ(alphaAt(f, o.left() - 1, y), fw::kLeftRimAlpha) << "row " << y;
        ASSERT_EQ(alphaAt(f, o.right() + 1, y), fw::kRightRimAlpha) << "row " << y;
    }
    for (int x = o.left() + kR; x <= o.right() - kR; ++x) {
        ASSERT_EQ(alphaAt(f, x, o.top() - 1), fw::kTopRimAlpha) << "column " << x;
        ASSERT_EQ(alphaAt(f, x, o.bottom() + 1), 255) << "column " << x;
    }
    EXPECT_EQ(fw::kLeftRimAlpha, 210);
    EXPECT_EQ(fw::kRightRimAlpha, 75);
    EXPECT_NEAR(fw::kTopRimAlpha, 204, 2);
}

TEST(FrameArt, CornersAreRoundedWithSoftEdges)
{
    const QImage& f = frame();
    const QRect o = fw::kOpening;
    struct Corner {
        int x, y, dx, dy;  // the corner pixel and the direction into the opening
    };
    const Corner corners[] = {{o.left(), o.top(), 1, 1},
                              {o.right(), o.top(), -1, 1},
                              {o.left(), o.bottom(), 1, -1},
                              {o.right(), o.bottom(), -1, -1}};
    for (const Corner& c : corners) {
        SCOPED_TRACE(testing::Message() << "corner " << c.x << "," << c.y);
        // The very corner is covered by the mat; the centre of the curve is open.
        EXPECT_EQ(alphaAt(f, c.x, c.y), 255);
        const int cx = c.x + c.dx * kR;
        const int cy = c.y + c.dy * kR;
        const int a = alphaAt(f, cx, cy);
        EXPECT_TRUE(a == 0 || (qRed(f.pixel(cx, cy)) == 255 && qGreen(f.pixel(cx, cy)) == 255));
        // Along the diagonal the alpha only falls, through partial values.
        int previous = 255;
        int partial = 0;
        for (int k = 0; k <= kR; ++k) {
            const int v = alphaAt(f, c.x + c.dx * k, c.y + c.dy * k);
            if (c.dy < 0) {  // bottom corners carry no haze
                EXPECT_LE(v, previous) << "step " << k;
                previous = v;
            }
            partial += v > 0 && v < 255;
        }
        EXPECT_GT(partial, 0) << "no partial alpha along the diagonal";
        // The curve itself: partial pixels in the corner square, and a hole.
        const QRect square(std::min(c.x, c.x + c.dx * (kR - 1)), std::min(c.y, c.y + c.dy * (kR - 1)), kR, kR);
        const int soft = countWhere(f, square, [&](int x, int y) {
            const int v = alphaAt(f, x, y);
            return v > 0 && v < 255 && !fw::kHaze.contains(x, y);
        });
        EXPECT_GE(soft, 15);
        EXPECT_LE(soft, 60);
        const int covered = countWhere(f, square, [&](int x, int y) { return alphaAt(f, x, y) == 255; });
        EXPECT_GT(covered, 40);  // about r^2 (1 - pi/4) = 70, less the soft edge
        EXPECT_LT(covered, 100);
    }
}

TEST(FrameArt, HazeIsFaintPureWhite)
{
    const QImage& f = frame();
    int count = 0;
    long sum = 0;
    int notWhite = 0;
    int tooStrong = 0;
    const QRect curve(fw::kOpening.left(), fw::kOpening.top(), kR, kR);
    for (int y = fw::kHaze.top(); y <= fw::kHaze.bottom(); ++y)
        for (int x = fw::kHaze.left(); x <= fw::kHaze.right(); ++x) {
            const int a = alphaAt(f, x, y);
            if (a == 0 || a == 255 || curve.contains(x, y))
                continue;
            ++count;
            sum += a;
            notWhite += rgbAt(f, x, y) != 0xFFFFFFu;
            tooStrong += a > fw::kHazeMaxAlpha;
        }
    EXPECT_EQ(notWhite, 0);
    EXPECT_EQ(tooStrong, 0);
    EXPECT_GE(count, 2200);
    EXPECT_LE(count, 2900);
    ASSERT_GT(count, 0);
    const double mean = static_cast<double>(sum) / count;
    EXPECT_GE(mean, 7.0);
    EXPECT_LE(mean, 14.0);
    // Below the strip the opening is clear.
    EXPECT_EQ(countWhere(f, QRect(fw::kOpening.left() + kR, fw::kHaze.bottom() + 1, 400, 300),
                         [&](int x, int y) { return alphaAt(f, x, y) != 0; }),
              0);
}

TEST(FrameArt, PartialPixelsOnlyOnTheWindowsEdges)
{
    // Partial alpha belongs to the rim, the four curves and the haze.
    const QImage& f = frame();
    const QRect o = fw::kOpening;
    const int stray = countWhere(f, f.rect(), [&](int x, int y) {
        const int a = alphaAt(f, x, y);
        if (a == 0 || a == 255)
            return false;
        const bool rim = !o.contains(x, y) && kRim.contains(x, y);
        const bool inCornerSquare =
            (x < o.left() + kR || x > o.right() - kR) && (y < o.top() + kR || y > o.bottom() - kR);
        return !rim && !inCornerSquare && !fw::kHaze.contains(x, y);
    });
    EXPECT_EQ(stray, 0);
}

}  // namespace
}  // namespace vm::forge::test
