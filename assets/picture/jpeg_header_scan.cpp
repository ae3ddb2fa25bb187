#include "assets/picture/jpeg_header_scan.h"

#include <array>
#include <cstddef>

namespace vm::assets {

namespace {

constexpr int kMaxDimension = 65500;  // libjpeg's JPEG_MAX_DIMENSION

// The two-byte big-endian value at `at`.
int be16(std::span<const std::uint8_t> s, std::size_t at) { return s[at] << 8 | s[at + 1]; }

// A DQT segment's body: whole 8- or 16-bit tables, numbered 0 to 3.
bool plainQuantTables(std::span<const std::uint8_t> body)
{
    std::size_t at = 0;
    while (at < body.size()) {
        const int precision = body[at] >> 4, index = body[at] & 0x0f;
        if (precision > 1 || index > 3)
            return false;
        at += 1 + 64 * (precision + 1);
    }
    return at == body.size();
}

// A DHT segment's body: whole tables of at most 256 codes, class 0 or 1,
// numbered 0 to 3.
bool plainHuffmanTables(std::span<const std::uint8_t> body)
{
    std::size_t at = 0;
    while (at < body.size()) {
        if (body.size() - at < 17 || (body[at] & 0xec) != 0)
            return false;  // class 0/1, index 0-3
        std::size_t count = 0;
        for (int i = 1; i <= 16; ++i)
            count += body[at + i];
        if (count > 256)
            return false;
        at += 17 + count;
    }
    return at == body.size();
}

}  // namespace

std::optional<JpegHeader> scanJpegHeader(std::span<const std::uint8_t> s)
{
    if (s.size() < 2 || s[0] != 0xff || s[1] != 0xd8)
        return std::nullopt;
    JpegHeader header;
    std::array<int, 3> ids{};
    bool sawFrame = false, progressive = false;
    std::size_t at = 2;
    while (true) {
        // A marker right here, with its length; no fill bytes, no cut.
        if (s.size() - at < 4 || s[at] != 0xff)
            return std::nullopt;
        const int marker = s[at + 1];
        const int length = be16(s, at + 2);
        if (length < 2 || s.size() - at - 2 < static_cast<std::size_t>(length))
            return std::nullopt;
        const auto body = s.subspan(at + 4, static_cast<std::size_t>(length - 2));
        at += 2 + static_cast<std::size_t>(length);

        if ((marker >= 0xe0 && marker <= 0xef) || marker == 0xfe)
            continue;  // APPn, COM
        if (marker == 0xdb) {
            if (!plainQuantTables(body))
                return std::nullopt;
        } else if (marker == 0xc4) {
            if (!plainHuffmanTables(body))
                return std::nullopt;
        } else if (marker == 0xdd) {
            if (body.size() != 2)
                return std::nullopt;  // DRI
        } else if (marker == 0xc0 || marker == 0xc1 || marker == 0xc2) {
            // The frame: 8-bit samples, one or three components, each
            // sampled 1 to 4 times, quantised by table 0 to 3, ids apart.
            if (sawFrame || body.size() < 6)
                return std::nullopt;
            const int n = body[5];
            if (body[0] != 8 || (n != 1 && n != 3) || body.size() != 6 + 3 * static_cast<std::size_t>(n))
                return std::nullopt;
            header.height = be16(body, 1);
            header.width = be16(body, 3);
            if (header.width < 1 || header.height < 1 || header.width > kMaxDimension || header.height > kMaxDimension)
                return std::nullopt;
            for (int c = 0; c < n; ++c) {
                const std::uint8_t id = body[6 + 3 * c], sampling = body[7 + 3 * c], table = body[8 + 3 * c];
                const int h = sampling >> 4, v = sampling & 0x0f;
                if (h < 1 || h > 4 || v < 1 || v > 4 || table > 3)
                    return std::nullopt;
                for (int k = 0; k < c; ++k)
                    if (ids[k] == id)
                        return std::nullopt;
                ids[c] = id;
            }
            header.components = n;
            header.greyscale = n == 1;
            progressive = marker == 0xc2;
            sawFrame = true;
        } else if (marker == 0xda) {
            // The first scan: one to the frame's number of its components,
            // each named once.
            if (!sawFrame || body.empty())
                return std::nullopt;
            const int n = body[0];
            if (n < 1 || n > header.components || body.size() != 4 + 2 * static_cast<std::size_t>(n))
                return std::nullopt;
            std::array<bool, 3> named{};
            for (int c = 0; c < n; ++c) {
                int k = 0;
                while (k < header.components && ids[k] != body[1 + 2 * c])
                    ++k;
                if (k == header.components || named[k])
                    return std::nullopt;
                named[k] = true;
            }
            header.multiScan = progressive || n < header.components;
            return header;
        } else {
            return std::nullopt;  // any other marker: libjpeg's to judge
        }
    }
}

}  // namespace vm::assets
