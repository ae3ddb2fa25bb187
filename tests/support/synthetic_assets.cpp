/*
 * Builds the payload bytes of every catalogue entry in memory, so tests need no picture files. The
 * Build constructor paints each entry in a colour derived from its key, encodes it and puts the
 * tag or length of its format in front. It runs once for each size, and the public constructor and
 * doubleSize() copy the finished map. payload() and source() then read an instance's own copy,
 * which replace() may change.
 */
#include "tests/support/synthetic_assets.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <functional>

#include "design/catalogue.h"

namespace vm::testkit {

namespace {

void putU32(std::vector<std::uint8_t>& v, std::uint32_t x)
{
    // Lowest byte first: 54 is stored as 36 00 00 00 in hexadecimal.
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}

// A tag is one length byte followed by its characters, with no terminator: "TBitmap" becomes 7 and
// then seven letters. A single byte holds the length, so a tag can have at most 255 characters.
std::vector<std::uint8_t> tagBytes(std::string_view tag)
{
    std::vector<std::uint8_t> v(1 + tag.size());
    v[0] = static_cast<std::uint8_t>(tag.size());
    std::copy(tag.begin(), tag.end(), v.begin() + 1);
    return v;
}

void putU16(std::vector<std::uint8_t>& v, std::uint16_t x)
{
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}

std::vector<std::uint8_t> encode(const QImage& img, const char* format)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    // For JPEG, 100 asks for the best quality, which keeps the decoded pixels close to the colour
    // that was painted.
    img.save(&buf, format, 100);
    return {bytes.begin(), bytes.end()};
}

// A picture of w x h at `scale` whose pixel (x, y) is colour(x, y).
template <class Colour>
QImage paintedPicture(int w, int h, QImage::Format format, Colour colour)
{
    QImage img(w, h, format);
    for (int y = 0; y < h; ++y) {
        // Writing rows as QRgb needs a format with 32 bits a pixel, such as the RGB32 and ARGB32
        // used here.
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = colour(x, y);
    }
    return img;
}

// The frame: opaque but for its window (transparent) and the rims around
// it, at `scale` times the 1x geometry.
QImage framePicture(int w, int h, int scale, const std::function<std::uint32_t(int, int)>& colour)
{
    return paintedPicture(w, h, QImage::Format_ARGB32, [&](int x, int y) {
        // Whole-number division maps a block of pixels to one 1x pixel: at scale 2, x = 976 and x
        // = 977 both give 488, the window's first column.
        const int lx = x / scale, ly = y / scale;  // the 1x pixel this one belongs to
        const std::uint32_t rgb = colour(x, y) & 0xffffffu;
        std::uint32_t alpha = 255;
        // The side rims span only the window's rows and the top rim only its columns. The upper
        // corners, such as (487, 198), therefore stay opaque, as does the row below the window.
        const bool rows = ly >= kWindowTop && ly <= kWindowBottom;
        if (rows && lx >= kWindowLeft && lx <= kWindowRight)
            alpha = 0;
        else if (rows && lx == kWindowLeft - 1)
            alpha = kRimLeftAlpha;
        else if (rows && lx == kWindowRight + 1)
            alpha = kRimRightAlpha;
        else if (ly == kWindowTop - 1 && lx >= kWindowLeft && lx <= kWindowRight)
            alpha = kRimTopAlpha;
        return (alpha << 24) | rgb;
    });
}

// The colours of the glyph (bottom-left pixel at 1x: the transparent colour)
// as a 24-bit BMP at `scale`.
std::vector<std::uint8_t> glyphBmp(int w, int h, int scale, const std::function<std::uint32_t(int, int)>& colour)
{
    // h is already scaled, so h / scale - 1 is the last 1x row: with h = 40 and scale 2 that is
    // row 19, which covers y = 38 and 39.
    const QImage img = paintedPicture(w, h, QImage::Format_RGB32, [&](int x, int y) {
        return (x / scale == 0 && y / scale == h / scale - 1) ? 0xff000000u | kGlyphKey : colour(x, y);
    });
    return encode(img, "BMP");
}

}  // namespace

std::uint32_t SyntheticAssets::colourOf(std::string_view key)
{
    // A key that is not in the catalogue leaves i at the catalogue's size, so it still gets a
    // colour instead of failing.
    int i = 0;
    for (; i < static_cast<int>(design::kCatalogue.size()); ++i)
        if (design::kCatalogue[i].key == key)
            break;
    // Distinct, mid-range colours (never the glyph key, never white).
    const std::uint32_t r = 40 + (i * 53) % 180, g = 40 + (i * 97) % 180, b = 40 + (i * 151) % 180;
    return 0xff000000u | (r << 16) | (g << 8) | b;
}

