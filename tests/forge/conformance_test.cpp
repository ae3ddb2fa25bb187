// Every payload the forge made, in both sets (the catalogue's size and twice
// it), read back from its bytes against the catalogue: payload layout, and
// the facts of each format that the program and other readers rely on. The
// set at twice the size keeps every rule but the size: the same formats,
// markers, restart intervals, chunks and layouts.

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <map>

#include "tests/forge/catalogue_params.h"
#include "tests/forge/format_readers.h"
#include "tests/forge/payload_files.h"

namespace vm::forge::test {
namespace {

using design::AssetEntry;
using design::Format;
using design::JpegGroup;

// The one size expected of the profile wherever it is embedded, in a JPEG's APP2 segment or, once
// inflated, in a PNG's iCCP chunk.
constexpr std::size_t kProfileSize = 2637;

// Inflates a complete zlib stream and returns an empty vector when it is damaged or cut short,
// which the size check in expectDisplayProfile then reports.
std::vector<std::uint8_t> inflateAll(ByteView z)
{
    std::vector<std::uint8_t> out(1 << 16);
    z_stream s{};
    inflateInit(&s);
    s.next_in = const_cast<Bytef*>(z.data());
    s.avail_in = static_cast<uInt>(z.size());
    int rc = Z_OK;
    // total_out is the write position. The buffer doubles when full, and next_out is worked out
    // again each round because resize may move the data. Truncated input ends the loop too: once
    // inflate can make no progress it returns Z_BUF_ERROR, not Z_OK.
    while (rc == Z_OK) {
        if (s.total_out == out.size())
            out.resize(out.size() * 2);
        s.next_out = out.data() + s.total_out;
        s.avail_out = static_cast<uInt>(out.size() - s.total_out);
        rc = inflate(&s, Z_NO_FLUSH);
    }
    out.resize(rc == Z_STREAM_END ? s.total_out : 0);
    inflateEnd(&s);
    return out;
}

// The ICC facts every reader checks first: size field, signature, class,
// colour spaces, and tags that lie inside the profile, 4-byte aligned.
void expectDisplayProfile(ByteView icc)
{
    // A fatal assertion leaves only this helper, not the calling test. It has to come first
    // because the fixed offsets read below rely on this size.
    ASSERT_EQ(icc.size(), kProfileSize);
    EXPECT_EQ(u32be(icc, 0), icc.size());
    EXPECT_EQ(u32be(icc, 8) >> 24, 2u) << "ICC version 2";
    EXPECT_EQ(text(icc, 12, 4), "mntr");
    EXPECT_EQ(text(icc, 16, 4), "RGB ");
    EXPECT_EQ(text(icc, 20, 4), "XYZ ");
    EXPECT_EQ(text(icc, 36, 4), "acsp");
    const std::uint32_t count = u32be(icc, 128);
    std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> tags;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The tag count is at 128 and the table follows it, 12 bytes an entry: signature, offset,
        // size. Entry 2 thus starts at 132 + 24 = 156. The offset is widened before the size is
        // added, so that a huge pair does not wrap in 32 bits and pass.
        const std::size_t at = 132 + 12 * i;
        const std::uint32_t off = u32be(icc, at + 4), size = u32be(icc, at + 8);
        EXPECT_EQ(off % 4, 0u);
        EXPECT_LE(std::size_t{off} + size, icc.size());
        tags[std::string(text(icc, at, 4))] = {off, size};
    }
    for (const char* sig : {"desc", "wtpt", "rXYZ", "gXYZ", "bXYZ", "rTRC", "gTRC", "bTRC", "cprt"})
        EXPECT_TRUE(tags.count(sig)) << "no " << sig << " tag";
    // A tag's type is the first four bytes of its data, not its signature: rTRC holds a "curv".
    // For a missing tag, tags[sig] inserts offset 0, so the size field is read as the type and the
    // comparison fails without reading outside the profile.
    const auto type = [&](const char* sig) { return text(icc, tags[sig].first, 4); };
    EXPECT_EQ(type("desc"), "desc");
    EXPECT_EQ(type("wtpt"), "XYZ ");
    EXPECT_EQ(type("rTRC"), "curv");
    EXPECT_EQ(type("cprt"), "text");
}

// --- every payload ----------------------------------------------------------

class PayloadLayout : public testing::TestWithParam<AssetAt> {};

TEST_P(PayloadLayout, TagAndLengthFitTheFormatAndEndTheFile)
{
    // The base view serves for format and key, but payloadFile is given the full parameter, since
    // the scale that selects the set exists only in AssetAt.
    const AssetEntry& a = GetParam();
    const auto payload = payloadFile(GetParam());
    ASSERT_FALSE(payload.empty()) << "no payload file for " << a.key;
    const PayloadParts parts = splitPayload(a.format, payload);
    ASSERT_TRUE(parts.error.empty()) << parts.error;

    static const std::map<Format, std::string> kTag = {
        {Format::Jpeg, "TJPEGImage"}, {Format::Png, "TPngImage"}, {Format::Bmp, "TBitmap"}, {Format::Glyph, ""}};
    EXPECT_EQ(parts.tag, kTag.at(a.format));
    // The tag is stored behind a byte that holds its length, 7 for "TBitmap" and 10 for
    // "TJPEGImage". A glyph has no tag, so its first byte means something else and is not
    // compared.
    if (a.format != Format::Glyph) {
        EXPECT_EQ(payload[0], parts.tag.size());
    }

    // A payload with a length field must match it exactly. One without is read as PNG, where the
    // end found by walking the chunks takes the place of the length.
    if (parts.hasLength) {
        EXPECT_GT(parts.length, 0u);
        EXPECT_EQ(parts.length, parts.stream.size()) << "the payload must end where the stream ends";
    } else {
        const PngLayout png = readPng(parts.stream);
        ASSERT_TRUE(png.ok) << png.error;
        EXPECT_EQ(png.end, parts.stream.size()) << "bytes after IEND";
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PayloadLayout, testing::ValuesIn(assetsOf()), KeyName());

// The counts are per set and add up to 92 entries; adding or removing a catalogue entry means
// changing them here. This runs as PayloadLayout, while the parameterised tests run as
// Catalogue/PayloadLayout, so the shared name does not clash.
TEST(PayloadLayout, CatalogueCountsByFormat)
{
    const std::size_t sets = std::size(design::kScales);
    EXPECT_EQ(assetsOf({Format::Jpeg}).size(), 38u * sets);
    EXPECT_EQ(assetsOf({Format::Png}).size(), 26u * sets);
    EXPECT_EQ(assetsOf({Format::Bmp}).size(), 1u * sets);
    EXPECT_EQ(assetsOf({Format::Glyph}).size(), 27u * sets);
}

// --- JPEG ---------------------------------------------------------------------

// Bits counts of the standard AC luminance Huffman table (ITU T.81 K.3),
// which libjpeg uses unless the tables are fitted to the picture.
constexpr std::array<std::uint8_t, 16> kStandardAcLumaBits = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};

// Names an APPn segment by its number and identifier, so that marker 0xE1 with an Exif identifier
// gives "APP1 Exif". The identifiers are spelled with explicit lengths because a plain C string
// would stop at the first NUL, and the NULs are part of the match. 29 is the length of the longest
// one.
std::string appName(const JpegSegment& s)
{
    const std::string_view id = text(s.data, 0, std::min<std::size_t>(s.data.size(), 29));
    for (std::string_view known :
         {std::string_view("JFIF\0", 5), std::string_view("Exif\0\0", 6),
          std::string_view("http://ns.adobe.com/xap/1.0/\0", 29), std::string_view("Photoshop 3.0\0", 14),
          std::string_view("ICC_PROFILE\0", 12), std::string_view("Ducky"), std::string_view("Adobe")})
        if (id.starts_with(known))
            return "APP" + std::to_string(s.marker - 0xE0) + " " + std::string(known.substr(0, known.find('\0')));
    // An unknown identifier still gets a name, which matches no expected entry and so shows up in
    // the failure message.
    return "APP" + std::to_string(s.marker - 0xE0) + " ?";
}

class JpegPayload : public testing::TestWithParam<AssetAt> {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests below can use jpeg_
    // without checking that it was read.
    void SetUp() override
    {
        payload_ = payloadFile(GetParam());
        const PayloadParts parts = splitPayload(Format::Jpeg, payload_);
        ASSERT_TRUE(parts.error.empty()) << parts.error;
        jpeg_ = readJpeg(parts.stream);
        ASSERT_TRUE(jpeg_.ok) << jpeg_.error;
    }

