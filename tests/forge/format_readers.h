#pragma once
// Small readers of the stored formats, written apart from the encoders so
// that the conformance tests read the bytes as a decoder would: JPEG marker
// segments, PNG chunks, BMP and ICO headers.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vm::forge::test {

using ByteView = std::span<const std::uint8_t>;

std::uint16_t u16be(ByteView b, std::size_t at);
std::uint32_t u32be(ByteView b, std::size_t at);
std::uint16_t u16le(ByteView b, std::size_t at);
std::uint32_t u32le(ByteView b, std::size_t at);
std::string_view text(ByteView b, std::size_t at, std::size_t n);
bool startsWith(ByteView b, std::string_view prefix);

// --- JPEG -----------------------------------------------------------------

struct JpegSegment {
    int marker = 0;  // 0xC0..0xFE
    ByteView data;   // without marker and length
};

struct JpegLayout {
    bool ok = false;
    std::string error;
    std::vector<JpegSegment> segments;  // SOI excluded, up to and including SOS
    std::vector<int> restartMarkers;    // RSTn found in the scan, n in order
    bool endsWithEoi = false;           // EOI is the stream's last two bytes
};

JpegLayout readJpeg(ByteView stream);

// --- PNG ------------------------------------------------------------------

struct PngChunk {
    std::string type;
    ByteView data;
    bool crcOk = false;
};

struct PngLayout {
    bool ok = false;
    std::string error;
    std::vector<PngChunk> chunks;  // through IEND
    std::size_t end = 0;           // offset after IEND's CRC
};

PngLayout readPng(ByteView stream);

// --- BMP ------------------------------------------------------------------

struct BmpHeader {
    bool ok = false;
    std::string error;
    std::uint32_t fileSize = 0, pixelOffset = 0, infoSize = 0, compression = 0, imageSize = 0;
    std::int32_t width = 0, height = 0;
    std::uint16_t planes = 0, bitCount = 0;
    std::uint32_t colorsUsed = 0;
};

BmpHeader readBmpHeader(ByteView file);

// The pixel (x, y), top row 0, of a 24-bit bottom-up bitmap, as 0xffRRGGBB.
std::uint32_t bmpPixel(ByteView file, const BmpHeader& h, int x, int y);

}  // namespace vm::forge::test
