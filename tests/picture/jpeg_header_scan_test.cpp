// The marker scan that reads plain JPEG headers without libjpeg: it reads
// the streams the encoder writes, and whenever it answers at all, libjpeg
// reads the same stream with the same facts. Shown over every single-byte
// change and every cut of the headers of several streams.

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <optional>
#include <string>

#include <jpeglib.h>

#include "assets/picture/jpeg_header_scan.h"
#include "fixtures.h"

namespace vm::test {

using assets::JpegHeader;
using assets::scanJpegHeader;
namespace {

struct OracleError {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void oracleExit(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<OracleError*>(cinfo->err)->jump, 1); }
void oracleQuiet(j_common_ptr, int) {}

// libjpeg's own reading of the header, from memory; nothing when it fails.
// setjmp is the last call before the libjpeg calls, and the facts are
// copied out only after them.
std::optional<JpegHeader> libjpegHeader(const Bytes& stream)
{
    jpeg_decompress_struct cinfo{};
    OracleError err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = oracleExit;
    err.pub.emit_message = oracleQuiet;
    jpeg_create_decompress(&cinfo);
    if (setjmp(err.jump) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    jpeg_mem_src(&cinfo, stream.data(), static_cast<unsigned long>(stream.size()));
    jpeg_read_header(&cinfo, TRUE);
    JpegHeader h;
    h.width = static_cast<int>(cinfo.image_width);
    h.height = static_cast<int>(cinfo.image_height);
    h.components = cinfo.num_components;
    h.greyscale = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    h.multiScan = jpeg_has_multiple_scans(&cinfo) != FALSE;
    jpeg_destroy_decompress(&cinfo);
    return h;
}

std::string facts(const std::optional<JpegHeader>& h)
{
    if (!h)
        return "none";
    return std::to_string(h->width) + "x" + std::to_string(h->height) + " c" + std::to_string(h->components) +
           (h->greyscale ? " grey" : "") + (h->multiScan ? " multi" : "");
}

struct Base {
    const char* name;
    Bytes stream;
};

std::vector<Base> bases()
{
    return {
        {"jfif", encodeJpeg(testCard(40, 24))},
        {"adobe_restarts", encodeJpeg(testCard(40, 24), {.jfif = false, .adobe = true, .restartInterval = 3})},
        {"grey", encodeJpeg(testCard(17, 9), {.components = 1})},
        {"progressive", encodeJpeg(testCard(24, 16), {.progressive = true})},
        {"rgb", encodeJpeg(testCard(16, 16), {.adobe = true, .storeRgb = true})},
    };
}

TEST(JpegHeaderScan, ReadsTheEncodersStreamsAsLibjpegDoes)
{
    for (const Base& b : bases()) {
        const auto scanned = scanJpegHeader(b.stream);
        ASSERT_TRUE(scanned.has_value()) << b.name;
        EXPECT_EQ(facts(scanned), facts(libjpegHeader(b.stream))) << b.name;
    }
}

// Where the scan answers for a changed or cut stream, libjpeg must read it
// too, with the same facts; where it does not, libjpeg has the last word.
TEST(JpegHeaderScan, AnswersOnlyWhereLibjpegAgrees)
{
    const std::uint8_t values[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x08, 0x0f, 0x10, 0x11, 0x22, 0x41, 0x7f,
                                   0x80, 0xc0, 0xc2, 0xc4, 0xd8, 0xd9, 0xda, 0xdb, 0xdd, 0xfe, 0xff};
    for (const Base& b : bases()) {
        const std::size_t header = scanDataOffset(b.stream);
        int answered = 0;
        for (std::size_t at = 0; at < header; ++at) {
            for (std::uint8_t v : values) {
                if (b.stream[at] == v)
                    continue;
                Bytes changed = b.stream;
                changed[at] = v;
                const auto scanned = scanJpegHeader(changed);
                if (!scanned)
                    continue;
                ++answered;
                ASSERT_EQ(facts(scanned), facts(libjpegHeader(changed)))
                    << b.name << ": byte " << at << " set to " << int(v);
            }
        }
        EXPECT_GT(answered, 0) << b.name;  // harmless changes (APPn contents) are still read
        for (std::size_t cut = 0; cut < header; ++cut) {
            const Bytes shorter(b.stream.begin(), b.stream.begin() + static_cast<std::ptrdiff_t>(cut));
            const auto scanned = scanJpegHeader(shorter);
            if (scanned) {
                EXPECT_EQ(facts(scanned), facts(libjpegHeader(shorter))) << b.name << ": cut at " << cut;
            }
        }
    }
}

}  // namespace
}  // namespace vm::test