    // Returns the segments in file order, which the tests rely on when they index repeated
    // markers. The pointers point into jpeg_ and are good for as long as the fixture holds it
    // unchanged.
    std::vector<const JpegSegment*> segments(int marker) const
    {
        std::vector<const JpegSegment*> out;
        for (const JpegSegment& s : jpeg_.segments)
            if (s.marker == marker)
                out.push_back(&s);
        return out;
    }

    // Declared before jpeg_ and therefore destroyed after it, so the bytes that jpeg_ was read
    // from outlive it.
    std::vector<std::uint8_t> payload_;
    JpegLayout jpeg_;
};

TEST_P(JpegPayload, ApplicationSegmentsComeFirstInTheGroupsOrder)
{
    const AssetEntry& a = GetParam();
    std::vector<std::string> expected;
    if (a.group == JpegGroup::A)
        expected = {"APP0 JFIF", "APP12 Ducky", "APP14 Adobe"};
    else {
        // Group B has two APP1 segments, Exif before XMP, with the Photoshop segment between them.
        // The profile, where there is one, goes just before the Adobe segment.
        expected = {"APP1 Exif", "APP13 Photoshop 3.0", "APP1 http://ns.adobe.com/xap/1.0/"};
        if (a.key == "Arvenel.Picture")
            expected.push_back("APP2 ICC_PROFILE");
        expected.push_back("APP14 Adobe");
    }
    std::vector<std::string> leading, later;
    // Stays true up to the first segment that is not APPn and never turns true again, so an APPn
    // segment after a table lands in later even if more follow it.
    bool inLead = true;
    for (const JpegSegment& s : jpeg_.segments) {
        const bool app = s.marker >= 0xE0 && s.marker <= 0xEF;
        inLead = inLead && app;
        if (app)
            (inLead ? leading : later).push_back(appName(s));
    }
    EXPECT_EQ(leading, expected);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(later.empty()) << "APPn segment after the tables: " << later.front();
}

TEST_P(JpegPayload, FrameIsBaseline8BitThreeComponentsUnsubsampled)
{
    const AssetEntry& a = GetParam();
    // The gaps in this list are deliberate: 0xC4 is the Huffman table marker, 0xC8 is reserved and
    // 0xCC sets arithmetic coding conditions, so none of them starts a frame.
    for (int sof : {0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7, 0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF})
        EXPECT_TRUE(segments(sof).empty()) << "SOF marker " << std::hex << sof;
    const auto sof0 = segments(0xC0);
    ASSERT_EQ(sof0.size(), 1u);
    const ByteView f = sof0[0]->data;
    // Precision, height, width and component count take 6 bytes, then each component takes 3: id,
    // sampling factors, quantisation table. Height comes before width.
    ASSERT_EQ(f.size(), 6u + 3 * 3);
    EXPECT_EQ(f[0], 8) << "precision";
    EXPECT_EQ(u16be(f, 1), a.height);
    EXPECT_EQ(u16be(f, 3), a.width);
    ASSERT_EQ(f[5], 3) << "components";
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(f[6 + 3 * c], c + 1) << "component id";
        // 0x11 is one block across and one down. With all three components alike, an MCU covers 8
        // × 8 pixels, which the restart marker test uses in its count.
        EXPECT_EQ(f[7 + 3 * c], 0x11) << "sampling of component " << c + 1;
    }
    EXPECT_TRUE(jpeg_.endsWithEoi);
}

