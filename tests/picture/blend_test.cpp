// The compositing rule of PNG pictures, checked exhaustively: every
// (beneath, picture, alpha) triple against the formula itself.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "assets/picture/blend.h"
#include "assets/picture/picture.h"
#include "tests/picture/fixtures.h"

namespace vm::test {
namespace {

using assets::blendPaths;
using assets::blendRow;

constexpr unsigned rule(unsigned beneath, unsigned picture, unsigned alpha)
{
    return (beneath * (255 - alpha) + picture * alpha + 127) / 255;
}

TEST(Blend, WorkedExamples)
{
    struct Case {
        unsigned beneath, picture, alpha, result;
    };
    for (const Case& c : {Case{0, 255, 128, 128}, Case{255, 0, 128, 127}, Case{0, 255, 1, 1}, Case{255, 0, 254, 1},
                          Case{77, 200, 0, 77}, Case{77, 200, 255, 200}}) {
        std::uint32_t dst = 0xff000000u | c.beneath * 0x010101u;
        const std::uint32_t src = c.alpha << 24 | c.picture * 0x010101u;
        blendRow(&dst, &src, 1);
        EXPECT_EQ(dst, 0xff000000u | c.result * 0x010101u) << c.beneath << " " << c.picture << " " << c.alpha;
    }
}

// Rows of 65536 picture pixels, one per (picture, alpha) pair, over 256
// surfaces, one per beneath value, on every path this CPU runs. The three
// channels get different values so that a lane mix-up shows.
TEST(Blend, ExhaustiveAgainstTheRuleOnEveryPath)
{
    for (const auto& path : cpu::runnable(blendPaths())) {
        SCOPED_TRACE(path.name);
        std::vector<std::uint32_t> src(65536);
        for (unsigned a = 0; a < 256; ++a)
            for (unsigned p = 0; p < 256; ++p)
                src[a << 8 | p] = a << 24 | p << 16 | (255 - p) << 8 | (p ^ 0x5a);

        std::vector<std::uint32_t> dst(65536);
        std::uint64_t wrong = 0;
        std::string first;
        for (unsigned b = 0; b < 256; ++b) {
            const unsigned bg = 255 - b, bb = b ^ 0xa5;
            std::fill(dst.begin(), dst.end(), 0xff000000u | b << 16 | bg << 8 | bb);
            path.entry(dst.data(), src.data(), dst.size());
            for (unsigned a = 0; a < 256; ++a)
                for (unsigned p = 0; p < 256; ++p) {
                    const std::uint32_t expected =
                        0xff000000u | rule(b, p, a) << 16 | rule(bg, 255 - p, a) << 8 | rule(bb, p ^ 0x5a, a);
                    if (dst[a << 8 | p] != expected && wrong++ == 0)
                        first = "beneath " + std::to_string(b) + " picture " + std::to_string(p) + " alpha " +
                                std::to_string(a);
                }
        }
        EXPECT_EQ(wrong, 0u) << "first mismatch at " << first;
    }
}

// The vector paths take four or eight pixels at a time and leave the rest to
// a narrower path: every length and alignment must agree with the scalar one.
TEST(Blend, VectorPathsAgreeWithScalarOnEveryLengthAndOffset)
{
    std::mt19937 engine(42);
    auto random = [&] { return static_cast<std::uint32_t>(engine()); };
    std::vector<std::uint32_t> src(64), base(64);
    for (std::size_t i = 0; i < src.size(); ++i) {
        // A mix of the shortcut alphas 0 and 255 and partial ones.
        const std::uint32_t pick = random() % 4;
        const std::uint32_t alpha = pick == 0 ? 0 : pick == 1 ? 255 : random() & 255;
        src[i] = alpha << 24 | (random() & 0xffffff);
        base[i] = 0xff000000u | (random() & 0xffffff);
    }
    for (std::size_t offset = 0; offset < 4; ++offset)
        for (std::size_t n = 0; n + offset <= 40; ++n) {
            auto slow = base;
            blendPaths()[0].entry(slow.data() + offset, src.data() + offset, n);
            for (const auto& path : cpu::runnable(blendPaths())) {
                auto fast = base;
                path.entry(fast.data() + offset, src.data() + offset, n);
                ASSERT_EQ(fast, slow) << path.name << " offset " << offset << " length " << n;
            }
        }
}

// Runs of transparent and opaque pixels take the shortcuts.
TEST(Blend, TransparentLeavesOpaqueReplaces)
{
    std::vector<std::uint32_t> src = {0x00ffffffu, 0x00ffffffu, 0x00123456u, 0x00000000u,
                                      0xff102030u, 0xff405060u, 0xff708090u, 0xffa0b0c0u};
    std::vector<std::uint32_t> dst(8, 0xff999999u);
    blendRow(dst.data(), src.data(), dst.size());
    EXPECT_EQ(dst, (std::vector<std::uint32_t>{0xff999999u, 0xff999999u, 0xff999999u, 0xff999999u, 0xff102030u,
                                               0xff405060u, 0xff708090u, 0xffa0b0c0u}));
}

}  // namespace
}  // namespace vm::test
