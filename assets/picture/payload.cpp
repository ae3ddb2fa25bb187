/*
 * Splits a payload into its format tag and the bytes of the picture, without decoding or copying
 * the picture. The results are views into the caller's payload, so that memory must outlive them.
 * Both readers advance a Cursor from the front, and the first read that runs short ends the work
 * with its error. Glyph payloads carry no tag and begin directly with the length.
 */
#include "assets/picture/payload.h"

#include <array>
#include <string_view>

namespace vm::assets {
namespace {

// The registered formats; tags match byte for byte, letter case included.
struct TagEntry {
    std::string_view tag;
    PayloadKind kind;
};
constexpr std::array<TagEntry, 3> kTags = {{
    {"TJPEGImage", PayloadKind::Jpeg},
    {"TPngImage", PayloadKind::Png},
    {"TBitmap", PayloadKind::Bmp},
}};

// Forward-only reader over the payload; every read is bounds-checked and
// reports where it ran out.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t offset() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::span<const std::uint8_t> rest() const { return bytes_.subspan(pos_); }

    // Compares n with what remains rather than adding it to the position, so a huge length cannot
    // wrap around. A failed read leaves the position where it was; n = 0 succeeds with an empty
    // view.
    Result<std::span<const std::uint8_t>> take(std::size_t n, const char* what)
    {
        if (n > remaining())
            return Error{std::string("payload truncated: ") + what + " needs " + std::to_string(n) +
                         " bytes at offset " + std::to_string(pos_) + ", only " + std::to_string(remaining()) +
                         " remain"};
        auto s = bytes_.subspan(pos_, n);
        pos_ += n;
        return s;
    }

    Result<std::uint32_t> u32le(const char* what)
    {
        auto s = take(4, what);
        if (!s)
            return s.error();
        const auto& b = s.value();
        return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Bytes after the announced length are left unread and are not an error.
Result<std::span<const std::uint8_t>> lengthPrefixed(Cursor& in, const char* lengthName, const char* streamName)
{
    auto length = in.u32le(lengthName);
    if (!length)
        return length.error();
    return in.take(length.value(), streamName);
}

}  // namespace

Result<PayloadView> readPicturePayload(std::span<const std::uint8_t> payload)
{
    Cursor in(payload);
    auto tagLength = in.take(1, "format tag length");
    if (!tagLength)
        return tagLength.error();
    auto tagBytes = in.take(tagLength.value()[0], "format tag");
    if (!tagBytes)
        return tagBytes.error();

    PayloadView view;
    // The tag takes one length byte plus its text: "TBitmap" fills offsets 0 to 7, its 4-byte
    // stream length follows at 8 and the bitmap file at 12.
    view.tag.assign(tagBytes.value().begin(), tagBytes.value().end());
    for (const auto& entry : kTags)
        if (entry.tag == view.tag)
            view.kind = entry.kind;

    switch (view.kind) {
    // Not a failure: the caller gets the tag as read, with no stream set.
    case PayloadKind::Unknown: return view;  // the rest of the payload is not ours to read
    // PNG data has no length field, so everything after the tag belongs to it.
    case PayloadKind::Png: view.stream = in.rest(); return view;
    case PayloadKind::Jpeg:
    case PayloadKind::Bmp: {
        const bool jpeg = view.kind == PayloadKind::Jpeg;
        auto stream = lengthPrefixed(in, jpeg ? "JPEG length" : "bitmap length", jpeg ? "JPEG stream" : "bitmap file");
        if (!stream)
            return stream.error();
        view.stream = stream.value();
        return view;
    }
    }
    return view;
}

// A length of 0 gives an empty view, which Glyph::fromPayload turns into the empty glyph.
Result<std::span<const std::uint8_t>> readGlyphPayload(std::span<const std::uint8_t> payload)
{
    Cursor in(payload);
    return lengthPrefixed(in, "glyph length", "glyph bitmap file");
}

}  // namespace vm::assets