TEST_P(JpegPayload, AdobeSegmentSaysYCbCr)
{
    const auto adobe = segments(0xEE);
    ASSERT_EQ(adobe.size(), 1u);
    ASSERT_EQ(adobe[0]->data.size(), 12u);
    EXPECT_EQ(text(adobe[0]->data, 0, 5), "Adobe");
    // The last byte tells a decoder how to read three components: 1 is YCbCr, while 0 would have
    // it take them as RGB and show wrong colours.
    EXPECT_EQ(adobe[0]->data[11], 1) << "transform";
}

TEST_P(JpegPayload, GroupMarkersHoldTheirFacts)
{
    const AssetEntry& a = GetParam();
    if (a.group == JpegGroup::A) {
        const auto jfif = segments(0xE0);
        ASSERT_EQ(jfif.size(), 1u);
        const ByteView j = jfif[0]->data;
        ASSERT_GE(j.size(), 14u);
        EXPECT_EQ(j[5], 1);
        EXPECT_EQ(j[6], 2) << "JFIF 1.02";
        // With unit 0 the two densities give only the pixel aspect ratio, and 100 to 100 means
        // square pixels.
        EXPECT_EQ(j[7], 0) << "density unit";
        EXPECT_EQ(u16be(j, 8), 100);
        EXPECT_EQ(u16be(j, 10), 100);
        EXPECT_EQ(segments(0xEC).size(), 1u) << "APP12";
        return;
    }
    // Exif: follow the TIFF structure to the Orientation entry of IFD0.
    const auto app1 = segments(0xE1);
    ASSERT_EQ(app1.size(), 2u);
    // Skips the six-byte Exif identifier, because offsets inside the TIFF structure count from its
    // own byte order mark. That mark, II or MM, decides how r16 and r32 read everything after it.
    const ByteView tiff = app1[0]->data.subspan(6);
    ASSERT_GE(tiff.size(), 8u);
    const bool le = text(tiff, 0, 2) == "II";
    ASSERT_TRUE(le || text(tiff, 0, 2) == "MM");
    auto r16 = [&](std::size_t at) { return le ? u16le(tiff, at) : u16be(tiff, at); };
    auto r32 = [&](std::size_t at) { return le ? u32le(tiff, at) : u32be(tiff, at); };
    EXPECT_EQ(r16(2), 42);
    const std::size_t ifd = r32(4);
    ASSERT_LE(ifd + 2, tiff.size());
    const unsigned entries = r16(ifd);
    // Covers the entry count, the 12-byte entries and the 4-byte offset of the next IFD, so the
    // loop stays in bounds. With the IFD at 8 and one entry, that is 8 + 2 + 12 + 4 = 26 bytes.
    ASSERT_LE(ifd + 2 + 12 * entries + 4, tiff.size());
    int orientation = -1;
    for (unsigned i = 0; i < entries; ++i) {
        const std::size_t e = ifd + 2 + 12 * i;
        // The entry must be one value of type SHORT. Such a value fills the first two bytes of the
        // four-byte field in either byte order, hence r16: in an MM file r32 would read
        // orientation 1 as 65536. If no entry matches, -1 remains and the check fails.
        if (r16(e) == 0x0112 && r16(e + 2) == 3 && r32(e + 4) == 1)
            orientation = r16(e + 8);
    }
    EXPECT_EQ(orientation, 1);

    // The resource signature follows the 14-byte identifier. at() throws if there is no APP13
    // segment, which gtest reports as a failure.
    const ByteView ps = segments(0xED).at(0)->data;
    EXPECT_EQ(text(ps, 14, 4), "8BIM");
    const std::string_view xmp = text(app1[1]->data, 29, app1[1]->data.size() - 29);
    EXPECT_TRUE(xmp.starts_with("<?xpacket begin=")) << xmp;
    EXPECT_TRUE(xmp.ends_with("<?xpacket end=\"r\"?>"));
    EXPECT_NE(xmp.find("<x:xmpmeta"), std::string_view::npos);
}

