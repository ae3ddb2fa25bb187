/*
 * Loads payload bytes, cuts them into tag, length and stream, and spells asset keys as test names;
 * the stream is a view into the caller's bytes, which must outlive it.
 */
#include "tests/forge/payload_files.h"

#include <fstream>
#include <iterator>

#include "tests/forge/format_readers.h"

namespace vm::forge::test {

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PayloadParts splitPayload(design::Format format, std::span<const std::uint8_t> p)
{
    PayloadParts parts;
    std::size_t at = 0;
    if (format != design::Format::Glyph) {
        if (p.empty()) {
            parts.error = "empty payload";
            return parts;
        }
        const std::size_t n = p[0];
        parts.tag = std::string(text(p, 1, n));
        // A 3-byte tag puts the length at offset 4 and the stream at 8; a glyph's length starts at
        // 0.
        at = 1 + n;
    }
    if (format != design::Format::Png) {
        if (p.size() < at + 4) {
            parts.error = "no room for the length";
            return parts;
        }
        parts.hasLength = true;
        parts.length = u32le(p, at);
        at += 4;
    }
    // Only a PNG can fail here, as the other formats have already passed the stricter check above.
    if (at > p.size()) {
        parts.error = "tag runs past the end";
        return parts;
    }
    parts.stream = p.subspan(at);
    return parts;
}

std::string testNameOf(std::string_view key)
{
    std::string name;
    // Unsigned, so bytes from 0x80 up still index kHex within 0 to 15; '-' (0x2d) becomes x2d.
    for (unsigned char c : key) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            name += static_cast<char>(c);
        else if (c == '.')
            name += '_';
        else {
            static constexpr char kHex[] = "0123456789abcdef";
            name += 'x';
            name += kHex[c >> 4];
            name += kHex[c & 15];
        }
    }
    return name;
}

}  // namespace vm::forge::test
