/*
 * Turns a file on disk into payload bytes. readFile() loads it, kindFromName() or detectKind()
 * settles its kind, and asPayload() puts the matching tag and length in front. The picture data is
 * not parsed here, so a file with the wrong extension is wrapped all the same.
 */
#include "tools/picture_tool/input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vm::tool {
namespace {

// This cap also keeps a file's length within the four bytes that appendLength() writes.
constexpr std::size_t kMaxFileSize = std::size_t{1} << 30;

std::string lowerExtension(std::string_view path)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: "a.b/file" has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    std::string ext(path.substr(dot + 1));
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

void appendTag(std::vector<std::uint8_t>& out, std::string_view tag)
{
    out.push_back(static_cast<std::uint8_t>(tag.size()));
    out.insert(out.end(), tag.begin(), tag.end());
}

void appendLength(std::vector<std::uint8_t>& out, std::size_t length)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
}

}  // namespace

std::optional<InputKind> kindFromName(std::string_view name)
{
    // clang-format off
    if (name == "png") return InputKind::PngFile;
    if (name == "bmp") return InputKind::BmpFile;
    if (name == "jpeg" || name == "jpg") return InputKind::JpegFile;
    if (name == "picture") return InputKind::PicturePayload;
    if (name == "glyph") return InputKind::GlyphPayload;
    // clang-format on
    return std::nullopt;
}

InputKind detectKind(std::string_view path, const std::vector<std::uint8_t>& bytes)
{
    const std::string ext = lowerExtension(path);
    if (ext == "png")
        return InputKind::PngFile;
    if (ext == "bmp")
        return InputKind::BmpFile;
    if (ext == "jpg" || ext == "jpeg")
        return InputKind::JpegFile;
    if (bytes.size() >= 4) {
        // A 10-byte file that starts 06 00 00 00 is a glyph payload, because 6 = 10 - 4. Each byte
        // is widened before its shift, so a high bit in the last one cannot overflow an int.
        const std::size_t length = std::size_t{bytes[0]} | std::size_t{bytes[1]} << 8 | std::size_t{bytes[2]} << 16 |
                                   std::size_t{bytes[3]} << 24;
        if (length == bytes.size() - 4)
            return InputKind::GlyphPayload;
    }
    return InputKind::PicturePayload;
}

Result<std::vector<std::uint8_t>> readFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return Error{std::strerror(errno)};
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // Checked before the bytes are added, so a file of exactly 1 GiB still passes.
        if (bytes.size() + n > kMaxFileSize) {
            std::fclose(file);
            return Error{"larger than 1 GiB"};
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    // fread() returns 0 at the end of the file and on an error alike; only ferror() tells them
    // apart, and it must be asked before the file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return Error{"read error"};
    return bytes;
}

std::vector<std::uint8_t> asPayload(InputKind kind, const std::vector<std::uint8_t>& file)
{
    std::vector<std::uint8_t> payload;
    switch (kind) {
    // Unlike the other two formats, a PNG gets a tag but no length.
    case InputKind::PngFile: appendTag(payload, "TPngImage"); break;
    case InputKind::BmpFile:
        appendTag(payload, "TBitmap");
        appendLength(payload, file.size());
        break;
    case InputKind::JpegFile:
        appendTag(payload, "TJPEGImage");
        appendLength(payload, file.size());
        break;
    case InputKind::PicturePayload:
    case InputKind::GlyphPayload: break;  // already a payload
    }
    payload.insert(payload.end(), file.begin(), file.end());
    return payload;
}

}  // namespace vm::tool