// Restart markers: group B has DRI with the catalogue's interval, and the
// scan holds one RSTn after every interval but the last, n counting mod 8.
TEST_P(JpegPayload, RestartIntervalAndMarkers)
{
    const AssetEntry& a = GetParam();
    const auto dri = segments(0xDD);
    if (a.restartInterval == 0) {
        EXPECT_TRUE(dri.empty());
        EXPECT_TRUE(jpeg_.restartMarkers.empty());
        return;
    }
    ASSERT_EQ(dri.size(), 1u);
    EXPECT_EQ(u16be(dri[0]->data, 0), a.restartInterval);
    // Both divisions round up. A picture of 100 × 50 has 13 × 7 = 91 MCUs; an interval of 10 would
    // give (91 + 9) / 10 = 10 intervals, the last with a single MCU, and so 9 markers.
    const int mcus = ((a.width + 7) / 8) * ((a.height + 7) / 8);
    const int intervals = (mcus + a.restartInterval - 1) / a.restartInterval;
    ASSERT_EQ(static_cast<int>(jpeg_.restartMarkers.size()), intervals - 1);
    for (std::size_t i = 0; i < jpeg_.restartMarkers.size(); ++i)
        ASSERT_EQ(jpeg_.restartMarkers[i], static_cast<int>(i % 8)) << "RST " << i;
}