std::vector<std::uint8_t> SyntheticAssets::bmpFile(int w, int h, std::uint32_t colour, std::uint32_t bottomLeft)
{
    // BMP rows are padded to a multiple of four bytes: w = 5 needs 15 bytes and takes 16.
    const int rowBytes = (w * 3 + 3) & ~3;
    const std::uint32_t size = 54 + rowBytes * h;
    // The header is 54 bytes, 14 for the file and 40 for the bitmap. A positive height means that
    // rows run from the bottom up, so the first pixel written is the bottom-left one.
    std::vector<std::uint8_t> v{'B', 'M'};
    putU32(v, size);
    putU32(v, 0);
    putU32(v, 54);
    putU32(v, 40);
    putU32(v, static_cast<std::uint32_t>(w));
    putU32(v, static_cast<std::uint32_t>(h));
    putU16(v, 1);
    putU16(v, 24);
    putU32(v, 0);
    putU32(v, rowBytes * h);
    putU32(v, 2835);
    putU32(v, 2835);
    putU32(v, 0);
    putU32(v, 0);
    for (int row = 0; row < h; ++row) {  // bottom row first
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = (row == 0 && x == 0) ? bottomLeft : colour;
            // Stored as blue, green, red. The top byte is dropped, so it makes no difference
            // whether a colour carries 0xff there.
            v.push_back(static_cast<std::uint8_t>(c));
            v.push_back(static_cast<std::uint8_t>(c >> 8));
            v.push_back(static_cast<std::uint8_t>(c >> 16));
        }
        for (int p = w * 3; p < rowBytes; ++p)
            v.push_back(0);
    }
    return v;
}

std::vector<std::uint8_t> SyntheticAssets::taggedLength(std::string_view tag, const std::vector<std::uint8_t>& body)
{
    // An empty tag leaves out the tag byte as well, which gives the glyph layout; tagBytes("")
    // would have put a zero in front of the length.
    std::vector<std::uint8_t> v = tag.empty() ? std::vector<std::uint8_t>{} : tagBytes(tag);
    putU32(v, static_cast<std::uint32_t>(body.size()));
    v.insert(v.end(), body.begin(), body.end());
    return v;
}

// Copies a prototype that is built once, on first use. The Build argument selects the private
// constructor, so this one does not call itself. The prototype is never deleted, and replace() on
// an instance leaves it unchanged.
SyntheticAssets::SyntheticAssets()
{
    // Encoding 92 pictures takes a while; every instance starts as a copy.
    static const SyntheticAssets* const prototype = new SyntheticAssets(Build{});
    payloads_ = prototype->payloads_;
}

SyntheticAssets SyntheticAssets::doubleSize()
{
    static const SyntheticAssets* const prototype = new SyntheticAssets(Build{}, 2);
    SyntheticAssets copy;
    copy.payloads_ = prototype->payloads_;
    return copy;
}

std::uint32_t SyntheticAssets::doubleColourOf(std::string_view key, int x, int y)
{
    const std::uint32_t c = colourOf(key);
    // The saw-tooth runs from -32 at column 0 to +30 at column 31. Catalogue colours keep red
    // between 40 and 219, so the result stays within 8 to 249 and cannot spill into another
    // channel.
    const std::uint32_t red = ((c >> 16) & 255) + 2 * static_cast<std::uint32_t>(x % 32) - 32;
    const std::uint32_t blue = (c & 255) + ((y & 1) ? 8u : 0u);
    return (c & 0xff00ff00u) | (red << 16) | blue;
}

SyntheticAssets::SyntheticAssets(Build, int scale)
{
    for (const auto& a : design::kCatalogue) {
        const std::uint32_t c = colourOf(a.key);
        const int w = a.width * scale, h = a.height * scale;
        const std::function<std::uint32_t(int, int)> colour = [&](int x, int y) {
            return scale == 1 ? c : doubleColourOf(a.key, x, y);
        };
        std::vector<std::uint8_t> p;
        switch (a.format) {
        case design::Format::Glyph:
            p = taggedLength("", scale == 1 ? bmpFile(w, h, c, kGlyphKey) : glyphBmp(w, h, scale, colour));
            break;
        case design::Format::Bmp:
            p = taggedLength("TBitmap", scale == 1 ? bmpFile(w, h, c, c)
                                                   : encode(paintedPicture(w, h, QImage::Format_RGB32, colour), "BMP"));
            break;
        case design::Format::Jpeg:
            p = taggedLength("TJPEGImage", encode(paintedPicture(w, h, QImage::Format_RGB32, colour), "JPG"));
            break;
        case design::Format::Png: {
            // Only the frame gets a window and rims; the other PNG pictures are opaque, since
            // their colours carry alpha 0xff.
            const QImage img = a.key == "背景.Picture" ? framePicture(w, h, scale, colour)
                                                       : paintedPicture(w, h, QImage::Format_ARGB32, colour);
            // The PNG layout has no length field: the file follows its tag directly.
            p = tagBytes("TPngImage");
            const auto png = encode(img, "PNG");
            p.insert(p.end(), png.begin(), png.end());
            break;
        }
        }
        payloads_.emplace(std::string(a.key), std::move(p));
    }
}

std::span<const std::uint8_t> SyntheticAssets::payload(std::string_view key) const
{
    const auto it = payloads_.find(key);
    // An unknown key gives an empty span. A span for a known key views the stored bytes, so it
    // must not be used after replace() on that key.
    return it == payloads_.end() ? std::span<const std::uint8_t>{} : std::span<const std::uint8_t>(it->second);
}

void SyntheticAssets::replace(const std::string& key, std::vector<std::uint8_t> bytes)
{
    payloads_[key] = std::move(bytes);
}

scene::PayloadSource SyntheticAssets::source() const
{
    // The map is searched at each call, so a source made earlier also sees later replacements.
    return [this](std::string_view key) { return payload(key); };
}

}  // namespace vm::testkit
