// The opaque row copies of JPEG rasters: every path this CPU runs against
// the rule, on every colour and on every length and alignment.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "assets/picture/copy_rows.h"

namespace vm::test {
namespace {

using assets::copyGreyPaths;
using assets::copyRgbPaths;

// All 2^24 colours, 65536 a row (one red value per row, green and blue in
// every combination), so each value sits in each byte of the vector loads.
TEST(CopyRows, EveryColourOnEveryPath)
{
    std::vector<std::uint8_t> rgb(65536 * 3);
    std::vector<std::uint32_t> out(65536);
    for (const auto& path : cpu::runnable(copyRgbPaths())) {
        SCOPED_TRACE(path.name);
        for (std::uint32_t r = 0; r < 256; ++r) {
            for (std::uint32_t i = 0; i < 65536; ++i) {
                rgb[3 * i] = static_cast<std::uint8_t>(r);
                rgb[3 * i + 1] = static_cast<std::uint8_t>(i >> 8);
                rgb[3 * i + 2] = static_cast<std::uint8_t>(i);
            }
            path.entry(out.data(), rgb.data(), out.size());
            for (std::uint32_t i = 0; i < 65536; ++i)
                ASSERT_EQ(out[i], 0xff000000u | r << 16 | i) << "pixel " << i << " red " << r;
        }
    }
}

TEST(CopyRows, EveryGreyOnEveryPath)
{
    std::vector<std::uint8_t> grey(256 * 17);
    for (std::size_t i = 0; i < grey.size(); ++i)
        grey[i] = static_cast<std::uint8_t>(i * 37 + i / 256);
    std::vector<std::uint32_t> out(grey.size());
    for (const auto& path : cpu::runnable(copyGreyPaths())) {
        path.entry(out.data(), grey.data(), grey.size());
        for (std::size_t i = 0; i < grey.size(); ++i)
            ASSERT_EQ(out[i], 0xff000000u | grey[i] * 0x010101u) << path.name << " pixel " << i;
    }
}

// The vector loops read 16 or 32 bytes at a time and leave the rest of the
// row to a narrower loop. Each source is its own allocation of exactly the
// row's bytes, so a read past its end shows under the address sanitiser;
// the words on either side of the destination must stay as they were.
TEST(CopyRows, EveryLengthAndOffsetAgreesWithScalar)
{
    std::mt19937 engine(7);
    for (std::size_t offset = 0; offset < 4; ++offset)
        for (std::size_t n = 0; n <= 70; ++n)
            for (int components : {1, 3}) {
                std::vector<std::uint8_t> src(offset + n * components);
                for (auto& b : src)
                    b = static_cast<std::uint8_t>(engine());
                std::vector<std::uint32_t> slow(n + 2, 0x12345678u);
                const auto paths = components == 3 ? copyRgbPaths() : copyGreyPaths();
                paths[0].entry(slow.data() + 1, src.data() + offset, n);
                for (const auto& path : cpu::runnable(paths)) {
                    std::vector<std::uint32_t> fast(n + 2, 0x12345678u);
                    path.entry(fast.data() + 1, src.data() + offset, n);
                    ASSERT_EQ(fast, slow)
                        << path.name << " components " << components << " offset " << offset << " length " << n;
                }
            }
}

}  // namespace
}  // namespace vm::test