// Group A's Huffman tables are fitted to the picture; group B keeps the
// standard ones.
TEST_P(JpegPayload, HuffmanTablesFitGroupAOnly)
{
    bool found = false;
    for (const JpegSegment* dht : segments(0xC4)) {
        // One DHT segment may hold several tables in a row, each with a class and id byte, 16
        // counts and then as many values as the counts add up to. The standard AC luminance counts
        // add up to 162, so such a table moves at on by 179.
        for (std::size_t at = 0; at + 17 <= dht->data.size();) {
            const int cls = dht->data[at] >> 4, id = dht->data[at] & 15;
            std::size_t values = 0;
            std::array<std::uint8_t, 16> bits{};
            // The inner assignment stores the count and the outer one adds it to the sum that
            // finds the next table.
            for (int i = 0; i < 16; ++i)
                values += bits[i] = dht->data[at + 1 + i];
            if (cls == 1 && id == 0) {
                found = true;
                if (GetParam().group == JpegGroup::A)
                    EXPECT_NE(bits, kStandardAcLumaBits);
                else
                    EXPECT_EQ(bits, kStandardAcLumaBits);
            }
            at += 17 + values;
        }
    }
    // Without this, a file that has no such table would pass, as the comparisons inside the loop
    // would not run.
    EXPECT_TRUE(found) << "no AC table 0";
}

TEST_P(JpegPayload, ColourProfileOnlyInArvenel)
{
    const auto app2 = segments(0xE2);
    if (GetParam().key != "Arvenel.Picture") {
        EXPECT_TRUE(app2.empty());
        return;
    }
    ASSERT_EQ(app2.size(), 1u);
    const ByteView d = app2[0]->data;
    ASSERT_EQ(text(d, 0, 12), std::string_view("ICC_PROFILE\0", 12));
    // The profile and its 14-byte header take 2651 bytes, far below the 64 KB limit of a segment,
    // so it needs just one chunk, numbered from 1.
    EXPECT_EQ(d[12], 1) << "chunk number";
    EXPECT_EQ(d[13], 1) << "chunk count";
    expectDisplayProfile(d.subspan(14));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, JpegPayload, testing::ValuesIn(assetsOf({Format::Jpeg})), KeyName());

// --- PNG ----------------------------------------------------------------------

class PngPayload : public testing::TestWithParam<AssetAt> {};

