// Each rule a stream can break, shown by a small crafted stream: a valid
// stream with one chunk replaced, added or patched, and the fault expected.

#include <gtest/gtest.h>

#include <functional>

#include "assets/png/png_decoder.h"
#include "tests/png/png_fixtures.h"
#include "tests/support/libpng_oracle.h"

namespace vm::png::testing {
namespace {

// 4 × 3 RGBA, 8-bit, the asset layout: IHDR, pHYs, iCCP, IDAT, IEND.
Bytes rawRgbaRows(std::uint32_t w, std::uint32_t h, std::uint8_t filter = 0)
{
    // A row is its filter byte and 4 * w sample bytes, so the 4 x 3 picture has 3 * 17 = 51 bytes.
    // The samples are written as they are, whatever `filter` says; they wrap at 256 in tall
    // pictures.
    Bytes raw;
    for (std::uint32_t y = 0; y < h; ++y) {
        raw.push_back(filter);
        for (std::uint32_t i = 0; i < w * 4; ++i)
            raw.push_back(static_cast<std::uint8_t>(y * 40 + i * 3));
    }
    return raw;
}

// The edits below rely on this order by index: 0 IHDR, 1 pHYs, 2 iCCP, 3 IDAT, 4 IEND. Expected
// offsets rely on the sizes too: 8 for the signature, then chunks of 25, 21 and 25 bytes put pHYs
// at 33, iCCP at 54 and IDAT at 79. Changing a chunk here moves those numbers.
std::vector<Chunk> baseChunks()
{
    // clang-format off
    return {
        {"IHDR", ihdrData(4, 3, 8, 6)},
        {"pHYs", {0, 0, 0x0b, 0x13, 0, 0, 0x0b, 0x13, 1}},
        {"iCCP", {'i', 'c', 'c', 0, 0, 0x78, 0x9c, 0x03, 0, 0, 0, 0, 1}},
        {"IDAT", zlibCompress(rawRgbaRows(4, 3))},
        {"IEND", {}},
    };
    // clang-format on
}

// A palette picture: 2-bit, 3 entries, 5 × 2.
std::vector<Chunk> paletteChunks(std::uint8_t index = 2)
{
    // Five 2-bit pixels take 10 bits, so a row is a filter byte and two data bytes. With index 2
    // the first data byte is 0x90; index 3 makes it 0xd0 and points one past the three PLTE
    // entries.
    Bytes raw;
    for (int y = 0; y < 2; ++y) {
        raw.push_back(0);
        raw.push_back(static_cast<std::uint8_t>(index << 6 | 1 << 4));  // pixels: index, 1, 0, 0
        raw.push_back(0);
    }
    // clang-format off
    return {
        {"IHDR", ihdrData(5, 2, 2, 3)},
        {"PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255}},
        {"IDAT", zlibCompress(raw)},
        {"IEND", {}},
    };
    // clang-format on
}

// Finds the first chunk of the type, which matters where a stream holds two. Callers that add the
// result to begin() need the type to be present, since -1 would point before the vector.
int indexOf(const std::vector<Chunk>& chunks, const std::string& type)
{
    for (std::size_t i = 0; i < chunks.size(); ++i)
        if (chunks[i].type == type)
            return static_cast<int>(i);
    return -1;
}

// Only the header changes; the IDAT stays that of the 4 x 3 RGBA picture. The header is replaced
// before joining, so its CRC matches and the fault reported is the field's own.
Bytes withIhdr(std::uint32_t w, std::uint32_t h, int depth, int colour, int interlace = 0, int compression = 0,
               int filter = 0)
{
    auto chunks = baseChunks();
    chunks[0].data = ihdrData(w, h, depth, colour, interlace, compression, filter);
    return joinChunks(chunks);
}

// The chunks come by value, so an edit can't leak into another case. Joining after the edit gives
// every chunk a length and CRC that fit its new data; faults in those two must be patched into the
// joined bytes instead.
Bytes edited(const std::function<void(std::vector<Chunk>&)>& edit, std::vector<Chunk> chunks = baseChunks())
{
    edit(chunks);
    return joinChunks(chunks);
}

// Puts the new chunk directly before the first one of type `before`, which must exist. Passing the
// split result of an earlier insertion as `chunks` stacks two insertions.
Bytes insertedBefore(const std::string& before, Chunk extra, std::vector<Chunk> chunks = baseChunks())
{
    chunks.insert(chunks.begin() + indexOf(chunks, before), std::move(extra));
    return joinChunks(chunks);
}

// One broken stream and the fault the decoder must name for it; `name` only labels the trace.
struct Rejection {
    const char* name;
    Bytes stream;
    Fault fault;
};

// Two kinds of damage are built here. Signature, length, type and CRC faults are patched into
// joined bytes, because joining would write consistent ones. Faults in a chunk's contents are made
// before joining, so that the CRC is right and doesn't hide them.
std::vector<Rejection> rejections()
{
    Bytes badSignature = joinChunks(baseChunks());
    badSignature[1] = 'p';

    Bytes crcInIdat = joinChunks(baseChunks());
    // Counting back from the end: 12 bytes of IEND, then 4 of the IDAT's CRC, so 5 back is the
    // last data byte and 6 the one before it.
    crcInIdat[crcInIdat.size() - 12 - 6] ^= 0x01;  // a data byte of IDAT; its CRC is left as it was

    Bytes longChunk = joinChunks(baseChunks());
    // Offset 33 is 8 for the signature and 25 for IHDR. Setting the top byte turns the length 9
    // into 0x80000009.
    longChunk[33] = 0x80;  // length of the chunk after IHDR

    Bytes typeNotLetters = joinChunks(baseChunks());
    // The type follows the 4 length bytes, so this replaces the first letter of pHYs.
    typeNotLetters[33 + 4] = '1';

    const Bytes raw = rawRgbaRows(4, 3);
    // 50 bytes instead of 51: the last row lacks its final sample, while the zlib stream around it
    // is complete.
    Bytes rawShort(raw.begin(), raw.end() - 1);
    Bytes badAdler = zlibCompress(raw);
    badAdler.back() ^= 0xff;
    Bytes badHeader = zlibCompress(raw);
    // The low four bits of this byte are zlib's compression method; 0x79 makes it 9 where only 8,
    // deflate, is defined.
    badHeader[0] = 0x79;
    Bytes noAdler = zlibCompress(raw);
    // The Adler-32 is the last 4 bytes, so all rows can still be inflated but the stream never
    // reaches its end.
    noAdler.resize(noAdler.size() - 4);
    // 0xbb has the preset dictionary bit, 0x20, set, and 0x78bb is 31 * 997, so the header passes
    // zlib's check and the dictionary is what stops it. The four bytes after it are the
    // dictionary's id.
    Bytes dictionary = {0x78, 0xbb, 0, 0, 0, 1};
    Bytes badFilter = raw;
    badFilter[0] = 5;

    const auto idat = [](const Bytes& z) { return edited([&](auto& c) { c[indexOf(c, "IDAT")].data = z; }); };
    const auto remove = [](const std::string& type, std::vector<Chunk> chunks = baseChunks()) {
        chunks.erase(chunks.begin() + indexOf(chunks, type));
        return joinChunks(chunks);
    };
    auto palette = paletteChunks();
    // `edited` copies the palette chunks, so each case starts from the unedited picture.
    const auto paletteWith = [&](const std::function<void(std::vector<Chunk>&)>& edit) {
        return edited(edit, palette);
    };

    // clang-format off
    return {
        {"wrong signature", badSignature, Fault::signature},
        {"empty stream", {}, Fault::truncated},
        {"first chunk not IHDR", edited([](auto& c) { std::swap(c[0], c[1]); }), Fault::firstChunkNotIhdr},
        {"IHDR 12 bytes", edited([](auto& c) { c[0].data.pop_back(); }), Fault::ihdrLength},
        {"CRC mismatch", crcInIdat, Fault::crc},
        {"chunk length over 2^31-1", longChunk, Fault::chunkLength},
        {"chunk type not letters", typeNotLetters, Fault::chunkType},
        {"unknown critical chunk", insertedBefore("IDAT", {"ABCD", {1, 2}}), Fault::unknownCriticalChunk},
        {"width 0", withIhdr(0, 3, 8, 6), Fault::dimensions},
        {"height 0", withIhdr(4, 0, 8, 6), Fault::dimensions},
        {"width 65536", withIhdr(65536, 3, 8, 6), Fault::dimensions},
        {"height 2^31", withIhdr(4, 0x80000000u, 8, 6), Fault::dimensions},
        {"compression method 1", withIhdr(4, 3, 8, 6, 0, 1), Fault::compressionMethod},
        {"filter method 1", withIhdr(4, 3, 8, 6, 0, 0, 1), Fault::filterMethod},
        {"interlace method 2", withIhdr(4, 3, 8, 6, 2), Fault::interlaceMethod},
        {"palette depth 16", withIhdr(4, 3, 16, 3), Fault::bitDepthColourType},
        {"RGB depth 4", withIhdr(4, 3, 4, 2), Fault::bitDepthColourType},
        {"RGBA depth 1", withIhdr(4, 3, 1, 6), Fault::bitDepthColourType},
        {"grey alpha depth 2", withIhdr(4, 3, 2, 4), Fault::bitDepthColourType},
        {"grey depth 3", withIhdr(4, 3, 3, 0), Fault::bitDepthColourType},
        {"grey depth 0", withIhdr(4, 3, 0, 0), Fault::bitDepthColourType},
        {"colour type 1", withIhdr(4, 3, 8, 1), Fault::bitDepthColourType},
        {"colour type 7", withIhdr(4, 3, 8, 7), Fault::bitDepthColourType},
        {"no IDAT", remove("IDAT"), Fault::noImageData},
        {"IDAT empty", idat({}), Fault::tooLittleImageData},
        {"zlib header damaged", idat(badHeader), Fault::damagedImageData},
        {"zlib Adler-32 damaged", idat(badAdler), Fault::damagedImageData},
        {"zlib preset dictionary", idat(dictionary), Fault::damagedImageData},
        {"image data one byte short", idat(zlibCompress(rawShort)), Fault::tooLittleImageData},
        {"zlib stream without its end", idat(noAdler), Fault::tooLittleImageData},
        {"filter type 5", idat(zlibCompress(badFilter)), Fault::filterType},
        // The IDAT after the tEXt is not image data, so the rows run out.
        {"IDAT chunks not consecutive",
         edited([](auto& c) {
             // The copy is needed because the next line overwrites the data that both pieces are
             // cut from. The result runs IDAT with 5 bytes, tEXt, IDAT with the rest, IEND.
             const Bytes z = c[3].data;
             c[3].data.assign(z.begin(), z.begin() + 5);
             c.insert(c.begin() + 4, {{"tEXt", {'a', 0, 'b'}}, {"IDAT", Bytes(z.begin() + 5, z.end())}});
         }),
         Fault::tooLittleImageData},
        {"IHDR twice", insertedBefore("IDAT", baseChunks()[0]), Fault::chunkOrder},
        {"PLTE after IDAT", paletteWith([](auto& c) { std::swap(c[1], c[2]); }), Fault::missingPalette},
        {"missing PLTE", paletteWith([](auto& c) { c.erase(c.begin() + 1); }), Fault::missingPalette},
        {"missing PLTE and IDAT", paletteWith([](auto& c) { c.erase(c.begin() + 1, c.begin() + 3); }),
         Fault::missingPalette},
        {"PLTE twice", paletteWith([](auto& c) { c.insert(c.begin() + 1, c[1]); }), Fault::chunkOrder},
        {"PLTE not whole entries", paletteWith([](auto& c) { c[1].data.pop_back(); }), Fault::badPalette},
        {"PLTE empty", paletteWith([](auto& c) { c[1].data.clear(); }), Fault::badPalette},
    };
    // clang-format on
}

TEST(PngRejections, EachBrokenRuleHasItsFault)
{
    for (const Rejection& r : rejections()) {
        SCOPED_TRACE(r.name);
        const auto image = decode(r.stream);
        ASSERT_FALSE(image.ok());
        // Names are compared rather than enum values so that a failure prints readable faults.
        EXPECT_EQ(faultName(faultOf(image.error())), std::string(faultName(r.fault))) << image.error().message;
        EXPECT_EQ(image.error().message.rfind("PNG: ", 0), 0u) << image.error().message;
    }
}

// What we refuse, libpng refuses too: each rule we enforce beyond the
// failures every reader must report is one libpng enforces as well.
TEST(PngRejections, LibpngRefusesTheSameStreams)
{
    // Only refusal is compared here, since libpng words its errors in its own way.
    for (const Rejection& r : rejections()) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(vm::oracle::decodeWithLibpng(r.stream).ok());
    }
}

// Odd streams that every reader displays: a fault inside an ancillary chunk
// (or in a PLTE that only suggests colours) drops that chunk, image data
// past the last row is ignored, and the pixels are libpng's to the bit.
struct OddStream {
    const char* name;
    Bytes stream;
    std::size_t dropped;  // chunks set aside, each with its reason
};

// Each stream must decode, so the number beside it is the count of chunks set aside, not of
// oddities. It is 0 where the oddity lies in the image data, in palette indices or in a PLTE that
// is still used.
std::vector<OddStream> oddStreams()
{
    const Bytes raw = rawRgbaRows(4, 3);
    // 52 bytes for a picture that needs 51; the extra byte is inside the zlib stream, while
    // `trailing` has its extra byte after the stream's end.
    Bytes rawLong = raw;
    rawLong.push_back(0);
    Bytes trailing = zlibCompress(raw);
    trailing.push_back(0);
    const auto idat = [](const Bytes& z) { return edited([&](auto& c) { c[indexOf(c, "IDAT")].data = z; }); };
    // Returns the chunks rather than a joined stream, so that the removed chunk can be inserted
    // again elsewhere.
    const auto remove = [](const std::string& type, std::vector<Chunk> chunks = baseChunks()) {
        chunks.erase(chunks.begin() + indexOf(chunks, type));
        return chunks;
    };
    auto palette = paletteChunks();
    const auto paletteWith = [&](const std::function<void(std::vector<Chunk>&)>& edit) {
        return edited(edit, palette);
    };
    // Turns the base picture into 8-bit RGB, three rows of a filter byte and 12 samples, before
    // running the caller's edit. The edit thus sees a valid RGB stream with the usual chunk order,
    // and inserting at begin() + 1 lands right after IHDR.
    const auto rgb = [](const std::function<void(std::vector<Chunk>&)>& edit) {
        return edited([&](auto& c) {
            Bytes rows;
            for (int y = 0; y < 3; ++y) {
                rows.push_back(0);
                for (int i = 0; i < 12; ++i)
                    rows.push_back(static_cast<std::uint8_t>(y * 50 + i * 7));
            }
            c[0].data = ihdrData(4, 3, 8, 2);
            c[indexOf(c, "IDAT")].data = zlibCompress(rows);
            edit(c);
        });
    };
    // One byte over PNG's limit of 79 for a keyword; the zero byte and text after it are well
    // formed, so the length is the only fault.
    Bytes keyword80(80, 'k');
    keyword80.push_back(0);
    keyword80.push_back('x');

    // clang-format off
    return {
        {"IEND with data", edited([](auto& c) { c.back().data = {0}; }), 1},
        {"image data one byte long", idat(zlibCompress(rawLong)), 0},
        {"image data far too long", idat(zlibCompress(rawRgbaRows(4, 300))), 0},
        {"byte after the zlib stream", idat(trailing), 0},
        {"second IDAT run after the image data",
         insertedBefore("IEND", {"IDAT", {1, 2, 3}}, splitChunks(insertedBefore("IEND", {"tEXt", {'a', 0, 'b'}}))), 1},
        {"pHYs twice", insertedBefore("IDAT", baseChunks()[1]), 1},
        {"pHYs after IDAT", insertedBefore("IEND", baseChunks()[1], remove("pHYs")), 1},
        {"pHYs unit 2", edited([](auto& c) { c[1].data[8] = 2; }), 1},
        {"pHYs of 8 bytes", edited([](auto& c) { c[1].data.pop_back(); }), 1},
        {"gAMA of 3 bytes", insertedBefore("IDAT", {"gAMA", {0, 0, 1}}), 1},
        {"gAMA zero", insertedBefore("IDAT", {"gAMA", {0, 0, 0, 0}}), 1},
        {"gAMA twice", insertedBefore("IDAT", {"gAMA", {0, 0, 0xb1, 0x8f}},
                                      splitChunks(insertedBefore("IDAT", {"gAMA", {0, 0, 0xb1, 0x8f}}))), 1},
        {"gAMA after PLTE", paletteWith([](auto& c) { c.insert(c.begin() + 2, {"gAMA", {0, 0, 0xb1, 0x8f}}); }), 1},
        {"tIME month 0", insertedBefore("IDAT", {"tIME", {0x07, 0xe9, 0, 1, 0, 0, 0}}), 1},
        {"tIME month 13", insertedBefore("IDAT", {"tIME", {0x07, 0xe9, 13, 1, 0, 0, 0}}), 1},
        {"tIME twice", insertedBefore("IEND", {"tIME", {0x07, 0xe9, 1, 1, 0, 0, 0}},
                                      splitChunks(insertedBefore("IDAT", {"tIME", {0x07, 0xe9, 1, 1, 0, 0, 0}}))), 1},
        {"tEXt without its zero byte", insertedBefore("IDAT", {"tEXt", {'T', 'i', 't', 'l', 'e'}}), 1},
        {"tEXt with an 80-byte keyword", insertedBefore("IDAT", {"tEXt", keyword80}), 1},
        {"tEXt empty keyword", insertedBefore("IDAT", {"tEXt", {0, 'x'}}), 1},
        {"zTXt method 1", insertedBefore("IDAT", {"zTXt", {'k', 0, 1, 0x78, 0x9c}}), 1},
        {"zTXt damaged", insertedBefore("IDAT", {"zTXt", {'k', 0, 0, 0x78, 0x9c, 0xff, 0xff}}), 1},
        {"tRNS for RGBA", insertedBefore("IDAT", {"tRNS", {0, 1, 0, 2, 0, 3}}), 1},
        {"tRNS for RGB of 2 bytes", rgb([](auto& c) { c.insert(c.begin() + 1, {"tRNS", {0, 1}}); }), 1},
        {"tRNS for RGB twice", rgb([](auto& c) {
             // Inserted as a list to keep their order: the all-zero key is the repeat.
             c.insert(c.begin() + 1, {{"tRNS", {0, 7, 0, 14, 0, 21}}, {"tRNS", {0, 0, 0, 0, 0, 0}}});
         }), 1},
        {"tRNS after IDAT", rgb([](auto& c) { c.insert(c.end() - 1, {"tRNS", {0, 7, 0, 14, 0, 21}}); }), 1},
        {"tRNS before PLTE", paletteWith([](auto& c) { c.insert(c.begin() + 1, {"tRNS", {0}}); }), 1},
        {"tRNS after IDAT of a palette image", paletteWith([](auto& c) { c.insert(c.begin() + 3, {"tRNS", {0}}); }), 1},
        {"tRNS longer than PLTE", paletteWith([](auto& c) { c.insert(c.begin() + 2, {"tRNS", {1, 2, 3, 4}}); }), 1},
        {"tRNS empty for a palette image", paletteWith([](auto& c) { c.insert(c.begin() + 2, {"tRNS", {}}); }), 1},
        {"palette index beyond PLTE", edited([](auto&) {}, paletteChunks(3)), 0},
        {"palette index beyond PLTE with tRNS",
         edited([](auto& c) { c.insert(c.begin() + 2, {"tRNS", {10, 20}}); }, paletteChunks(3)), 0},
        {"PLTE over 2^depth entries", paletteWith([](auto& c) { c[1].data.resize(15, 7); }), 0},
        {"PLTE for grey", edited([](auto& c) {
             // Header and rows must change together: grey has one byte a pixel, so each row is a
             // filter byte and 4 samples, 15 bytes in all.
             c[0].data = ihdrData(4, 3, 8, 0);
             c[indexOf(c, "IDAT")].data = zlibCompress(Bytes{0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 0, 9, 10, 11, 12});
             c.insert(c.begin() + 1, {"PLTE", {1, 2, 3}});
         }),
         1},
        {"PLTE for RGB not whole entries", rgb([](auto& c) { c.insert(c.begin() + 1, {"PLTE", {1, 2, 3, 4}}); }), 1},
        {"PLTE for RGB after IDAT", rgb([](auto& c) { c.insert(c.end() - 1, {"PLTE", {1, 2, 3}}); }), 1},
        {"PLTE for RGB after tRNS", rgb([](auto& c) {
             // For RGB the PLTE is only a suggestion, and coming after tRNS costs neither chunk
             // its place: nothing is dropped.
             c.insert(c.begin() + 1, {{"tRNS", {0, 7, 0, 14, 0, 21}}, {"PLTE", {1, 2, 3}}});
         }), 0},
    };
    // clang-format on
}

// The width, height and pixels are checked against libpng. The consumed length must reach the end
// of the stream, so the decoder has to read on through IEND even when the rows were complete long
// before.
TEST(PngOddStreams, DisplayAsLibpngDisplaysThem)
{
    for (const OddStream& odd : oddStreams()) {
        SCOPED_TRACE(odd.name);
        const auto ours = decodeDetailed(odd.stream);
        ASSERT_TRUE(ours.ok()) << ours.error().message;
        const auto theirs = vm::oracle::decodeWithLibpng(odd.stream);
        ASSERT_TRUE(theirs.ok()) << theirs.error().message;
        EXPECT_EQ(ours.value().image.width, theirs.value().width);
        EXPECT_EQ(ours.value().image.height, theirs.value().height);
        EXPECT_EQ(ours.value().image.pixels, theirs.value().pixels);
        EXPECT_EQ(ours.value().consumed, odd.stream.size());
        const auto& dropped = ours.value().metadata.dropped;
        ASSERT_EQ(dropped.size(), odd.dropped);
        for (const Error& why : dropped)
            EXPECT_EQ(why.message.rfind("PNG: ", 0), 0u) << why.message;
    }
}

// A dropped chunk leaves no trace in the metadata; the reason names it.
TEST(PngOddStreams, DroppedChunksSayWhy)
{
    // The tIME takes the place where IDAT began, hence offset 79 in the message below. Its third
    // byte, the month, is 0.
    const auto decoded = decodeDetailed(insertedBefore("IDAT", {"tIME", {0x07, 0xe9, 0, 1, 0, 0, 0}}));
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    const Metadata& m = decoded.value().metadata;
    EXPECT_FALSE(m.time.has_value());
    ASSERT_EQ(m.dropped.size(), 1u);
    EXPECT_EQ(faultOf(m.dropped[0]), Fault::badAncillary);
    EXPECT_EQ(m.dropped[0].message, "PNG: tIME holds an impossible date or time in chunk tIME at offset 79");

    // The first of two pHYs chunks counts; the second is set aside.
    auto chunks = baseChunks();
    // Index 2 is right behind the base pHYs, so this one comes second. Its x is 1 and the base's
    // is 0x0b13, or 2835, so the value read back tells which of them was kept.
    chunks.insert(chunks.begin() + 2, {"pHYs", {0, 0, 0, 1, 0, 0, 0, 2, 0}});
    const auto twice = decodeDetailed(joinChunks(chunks));
    ASSERT_TRUE(twice.ok()) << twice.error().message;
    ASSERT_TRUE(twice.value().metadata.physical.has_value());
    EXPECT_EQ(twice.value().metadata.physical->x, 2835u);
    ASSERT_EQ(twice.value().metadata.dropped.size(), 1u);
    EXPECT_EQ(faultOf(twice.value().metadata.dropped[0]), Fault::chunkOrder);
}

// Guards the other tests: were a base stream itself refused, a rejection case could pass for a
// reason other than its own fault.
TEST(PngRejections, BaseStreamsAreValid)
{
    for (const Bytes& stream : {joinChunks(baseChunks()), joinChunks(paletteChunks())}) {
        const auto image = decode(stream);
        ASSERT_TRUE(image.ok()) << image.error().message;
    }
}

// The messages name the chunk and the offset of its length field.
TEST(PngRejections, MessagesSayWhatAndWhere)
{
    Bytes crc = joinChunks(baseChunks());
    // Takes off IEND's 12 bytes, then the IDAT with its 12 bytes of length, type and CRC, leaving
    // the offset of the IDAT's length field.
    const std::size_t idatOffset = crc.size() - 12 - (12 + baseChunks()[3].data.size());
    // Length and type fill the first 8 bytes, so 9 is the second data byte; the stored CRC no
    // longer fits.
    crc[idatOffset + 9] ^= 0x40;
    EXPECT_EQ(decode(crc).error().message, "PNG: CRC mismatch in chunk IDAT at offset " + std::to_string(idatOffset));

    // IHDR follows the 8-byte signature, so its faults are at offset 8.
    EXPECT_EQ(decode(withIhdr(0, 3, 8, 6)).error().message,
              "PNG: image width 0 outside 1..65535 in chunk IHDR at offset 8");
    // The capital first letter marks ABCD as critical. An empty chunk is enough, as the type alone
    // is refused.
    EXPECT_EQ(decode(insertedBefore("IDAT", {"ABCD", {}})).error().message,
              "PNG: unknown critical chunk ABCD in chunk ABCD at offset 79");
    EXPECT_EQ(decode(withIhdr(4, 3, 16, 3)).error().message,
              "PNG: bit depth 16 is not allowed with colour type 3 in chunk IHDR at offset 8");
}

// Every prefix of a valid stream is a premature end: an error, never a crash
// or a read past the end (ASan watches the reads).
TEST(PngRejections, EveryTruncationIsAnError)
{
    const Bytes full = joinChunks(baseChunks());
    // Stops short of the full length. The longest prefix lacks just the last byte of IEND's CRC
    // and must still be reported as truncated, not accepted because the picture is complete.
    for (std::size_t n = 0; n < full.size(); ++n) {
        SCOPED_TRACE(n);
        // A copy of exactly n bytes, not a view into `full`, so that reading byte n leaves the
        // allocation instead of finding the rest of the stream.
        const std::vector<std::uint8_t> prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        const auto image = decode(prefix);
        ASSERT_FALSE(image.ok());
        EXPECT_EQ(faultOf(image.error()), Fault::truncated) << image.error().message;
    }
}

}  // namespace
}  // namespace vm::png::testing
