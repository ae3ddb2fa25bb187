// The two ways of inflating the image data side by side: a clean stream of a
// small enough picture is inflated whole in one call, anything else is
// streamed. Over streams where the two could part (IDAT split, Adam7, data
// beyond the last row, bytes after the zlib stream, a bad Adler-32, data cut
// short, a bad filter type, damage) both must give the same picture or the
// same error, word for word.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <zlib.h>

#include "assets/png/header.h"
#include "assets/png/png_decoder.h"
#include "assets/png/whole_stream.h"
#include "tests/png/png_fixtures.h"

namespace vm::png::testing {
namespace {

Bytes inflated(const Bytes& z, std::size_t size)
{
    Bytes raw(size);
    uLongf length = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(raw.data(), &length, z.data(), static_cast<uLong>(z.size())), Z_OK);
    raw.resize(length);
    return raw;
}

// A libpng-written picture with its IDAT data joined into one chunk, the
// zlib stream and the rows it inflates to.
struct Source {
    std::vector<Chunk> chunks;  // IHDR, [PLTE, tRNS,] IDAT, IEND
    std::size_t idat = 0;
    Bytes z;
    Bytes raw;

    Bytes with(const std::vector<Bytes>& pieces) const
    {
        std::vector<Chunk> out(chunks.begin(), chunks.begin() + static_cast<std::ptrdiff_t>(idat));
        for (const Bytes& piece : pieces)
            out.push_back({"IDAT", piece});
        out.insert(out.end(), chunks.begin() + static_cast<std::ptrdiff_t>(idat) + 1, chunks.end());
        return joinChunks(out);
    }
    Bytes with(const Bytes& data) const { return with(std::vector<Bytes>{data}); }
};

Source source(Picture p)
{
    Source s;
    for (Chunk& c : splitChunks(encodeWithLibpng(p))) {
        if (c.type == "IDAT" && !s.chunks.empty() && s.chunks.back().type == "IDAT") {
            s.chunks.back().data.insert(s.chunks.back().data.end(), c.data.begin(), c.data.end());
            continue;
        }
        if (c.type == "IDAT")
            s.idat = s.chunks.size();
        s.chunks.push_back(std::move(c));
    }
    s.z = s.chunks[s.idat].data;
    s.raw = inflated(s.z, std::size_t{1} << 24);
    return s;
}

// The pictures the streams are made from: plain and Adam7 RGBA (every filter
// libpng picks), a 4-bit palette with transparency through Adam7, 16-bit RGB.
Picture picture(std::uint32_t width, std::uint32_t height, int colourType, int bitDepth, bool interlaced)
{
    Picture p;
    p.width = width;
    p.height = height;
    p.colourType = colourType;
    p.bitDepth = bitDepth;
    p.interlaced = interlaced;
    p.seed = width;
    if (colourType == 3) {
        p.palette = {1, 2, 3, 40, 50, 60, 70, 80, 90, 200, 210, 220};
        p.transparency = {0, 128};
    }
    return p;
}

Header headerOf(const Source& s)
{
    Header h;
    EXPECT_FALSE(parseHeader(s.chunks[0].data, 8, h));
    return h;
}

Bytes cut(const Bytes& b, std::size_t from, std::size_t to)
{
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from), b.begin() + static_cast<std::ptrdiff_t>(to));
}

struct Case {
    std::string name;
    Bytes png;
    std::optional<bool> whole;  // does the whole-stream inflater take it? (unset: either)
};