TEST_P(PngPayload, ChunksHeaderAndProfile)
{
    const AssetEntry& a = GetParam();
    const auto payload = payloadFile(GetParam());
    const PayloadParts parts = splitPayload(Format::Png, payload);
    ASSERT_TRUE(parts.error.empty()) << parts.error;
    const PngLayout png = readPng(parts.stream);
    ASSERT_TRUE(png.ok) << png.error;

    std::string order;
    int idat = 0;
    for (const PngChunk& c : png.chunks) {
        EXPECT_TRUE(c.crcOk) << "CRC of " << c.type;
        // idat++ runs only for IDAT chunks and yields 0 for the first, which therefore enters the
        // string. Later ones are counted but left out.
        if (c.type == "IDAT" && idat++)
            continue;  // one IDAT in the order string stands for the run
        order += c.type + " ";
    }
    EXPECT_EQ(order, "IHDR pHYs iCCP IDAT IEND ");
    EXPECT_GE(idat, 1);
    EXPECT_LE(idat, 10);
    // The IDAT chunks are consecutive.
    const auto first = std::find_if(png.chunks.begin(), png.chunks.end(), [](auto& c) { return c.type == "IDAT"; });
    // The order string alone would accept a stray IDAT after IEND, since it leaves out the
    // repeats. The range cannot run past the end, because idat counts chunks from first onwards.
    EXPECT_TRUE(std::all_of(first, first + idat, [](auto& c) { return c.type == "IDAT"; }));

    const ByteView ihdr = png.chunks[0].data;
    ASSERT_EQ(ihdr.size(), 13u);
    EXPECT_EQ(u32be(ihdr, 0), static_cast<std::uint32_t>(a.width));
    EXPECT_EQ(u32be(ihdr, 4), static_cast<std::uint32_t>(a.height));
    EXPECT_EQ(ihdr[8], 8) << "bit depth";
    EXPECT_EQ(ihdr[9], 6) << "colour type";
    EXPECT_EQ(ihdr[10], 0) << "compression";
    EXPECT_EQ(ihdr[11], 0) << "filter method";
    EXPECT_EQ(ihdr[12], 0) << "interlace";

    const ByteView phys = png.chunks[1].data;
    ASSERT_EQ(phys.size(), 9u);
    // Per metre, 2835 is 72 pixels to the inch (2835 × 0.0254) and 3779 is 96. The density is the
    // same at both scales, although the pixel size doubles.
    const std::uint32_t ppm = a.key == "背景.Picture" ? 3779 : 2835;
    EXPECT_EQ(u32be(phys, 0), ppm);
    EXPECT_EQ(u32be(phys, 4), ppm);
    EXPECT_EQ(phys[8], 1) << "unit: metre";

    const ByteView iccp = png.chunks[2].data;
    const auto nul = std::find(iccp.begin(), iccp.end(), 0);
    ASSERT_NE(nul, iccp.end());
    // The chunk is a name, a NUL, a method byte and a zlib stream. With a name of 4 bytes the NUL
    // is at 4, the method at 5 and the stream starts at 6.
    const std::size_t nameLength = static_cast<std::size_t>(nul - iccp.begin());
    EXPECT_GE(nameLength, 1u);
    EXPECT_LE(nameLength, 79u);
    ASSERT_LT(nameLength + 1, iccp.size());
    EXPECT_EQ(iccp[nameLength + 1], 0) << "compression method";
    expectDisplayProfile(inflateAll(iccp.subspan(nameLength + 2)));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PngPayload, testing::ValuesIn(assetsOf({Format::Png})), KeyName());

// --- BMP pictures and glyphs --------------------------------------------------

class BitmapPayload : public testing::TestWithParam<AssetAt> {};

TEST_P(BitmapPayload, HeadersDescribeA24BitBottomUpFile)
{
    const AssetEntry& a = GetParam();
    const auto payload = payloadFile(GetParam());
    const PayloadParts parts = splitPayload(a.format, payload);
    ASSERT_TRUE(parts.error.empty()) << parts.error;
    const BmpHeader h = readBmpHeader(parts.stream);
    ASSERT_TRUE(h.ok) << h.error;
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and a stride of 18 / 4 *
    // 4 = 16, leaving one byte of padding.
    const std::size_t stride = (static_cast<std::size_t>(a.width) * 3 + 3) / 4 * 4;
    EXPECT_EQ(h.fileSize, parts.stream.size());
    EXPECT_EQ(h.fileSize, parts.length);
    // The 54 bytes are the file header of 14 and the info header of 40, with the pixels directly
    // after them.
    EXPECT_EQ(h.fileSize, 54 + stride * a.height);
    EXPECT_EQ(h.pixelOffset, 54u);
    EXPECT_EQ(h.infoSize, 40u);
    EXPECT_EQ(h.width, a.width);
    EXPECT_EQ(h.height, a.height) << "positive: bottom row first";
    EXPECT_EQ(h.planes, 1);
    EXPECT_EQ(h.bitCount, 24);
    EXPECT_EQ(h.compression, 0u);
    EXPECT_EQ(h.colorsUsed, 0u) << "no colour table";
    // Row padding bytes are zero.
    for (int y = 0; y < a.height; ++y)
        for (std::size_t i = static_cast<std::size_t>(a.width) * 3; i < stride; ++i)
            ASSERT_EQ(parts.stream[54 + y * stride + i], 0) << "row " << y;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BitmapPayload, testing::ValuesIn(assetsOf({Format::Bmp, Format::Glyph})),
                         KeyName());

