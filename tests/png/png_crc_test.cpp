// Our CRC-32 against zlib's, on the path chosen by size and on every path of
// the table this CPU runs (the 256-bit folding from 128 bytes on): every length through several 128-byte folding steps
// at every alignment, random bytes, all-zero and all-0xff (where a wrong
// constant or a lost carry shows first), continued from a CRC already
// under way.

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <random>
#include <vector>

#include "assets/png/crc32.h"

namespace vm::png::testing {
namespace {

std::uint32_t zlibCrc(std::uint32_t crc, const std::uint8_t* data, std::size_t size)
{
    return static_cast<std::uint32_t>(crc32(crc, data, static_cast<uInt>(size)));
}

struct Pattern {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

std::vector<Pattern> patterns(std::size_t size)
{
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(size);
    for (auto& b : noise)
        b = static_cast<std::uint8_t>(random());
    return {{"noise", noise},
            {"zeros", std::vector<std::uint8_t>(size, 0)},
            {"ones", std::vector<std::uint8_t>(size, 0xff)}};
}

TEST(PngCrc32, MatchesZlibAtEveryLengthAndAlignment)
{
    constexpr std::size_t kAlignments = 32, kLongest = 1100;
    for (const Pattern& p : patterns(kLongest + kAlignments)) {
        SCOPED_TRACE(p.name);
        for (std::uint32_t start : {0u, 0x9e3779b9u}) {
            for (std::size_t offset = 0; offset < kAlignments; ++offset) {
                const std::uint8_t* data = p.bytes.data() + offset;
                for (std::size_t n = 0; n <= kLongest; ++n) {
                    const std::uint32_t expected = zlibCrc(start, data, n);
                    ASSERT_EQ(crc32Update(start, data, n), expected) << "length " << n << " offset " << offset;
                    for (const auto& path : cpu::runnable(crc32Paths()))
                        ASSERT_EQ(path.entry(start, data, n), expected)
                            << path.name << ", length " << n << " offset " << offset;
                }
            }
        }
    }
}

TEST(PngCrc32, LargeBuffersWholeAndInPieces)
{
    for (const Pattern& p : patterns(3 << 20)) {
        SCOPED_TRACE(p.name);
        const std::uint32_t expected = zlibCrc(0, p.bytes.data(), p.bytes.size());
        EXPECT_EQ(crc32Update(0, p.bytes.data(), p.bytes.size()), expected);
        std::uint32_t pieces = 0;
        for (std::size_t at = 0, step = 1; at < p.bytes.size(); at += step, step = step * 5 % 70001 + 1)
            pieces = crc32Update(pieces, p.bytes.data() + at, std::min(step, p.bytes.size() - at));
        EXPECT_EQ(pieces, expected);
    }
}

TEST(PngCrc32, EveryPathThisCpuRuns)
{
    const std::vector<std::uint8_t> bytes(4096, 0x5a);
    for (const auto& path : crc32Paths()) {
        if (!cpu::runs(path)) {
            std::cout << "[ SKIPPED  ] " << path.name << ": not on this CPU\n";
            continue;
        }
        EXPECT_EQ(path.entry(0, bytes.data(), bytes.size()), zlibCrc(0, bytes.data(), bytes.size())) << path.name;
    }
}

}  // namespace
}  // namespace vm::png::testing
