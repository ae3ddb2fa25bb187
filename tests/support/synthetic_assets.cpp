#include "tests/support/synthetic_assets.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <QImage>

#include "design/catalogue.h"

namespace vm::testkit {

namespace {

void putU32(std::vector<std::uint8_t>& v, std::uint32_t x)
{
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}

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
    img.save(&buf, format, 100);
    return {bytes.begin(), bytes.end()};
}

QImage framePicture(int w, int h, std::uint32_t colour)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(colour | 0xff000000u);
    for (int y = kWindowTop; y <= kWindowBottom; ++y)
        for (int x = kWindowLeft; x <= kWindowRight; ++x)
            img.setPixel(x, y, colour & 0xffffffu);
    for (int y = kWindowTop; y <= kWindowBottom; ++y) {
        img.setPixel(kWindowLeft - 1, y, (colour & 0xffffffu) | (std::uint32_t(kRimLeftAlpha) << 24));
        img.setPixel(kWindowRight + 1, y, (colour & 0xffffffu) | (std::uint32_t(kRimRightAlpha) << 24));
    }
    for (int x = kWindowLeft; x <= kWindowRight; ++x)
        img.setPixel(x, kWindowTop - 1, (colour & 0xffffffu) | (std::uint32_t(kRimTopAlpha) << 24));
    return img;
}

}  // namespace

std::uint32_t SyntheticAssets::colourOf(std::string_view key)
{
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
    const int rowBytes = (w * 3 + 3) & ~3;
    const std::uint32_t size = 54 + rowBytes * h;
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
    std::vector<std::uint8_t> v = tag.empty() ? std::vector<std::uint8_t>{} : tagBytes(tag);
    putU32(v, static_cast<std::uint32_t>(body.size()));
    v.insert(v.end(), body.begin(), body.end());
    return v;
}

SyntheticAssets::SyntheticAssets()
{
    // Encoding 92 pictures takes a while; every instance starts as a copy.
    static const SyntheticAssets* const prototype = new SyntheticAssets(Build{});
    payloads_ = prototype->payloads_;
}

SyntheticAssets::SyntheticAssets(Build)
{
    for (const auto& a : design::kCatalogue) {
        const std::uint32_t c = colourOf(a.key);
        std::vector<std::uint8_t> p;
        switch (a.format) {
        case design::Format::Glyph:
            p = taggedLength("", bmpFile(a.width, a.height, c, kGlyphKey));
            break;
        case design::Format::Bmp:
            p = taggedLength("TBitmap", bmpFile(a.width, a.height, c, c));
            break;
        case design::Format::Jpeg: {
            QImage img(a.width, a.height, QImage::Format_RGB32);
            img.fill(c);
            p = taggedLength("TJPEGImage", encode(img, "JPG"));
            break;
        }
        case design::Format::Png: {
            QImage img = a.key == "背景.Picture" ? framePicture(a.width, a.height, c)
                                                 : QImage(a.width, a.height, QImage::Format_ARGB32);
            if (a.key != "背景.Picture")
                img.fill(c);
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
    return it == payloads_.end() ? std::span<const std::uint8_t>{} : std::span<const std::uint8_t>(it->second);
}

void SyntheticAssets::replace(const std::string& key, std::vector<std::uint8_t> bytes)
{
    payloads_[key] = std::move(bytes);
}

scene::PayloadSource SyntheticAssets::source() const
{
    return [this](std::string_view key) { return payload(key); };
}

}  // namespace vm::testkit