TEST(BitmapPayload, UnderlayImage1IsTheSameFileAsThePoemButtonGlyph)
{
    for (const int scale : design::kScales) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        const auto underlay = payloadFileAt("Image1.Picture", scale);
        const auto glyph = payloadFileAt("BitBtn24.Glyph", scale);
        // Only the streams are compared, as the picture's payload carries a class tag and the
        // glyph's does not. The check for an empty stream keeps two unreadable payloads from
        // passing as equal.
        const PayloadParts u = splitPayload(Format::Bmp, underlay), g = splitPayload(Format::Glyph, glyph);
        ASSERT_FALSE(u.stream.empty());
        EXPECT_TRUE(std::equal(u.stream.begin(), u.stream.end(), g.stream.begin(), g.stream.end()));
    }
}

// --- the icon -------------------------------------------------------------------

TEST(IconFile, OneUncompressed256PixelImageWithMask)
{
    const auto ico = payloadFile("MAINICON.ico");
    // A 6-byte header, one 16-byte directory entry and the image: 40 bytes of header, 256 × 256 ×
    // 4 of colour and 256 × 32 of mask make 270376. The image therefore starts at 22.
    ASSERT_EQ(ico.size(), 6u + 16 + 270376);
    EXPECT_EQ(u16le(ico, 0), 0);
    EXPECT_EQ(u16le(ico, 2), 1) << "type icon";
    EXPECT_EQ(u16le(ico, 4), 1) << "one image";
    // The directory holds each dimension in one byte, which cannot express 256, so 0 stands for
    // it.
    EXPECT_EQ(ico[6], 0) << "width 256";
    EXPECT_EQ(ico[7], 0) << "height 256";
    EXPECT_EQ(ico[8], 0);
    EXPECT_EQ(ico[9], 0);
    EXPECT_EQ(u16le(ico, 10), 1);
    EXPECT_EQ(u16le(ico, 12), 32);
    EXPECT_EQ(u32le(ico, 14), 270376u);
    EXPECT_EQ(u32le(ico, 18), 22u);

    const ByteView dib = ByteView(ico).subspan(22);
    EXPECT_EQ(u32le(dib, 0), 40u);
    EXPECT_EQ(u32le(dib, 4), 256u);
    EXPECT_EQ(u32le(dib, 8), 512u) << "colour bitmap and mask";
    EXPECT_EQ(u16le(dib, 12), 1);
    EXPECT_EQ(u16le(dib, 14), 32);
    EXPECT_EQ(u32le(dib, 16), 0u) << "BI_RGB, not PNG";

    // The AND mask marks exactly the pixels of alpha 0.
    const std::size_t colour = 40, mask = 40 + 256 * 256 * 4;
    for (int row = 0; row < 256; ++row)
        for (int x = 0; x < 256; ++x) {
            const bool transparent = dib[colour + (row * 256 + x) * 4 + 3] == 0;
            // A mask row is 32 bytes, one bit per pixel with the leftmost in the highest bit: x =
            // 10 is bit 5 of byte 1. Colour and mask store their rows in the same order, so one
            // row index serves both without flipping.
            const bool masked = (dib[mask + row * 32 + x / 8] >> (7 - x % 8)) & 1;
            ASSERT_EQ(masked, transparent) << "stored row " << row << " x " << x;
        }
}

}  // namespace
}  // namespace vm::forge::test
