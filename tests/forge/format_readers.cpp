/*
 * Takes JPEG, PNG and BMP streams apart into plain layouts that tests can inspect, without
 * decoding any compressed image data. The byte readers at the top do no bounds checks, so each
 * parser compares lengths with the size of the input before it reads. The JPEG and PNG parsers
 * walk from segment to segment or chunk to chunk and stop at the first structural error, returning
 * its reason along with what was gathered so far. For BMP, the header is read first and then
 * handed to the pixel lookup.
 */
#include "tests/forge/format_readers.h"

#include <zlib.h>

#include <algorithm>
#include <string>

namespace vm::forge::test {

std::uint16_t u16be(ByteView b, std::size_t at) { return static_cast<std::uint16_t>(b[at] << 8 | b[at + 1]); }
// The high half is widened to 32 bits before the shift, so a top byte of 0x80 or more does not
// overflow an int.
std::uint32_t u32be(ByteView b, std::size_t at) { return std::uint32_t{u16be(b, at)} << 16 | u16be(b, at + 2); }
std::uint16_t u16le(ByteView b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }
std::uint32_t u32le(ByteView b, std::size_t at) { return u16le(b, at) | std::uint32_t{u16le(b, at + 2)} << 16; }

std::string_view text(ByteView b, std::size_t at, std::size_t n)
{
    // Comparing n with what is left after `at` avoids the sum at + n, which could wrap round for a
    // huge n.
    if (at > b.size() || n > b.size() - at)
        return {};
    return {reinterpret_cast<const char*>(b.data() + at), n};
}

bool startsWith(ByteView b, std::string_view prefix) { return text(b, 0, prefix.size()) == prefix; }

JpegLayout readJpeg(ByteView s)
{
    JpegLayout out;
    auto fail = [&](std::string why) {
        out.error = std::move(why);
        return out;
    };
    if (s.size() < 4 || s[0] != 0xFF || s[1] != 0xD8)
        return fail("no SOI");
    std::size_t at = 2;
    for (;;) {
        if (at + 4 > s.size())
            return fail("stream ends inside the headers");
        if (s[at] != 0xFF)
            return fail("no marker at offset " + std::to_string(at));
        const int marker = s[at + 1];
        const std::size_t len = u16be(s, at + 2);
        // The length counts its own two bytes but not the marker: a length of 16 means 14 bytes of
        // data and a step of 18.
        if (len < 2 || at + 2 + len > s.size())
            return fail("segment length out of bounds at " + std::to_string(at));
        out.segments.push_back({marker, s.subspan(at + 4, len - 2)});
        at += 2 + len;
        if (marker == 0xDA)
            break;
    }
    // Entropy-coded data: 0xFF is followed by 0 (stuffing), RSTn or EOI.
    for (; at + 1 < s.size(); ++at) {
        if (s[at] != 0xFF)
            continue;
        const int next = s[at + 1];
        if (next == 0x00)
            continue;
        if (next >= 0xD0 && next <= 0xD7) {
            // The second marker byte is stepped over here and the loop's own increment passes the
            // first.
            out.restartMarkers.push_back(next - 0xD0);
            ++at;
            continue;
        }
        if (next == 0xD9) {
            out.endsWithEoi = at + 2 == s.size();
            break;
        }
        // Only one scan is accepted: tables or a second scan header after the first scan's data
        // end up here.
        return fail("marker " + std::to_string(next) + " inside the scan");
    }
    // Data that runs out without an EOI also gets here, so a caller who needs a complete stream
    // must check endsWithEoi as well.
    out.ok = true;
    return out;
}

PngLayout readPng(ByteView s)
{
    PngLayout out;
    auto fail = [&](std::string why) {
        out.error = std::move(why);
        return out;
    };
    static constexpr std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (s.size() < 8 || !std::equal(kSig, kSig + 8, s.begin()))
        return fail("no PNG signature");
    std::size_t at = 8;
    for (;;) {
        // The smallest chunk is 12 bytes, for length, type and CRC. Having them also keeps the
        // subtraction below from wrapping.
        if (at + 12 > s.size())
            return fail("stream ends before IEND");
        const std::uint32_t len = u32be(s, at);
        if (len > s.size() - at - 12)
            return fail("chunk length out of bounds at " + std::to_string(at));
        PngChunk c;
        c.type = std::string(text(s, at + 4, 4));
        c.data = s.subspan(at + 8, len);
        // The CRC covers the type and the data but not the length. A mismatch is only recorded in
        // crcOk and does not stop the reading.
        const uLong crc = crc32(0L, s.data() + at + 4, static_cast<uInt>(len + 4));
        c.crcOk = crc == u32be(s, at + 8 + len);
        out.chunks.push_back(c);
        at += 12 + len;
        if (c.type == "IEND")
            break;
    }
    out.end = at;
    out.ok = true;
    return out;
}

BmpHeader readBmpHeader(ByteView f)
{
    BmpHeader h;
    // The headers take 14 + 40 = 54 bytes, so this one check covers all the fixed offsets below.
    if (f.size() < 54) {
        h.error = "shorter than the two headers";
        return h;
    }
    if (!startsWith(f, "BM")) {
        h.error = "no BM";
        return h;
    }
    h.fileSize = u32le(f, 2);
    h.pixelOffset = u32le(f, 10);
    h.infoSize = u32le(f, 14);
    h.width = static_cast<std::int32_t>(u32le(f, 18));
    h.height = static_cast<std::int32_t>(u32le(f, 22));
    h.planes = u16le(f, 26);
    h.bitCount = u16le(f, 28);
    h.compression = u32le(f, 30);
    h.imageSize = u32le(f, 34);
    h.colorsUsed = u32le(f, 46);
    h.ok = true;
    return h;
}

std::uint32_t bmpPixel(ByteView f, const BmpHeader& h, int x, int y)
{
    // Needs a positive height and x and y inside the picture. For 5 x 3 the stride is 16, so with
    // pixels at 54, pixel (1, 0) is at 54 + 2 * 16 + 3 = 89.
    const std::size_t stride = (static_cast<std::size_t>(h.width) * 3 + 3) / 4 * 4;
    const std::size_t at =
        h.pixelOffset + static_cast<std::size_t>(h.height - 1 - y) * stride + static_cast<std::size_t>(x) * 3;
    return 0xff000000u | std::uint32_t{f[at + 2]} << 16 | std::uint32_t{f[at + 1]} << 8 | f[at];
}

}  // namespace vm::forge::test
