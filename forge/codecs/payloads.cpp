/*
 * Turns a painted picture into its stored payload. encodePayload checks the image against the
 * catalogue, has encodeStream pick the encoder and its options, then puts the format's header
 * before the stream. bitmapFileOf goes the other way for bitmap layouts, so its header lengths
 * must change together with the headers written here.
 */
#include "forge/codecs/payloads.h"

#include <string>

#include "forge/codecs/bmp_writer.h"
#include "forge/codecs/icc_profile.h"
#include "forge/codecs/jpeg_segments.h"
#include "forge/codecs/jpeg_writer.h"
#include "forge/codecs/png_writer.h"

namespace vm::forge {
namespace {

using design::Format;
using design::JpegGroup;

constexpr std::uint32_t kFramePixelsPerMetre = 3779;  // 96 dpi, as the frame was drawn
constexpr std::uint32_t kPixelsPerMetre = 2835;       // 72 dpi

// The length goes into a single byte, so a tag may have at most 255 characters.
void putTag(Bytes& out, std::string_view tag)
{
    putU8(out, static_cast<std::uint32_t>(tag.size()));
    putText(out, tag);
}

JpegOptions jpegOptionsFor(const design::AssetEntry& asset, int scale)
{
    JpegOptions o;
    // Set before the segments are built, because duckySegment records this value: 92 at scale 1,
    // 85 at scale 2.
    o.quality = jpegQualityAt(scale);
    if (asset.group == JpegGroup::A) {
        o.optimizeHuffman = true;
        o.segments = {jfifSegment(), duckySegment(o.quality), adobeSegment()};
    } else {
        // A negative interval would wrap to a huge number, which encodeJpeg refuses as over 65535.
        o.restartInterval = static_cast<unsigned>(asset.restartInterval);
        o.segments = {exifSegment(), photoshopSegment(), xmpSegment()};
        if (asset.key == kJpegWithProfile)
            o.segments.push_back(iccSegment(displayProfile()));
        // Added last, so the Adobe segment follows the profile when there is one.
        o.segments.push_back(adobeSegment());
    }
    return o;
}

Result<Bytes> encodeStream(const design::AssetEntry& asset, const Raster& image, int scale)
{
    switch (asset.format) {
    case Format::Jpeg: return encodeJpeg(image, jpegOptionsFor(asset, scale));
    case Format::Png: {
        PngOptions o;
        o.pixelsPerMetre = asset.key == "背景.Picture" ? kFramePixelsPerMetre : kPixelsPerMetre;
        o.profile = displayProfile();
        return encodePng(image, o);
    }
    case Format::Bmp:
    case Format::Glyph: return encodeBmp24(image);
    }
    return Error{"unknown format"};
}

}  // namespace

Result<Bytes> encodePayload(const design::AssetEntry& asset, const Raster& image, int scale)
{
    const std::string key(asset.key);
    const design::PixelSize size = design::sizeAt(asset, scale);
    if (image.width != size.width || image.height != size.height)
        return Error{key + ": painted " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                     ", the catalogue says " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                     " at scale " + std::to_string(scale)};
    if (asset.format != Format::Png) {
        std::size_t translucent = 0;
        // Each comparison adds 0 or 1, so the message can tell how many pixels would lose their
        // alpha.
        for (std::uint32_t p : image.pixels)
            translucent += alphaOf(p) != 255;
        if (translucent)
            return Error{key + ": " + std::to_string(translucent) +
                         " pixels are not opaque, but this format has no alpha"};
    }

    Result<Bytes> stream = encodeStream(asset, image, scale);
    if (!stream)
        return Error{key + ": " + stream.error().message};
    const Bytes& s = stream.value();

    Bytes payload;
    // The longest header, the JPEG one, takes 1 + 10 + 4 = 15 bytes, so 16 spare bytes avoid a
    // reallocation.
    payload.reserve(s.size() + 16);
    switch (asset.format) {
    case Format::Jpeg:
        putTag(payload, "TJPEGImage");
        putU32le(payload, static_cast<std::uint32_t>(s.size()));
        break;
    case Format::Png: putTag(payload, "TPngImage"); break;
    case Format::Bmp:
        putTag(payload, "TBitmap");
        putU32le(payload, static_cast<std::uint32_t>(s.size()));
        break;
    case Format::Glyph: putU32le(payload, static_cast<std::uint32_t>(s.size())); break;
    }
    putBytes(payload, s);
    return payload;
}

std::span<const std::uint8_t> bitmapFileOf(design::Format format, std::span<const std::uint8_t> payload)
{
    // A BMP header is the length byte, the seven letters of "TBitmap" and the 32-bit length, 12
    // bytes in all; a glyph has only the length. Zero stands for the formats that hold no bitmap
    // file.
    const std::size_t header = format == Format::Bmp ? 1 + 7 + 4 : format == Format::Glyph ? 4 : 0;
    if (header == 0 || payload.size() < header)
        return {};
    // The result is a view into the payload, so the payload must outlive it. The stored tag and
    // length are skipped without being compared with anything.
    return payload.subspan(header);
}

}  // namespace vm::forge
