// How the decoder walks a stream: IDAT split anywhere, chunks held or
// skipped, metadata read, nothing read after IEND, damage never crashes, and
// a stream declaring a huge picture cannot make us allocate for it.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <zlib.h>

#include "assets/png/png_decoder.h"
#include "tests/png/png_fixtures.h"

namespace vm::png::testing {
namespace {

Picture smallRgba()
{
    Picture p;
    p.width = 6;
    p.height = 5;
    p.seed = 7;
    return p;
}

// The chunks of a small libpng-written RGBA picture with its IDAT data whole.
std::vector<Chunk> smallChunks()
{
    auto chunks = splitChunks(encodeWithLibpng(smallRgba()));
    std::vector<Chunk> merged;
    for (Chunk& c : chunks) {
        if (c.type == "IDAT" && !merged.empty() && merged.back().type == "IDAT")
            merged.back().data.insert(merged.back().data.end(), c.data.begin(), c.data.end());
        else
            merged.push_back(std::move(c));
    }
    return merged;
}

Pixels pixelsOf(const Bytes& png)
{
    const auto image = decode(png);
    EXPECT_TRUE(image.ok()) << image.error().message;
    return image.ok() ? image.value().pixels : Pixels{};
}

// Replaces the one IDAT chunk with the given pieces of its data.
Bytes withIdatPieces(std::vector<Chunk> chunks, const std::vector<Bytes>& pieces)
{
    std::vector<Chunk> out;
    for (Chunk& c : chunks) {
        if (c.type != "IDAT") {
            out.push_back(std::move(c));
            continue;
        }
        for (const Bytes& piece : pieces)
            out.push_back({"IDAT", piece});
    }
    return joinChunks(out);
}

TEST(PngStream, IdatSplitAtEveryBoundaryGivesTheSamePixels)
{
    const auto chunks = smallChunks();
    const Bytes& z = chunks[1].data;
    ASSERT_EQ(chunks[1].type, "IDAT");
    const auto expected = pixelsOf(joinChunks(chunks));
    ASSERT_FALSE(expected.empty());
    for (std::size_t cut = 0; cut <= z.size(); ++cut) {
        SCOPED_TRACE(cut);
        const Bytes head(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(cut));
        const Bytes tail(z.begin() + static_cast<std::ptrdiff_t>(cut), z.end());
        ASSERT_EQ(pixelsOf(withIdatPieces(chunks, {head, tail})), expected);
        ASSERT_EQ(pixelsOf(withIdatPieces(chunks, {{}, head, {}, tail, {}})), expected);
    }
    // One byte per chunk, with empty IDAT chunks in between.
    std::vector<Bytes> bytes;
    for (std::uint8_t b : z) {
        bytes.push_back({b});
        bytes.push_back({});
    }
    EXPECT_EQ(pixelsOf(withIdatPieces(chunks, bytes)), expected);
}

TEST(PngStream, AncillaryChunksDoNotChangePixels)
{
    const auto chunks = smallChunks();
    const auto expected = pixelsOf(joinChunks(chunks));
    auto with = chunks;
    with.insert(with.begin() + 1, {{"cHRM", Bytes(32, 1)},
                                   {"gAMA", {0, 0, 0xb1, 0x8f}},
                                   {"prVt", {9, 8, 7}},
                                   {"tEXt", {'T', 'i', 't', 'l', 'e', 0, 'V', 0xe9, 'l'}},
                                   {"tIME", {0x07, 0xea, 12, 16, 1, 2, 60}}});
    with.insert(with.end() - 1, {{"zTXt",
                                  [] {
                                      Bytes d = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
                                      const Bytes z = zlibCompress({'h', 'i', 0xb0});
                                      d.insert(d.end(), z.begin(), z.end());
                                      return d;
                                  }()},
                                 {"vpAg", {}}});
    const Bytes png = joinChunks(with);
    const auto decoded = decodeDetailed(png);
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(decoded.value().image.pixels, expected);

    const Metadata& m = decoded.value().metadata;
    EXPECT_EQ(m.gamma, 45455u);
    ASSERT_TRUE(m.time.has_value());
    EXPECT_EQ(m.time->year, 2026);
    EXPECT_EQ(m.time->second, 60);
    ASSERT_EQ(m.texts.size(), 2u);
    EXPECT_EQ(m.texts[0].keyword, "Title");
    EXPECT_EQ(m.texts[0].text, "V\xc3\xa9l");  // Latin-1 é as UTF-8
    EXPECT_EQ(m.texts[1].keyword, "Comment");
    EXPECT_EQ(m.texts[1].text, "hi\xc2\xb0");
    EXPECT_TRUE(m.texts[1].compressed);
    // cHRM is skipped; unknown ancillary chunks are held with their place.
    ASSERT_EQ(m.held.size(), 2u);
    EXPECT_EQ(std::string(m.held[0].type.data(), 4), "prVt");
    EXPECT_EQ(m.held[0].length, 3u);
    EXPECT_EQ(png[m.held[0].dataOffset], 9);
    EXPECT_EQ(std::string(m.held[1].type.data(), 4), "vpAg");
}

TEST(PngStream, PhysicalDimensionsOfTheAssetsAreRead)
{
    auto chunks = smallChunks();
    chunks.insert(chunks.begin() + 1, {"pHYs", {0, 0, 0x0e, 0xc3, 0, 0, 0x0e, 0xc3, 1}});
    const auto decoded = decodeDetailed(joinChunks(chunks));
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    ASSERT_TRUE(decoded.value().metadata.physical.has_value());
    EXPECT_EQ(decoded.value().metadata.physical->x, 3779u);
    EXPECT_EQ(decoded.value().metadata.physical->unit, 1);
}

// The payload reader finds the end of a PNG payload through `consumed`: the
// bytes after IEND belong to the next payload and are never looked at.
TEST(PngStream, BytesAfterIendAreNotRead)
{
    const Bytes png = joinChunks(smallChunks());
    const auto expected = pixelsOf(png);
    for (const Bytes& after : {Bytes{}, Bytes{0}, Bytes{0x89, 'P', 'N', 'G'}, Bytes(1000, 0xff)}) {
        Bytes stream = png;
        stream.insert(stream.end(), after.begin(), after.end());
        const auto decoded = decodeDetailed(stream);
        ASSERT_TRUE(decoded.ok()) << decoded.error().message;
        EXPECT_EQ(decoded.value().consumed, png.size());
        EXPECT_EQ(decoded.value().image.pixels, expected);
    }
}

// Flip every bit of a small stream. With the CRCs left alone most flips are
// caught as CRC mismatches; with the CRCs recomputed the flips reach the
// chunk parsers and the inflater. Either way: an error or a valid picture.
TEST(PngStream, EveryBitFlipGivesAnErrorOrAPicture)
{
    for (bool interlaced : {false, true})
        for (int colourType : {6, 3}) {
            Picture p;
            p.width = 5;
            p.height = 4;
            p.interlaced = interlaced;
            p.colourType = colourType;
            p.bitDepth = colourType == 3 ? 4 : 8;
            if (colourType == 3) {
                p.palette = {1, 2, 3, 4, 5, 6, 7, 8, 9};
                p.transparency = {0, 128};
            }
            const Bytes png = encodeWithLibpng(p);
            const auto chunks = splitChunks(png);
            for (std::size_t bit = 0; bit < png.size() * 8; ++bit) {
                Bytes flipped = png;
                flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
                for (const Bytes& stream : {flipped, joinChunks(splitChunks(flipped))}) {
                    const auto image = decode(stream);
                    if (image.ok()) {
                        const auto& v = image.value();
                        ASSERT_EQ(v.pixels.size(),
                                  static_cast<std::size_t>(v.width) * static_cast<std::size_t>(v.height));
                    } else {
                        ASSERT_FALSE(image.error().message.empty());
                    }
                }
            }
            // Flips in chunk data with every CRC made right again.
            for (std::size_t i = 0; i < chunks.size(); ++i)
                for (std::size_t bit = 0; bit < chunks[i].data.size() * 8; ++bit) {
                    auto mutated = chunks;
                    mutated[i].data[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
                    const auto image = decode(joinChunks(mutated));
                    if (!image.ok()) {
                        ASSERT_FALSE(image.error().message.empty());
                    }
                }
        }
}

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A stream with too few compressed bytes for its declared size is refused
// before any allocation; one with enough bytes to pass that bound but which
// then ends early only ever holds the rows it really produced.
TEST(PngStream, HugeDeclaredSizeDoesNotAllocateBeforeTheDataExists)
{
    const Bytes tiny =
        signature() + ihdr(65535, 65535, 8, 6) + chunk("IDAT", zlibCompress(Bytes(100, 0))) + chunk("IEND", {});
    const auto small = decode(tiny);
    ASSERT_FALSE(small.ok());
    EXPECT_EQ(faultOf(small.error()), Fault::tooLittleImageData);

    // 1-bit grey, 65535 × 65535: 537 MB of rows, 17 GB of pixels. 600 kB of
    // stored zlib blocks passes the deflate ratio bound, then runs out.
    Bytes raw(600 * 1024, 0);
    const Bytes z = zlibCompress(raw, 0);
    const Bytes huge = signature() + ihdr(65535, 65535, 1, 0) + chunk("IDAT", z) + chunk("IEND", {});
    const long before = peakRssKb();
    const auto large = decode(huge);
    ASSERT_FALSE(large.ok());
    EXPECT_EQ(faultOf(large.error()), Fault::tooLittleImageData);
    EXPECT_LT(peakRssKb() - before, 256 * 1024) << "peak memory grew by more than 256 MB";
}

}  // namespace
}  // namespace vm::png::testing