// Each source turned into the streams where the paths could part.
std::vector<Case> cases(const std::string& name, const Source& s)
{
    const Bytes& z = s.z;
    const std::size_t n = z.size();
    Bytes surplus = s.raw;
    surplus.insert(surplus.end(), {0, 1, 2, 3, 4, 5, 6, 7});
    const Bytes zSurplus = zlibCompress(surplus);
    Bytes badAdler = z;
    badAdler.back() ^= 1;
    Bytes trailing = z;
    trailing.insert(trailing.end(), {0, 0x78, 0x9c});
    Bytes damaged = z;
    damaged[n / 2] ^= 0x55;
    // The last row is full width in a plain picture and in Adam7's pass 7.
    Bytes lateFilter = s.raw;
    lateFilter[s.raw.size() - headerOf(s).rowBytes(headerOf(s).width) - 1] = 5;
    Bytes firstFilter = s.raw;
    firstFilter[0] = 7;
    return {
        {name + ": one IDAT", s.with(z), true},
        {name + ": IDAT split in three, empty chunks between",
         s.with({cut(z, 0, 1), {}, cut(z, 1, n / 2), {}, cut(z, n / 2, n)}), true},
        {name + ": IDAT split inside the Adler-32", s.with({cut(z, 0, n - 2), cut(z, n - 2, n)}), true},
        {name + ": a byte per IDAT",
         [&] {
             std::vector<Bytes> bytes;
             for (std::uint8_t b : z)
                 bytes.push_back({b});
             return s.with(bytes);
         }(),
         true},
        {name + ": image data beyond the last row", s.with(zSurplus), false},
        {name + ": image data beyond the last row, split",
         s.with({cut(zSurplus, 0, 5), cut(zSurplus, 5, zSurplus.size())}), false},
        {name + ": bytes after the zlib stream", s.with(trailing), true},
        {name + ": bytes after the zlib stream in a chunk of their own", s.with({z, {1, 2, 3}}), true},
        {name + ": bad Adler-32", s.with(badAdler), false},
        {name + ": bad Adler-32, split", s.with({cut(badAdler, 0, n - 3), cut(badAdler, n - 3, n)}), false},
        {name + ": no Adler-32", s.with(cut(z, 0, n - 4)), false},
        {name + ": Adler-32 cut in half", s.with(cut(z, 0, n - 2)), false},
        {name + ": data cut short", s.with(cut(z, 0, n - 10)), false},
        {name + ": rows one byte short", s.with(zlibCompress(cut(s.raw, 0, s.raw.size() - 1))), false},
        {name + ": stored blocks", s.with(zlibCompress(s.raw, 0)), true},
        {name + ": filter type 5 on the last row", s.with(zlibCompress(lateFilter)), true},
        {name + ": filter type 7 on the first row", s.with(zlibCompress(firstFilter)), true},
        {name + ": damaged mid-stream", s.with(damaged), std::nullopt},
        {name + ": damaged zlib header", s.with([&] {
             Bytes d = z;
             d[0] = 0x79;
             return d;
         }()),
         false},
    };
}

std::vector<IdatChunk> idatChunks(const Bytes& png, std::vector<Chunk>& hold)
{
    hold = splitChunks(png);
    std::vector<IdatChunk> out;
    for (const Chunk& c : hold)
        if (c.type == "IDAT")
            out.push_back({c.data, 0});
    return out;
}

TEST(PngInflation, WholeAndStreamedGiveTheSamePicturesAndErrors)
{
    std::vector<Case> all;
    for (auto [name, p] :
         {std::pair{"RGBA", picture(37, 23, 6, 8, false)}, std::pair{"RGBA Adam7", picture(37, 23, 6, 8, true)},
          std::pair{"palette 4-bit Adam7", picture(19, 11, 3, 4, true)},
          std::pair{"RGB 16-bit", picture(13, 9, 2, 16, false)}}) {
        const auto more = cases(name, source(p));
        all.insert(all.end(), more.begin(), more.end());
    }
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        const auto whole = decodeDetailed(c.png, Inflation::automatic);
        const auto streamed = decodeDetailed(c.png, Inflation::streaming);
        ASSERT_EQ(whole.ok(), streamed.ok()) << (whole.ok() ? streamed.error().message : whole.error().message);
        if (whole.ok()) {
            EXPECT_EQ(whole.value().image.pixels, streamed.value().image.pixels);
            EXPECT_EQ(whole.value().image.width, streamed.value().image.width);
            EXPECT_EQ(whole.value().image.height, streamed.value().image.height);
            EXPECT_EQ(whole.value().image.hasAlpha, streamed.value().image.hasAlpha);
            EXPECT_EQ(whole.value().consumed, streamed.value().consumed);
        } else {
            EXPECT_EQ(whole.error().message, streamed.error().message);
            EXPECT_EQ(faultOf(whole.error()), faultOf(streamed.error()));
        }
        if (c.whole) {
            std::vector<Chunk> hold;
            const auto chunks = idatChunks(c.png, hold);
            Header h;
            ASSERT_FALSE(parseHeader(hold[0].data, 8, h));
            Bytes out(static_cast<std::size_t>(inflatedSize(h)));
            EXPECT_EQ(inflateWhole(chunks, out.data(), out.size()), *c.whole);
        }
    }
}

}  // namespace
}  // namespace vm::png::testing
