// A stand-in for the picture engine, built only while the real one is not in
// the tree, so that the window and its tests can be built against the same
// interface. It decodes with Qt's image readers and follows the same drawing
// rules (clip, replace for JPEG/BMP, integer blend for PNG, glyph mask from
// the bottom-left pixel).

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImage>

#include <cstring>
#include <string>

#include "assets/picture/picture.h"

namespace vm::assets {

namespace {

// Reads a little-endian 32-bit value, so the bytes 01 02 00 00 give 1 + 2 * 256 = 513. The top
// byte is widened to unsigned before the shift, because 0x80 or more shifted by 24 would not fit a
// signed int. Needs four readable bytes at p, which the callers check first.
std::uint32_t readU32(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

// Gives a null image when the bytes cannot be read as the named format; callers must test isNull()
// before using the result.
QImage decode(std::span<const std::uint8_t> bytes, const char* format)
{
    QImage img;
    img.loadFromData(bytes.data(), static_cast<int>(bytes.size()), format);
    return img;
}

}  // namespace

// PNG and BMP fill raster at load time and leave stream empty. A JPEG fills stream, w and h at
// load time and gets its raster in the first draw().
struct Picture::State {
    PictureFormat format = PictureFormat::Empty;
    QByteArray stream;      // JPEG only, held until first draw
    mutable QImage raster;  // ARGB32 (PNG) or RGB32
    // Kept apart from raster because a JPEG must report its size while raster is still null.
    int w = 0, h = 0;
    // True from the start for empty, PNG and BMP pictures, which have nothing left to decode;
    // fromPayload() clears it for a JPEG alone.
    mutable bool decoded = true;
};

Picture::Picture() : state_(std::make_shared<State>()) {}

// Splits the payload into a tag length byte, the tag, and the format's own data. For "TPngImage"
// the first byte is 9 and the PNG stream starts at offset 10. PNG data runs to the end of the
// payload, while JPEG and BMP data carry a 32-bit length of their own in front.
Result<Picture> Picture::fromPayload(std::span<const std::uint8_t> payload)
{
    if (payload.empty())
        return Error{"picture payload: no format tag"};
    const std::size_t n = payload[0];
    // Checked before the tag is read and before subspan(), whose offset must not pass the end of
    // the payload.
    if (payload.size() < 1 + n)
        return Error{"picture payload: format tag cut short"};
    const std::string tag(reinterpret_cast<const char*>(payload.data() + 1), n);
    auto rest = payload.subspan(1 + n);
    Picture pic;
    auto& s = *pic.state_;
    if (tag == "TPngImage") {
        QImage img = decode(rest, "PNG");
        if (img.isNull())
            return Error{"PNG picture: cannot decode"};
        s.format = PictureFormat::Png;
        // ARGB32 holds straight, not premultiplied, alpha, which is what the blend in draw()
        // multiplies by.
        s.raster = img.convertToFormat(QImage::Format_ARGB32);
    } else if (tag == "TJPEGImage" || tag == "TBitmap") {
        if (rest.size() < 4)
            return Error{tag + " picture: length cut short"};
        const std::uint32_t len = readU32(rest.data());
        // Subtracting 4 from the size, which is known to be at least 4 here, cannot wrap, whereas
        // adding 4 to a length near 0xffffffff could. Bytes after the stated length are ignored.
        if (rest.size() - 4 < len)
            return Error{tag + " picture: stream cut short"};
        // A stated length of zero is a valid empty picture, not an error.
        if (len == 0)
            return pic;
        auto body = rest.subspan(4, len);
        if (tag == "TBitmap") {
            QImage img = decode(body, "BMP");
            if (img.isNull())
                return Error{"BMP picture: cannot decode"};
            s.format = PictureFormat::Bmp;
            s.raster = img.convertToFormat(QImage::Format_RGB32);
        } else {
            // The buffer reads from this array by pointer, so the array must outlive both the
            // buffer and the reader.
            QByteArray bytes(reinterpret_cast<const char*>(body.data()), int(body.size()));
            QBuffer buffer(&bytes);
            QImageReader reader(&buffer, "JPEG");
            const QSize size = reader.size();  // the header only
            if (!size.isValid())
                return Error{"JPEG picture: cannot read its header"};
            s.format = PictureFormat::Jpeg;
            // A deep copy, since the span belongs to the caller and the stream is needed again at
            // the first draw.
            s.stream = QByteArray(reinterpret_cast<const char*>(body.data()), int(body.size()));
            s.w = size.width();
            s.h = size.height();
            s.decoded = false;
            // Returns before the common size assignment below, which would overwrite the header's
            // size with the 0 by 0 of a raster not yet decoded.
            return pic;
        }
    } else {
        return pic;  // unknown tag: an empty picture
    }
    s.w = s.raster.width();
    s.h = s.raster.height();
    return pic;
}

PictureFormat Picture::format() const { return state_->format; }
bool Picture::isEmpty() const { return state_->format == PictureFormat::Empty; }
int Picture::width() const { return state_->w; }
int Picture::height() const { return state_->h; }
bool Picture::isTransparent() const { return state_->format == PictureFormat::Png; }
bool Picture::isDecoded() const { return state_->decoded; }

// Paints the part of the picture that lies inside both the clip and the surface, with its top-left
// corner at x, y. An error can come only from the draw that decodes a JPEG, and even then
// something is painted.
std::optional<Error> Picture::draw(Surface& surface, const Rect& clip, int x, int y) const
{
    auto& s = *state_;
    if (isEmpty())
        return std::nullopt;
    std::optional<Error> err;
    if (!s.decoded) {
        // Set before the attempt, so a damaged stream is tried once: the first draw reports the
        // error and later draws paint the grey substitute without one.
        s.decoded = true;
        s.raster = QImage::fromData(s.stream, "JPEG").convertToFormat(QImage::Format_RGB32);
        if (s.raster.isNull()) {
            // The substitute has the size read from the header, so the picture still covers the
            // area that width() and height() promised.
            s.raster = QImage(s.w, s.h, QImage::Format_RGB32);
            s.raster.fill(0xff808080);
            err = Error{"JPEG picture: damaged data"};
        }
    }
    // After this intersection neither the surface row nor the source row can be indexed out of
    // range. With x = -5 the area starts at column 0 and the first source pixel read is src[5].
    const Rect area = clip.intersected(surface.bounds()).intersected({x, y, s.raster.width(), s.raster.height()});
    for (int py = area.y; py < area.y + area.h; ++py) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(s.raster.constScanLine(py - y));
        std::uint32_t* dst = surface.row(py);
        for (int px = area.x; px < area.x + area.w; ++px) {
            const std::uint32_t p = src[px - x];
            if (s.format != PictureFormat::Png) {
                dst[px] = 0xff000000u | p;
                continue;
            }
            const std::uint32_t a = p >> 24;
            if (a == 0)
                continue;
            if (a == 255) {
                dst[px] = 0xff000000u | p;
                continue;
            }
            const std::uint32_t b = dst[px];
            std::uint32_t out = 0xff000000u;
            // Blends blue, green and red in turn, with 127 added so that the division by 255
            // rounds to nearest. Source 255 at alpha 128 over 0 gives (0 * 127 + 255 * 128 + 127)
            // / 255 = 128. The target's own alpha is ignored and the result is opaque.
            for (int sh = 0; sh <= 16; sh += 8) {
                const std::uint32_t c = (((b >> sh) & 255) * (255 - a) + ((p >> sh) & 255) * a + 127) / 255;
                out |= c << sh;
            }
            dst[px] = out;
        }
    }
    return err;
}

struct Glyph::State {
    QImage raster;  // RGB32
    std::uint32_t transparent = 0;
};

Glyph::Glyph() : state_(std::make_shared<State>()) {}

// Expects a 32-bit length and then a BMP stream of that many bytes. A length of zero succeeds with
// a null raster, which is what isEmpty() tests.
Result<Glyph> Glyph::fromPayload(std::span<const std::uint8_t> payload)
{
    if (payload.size() < 4)
        return Error{"glyph payload: length cut short"};
    const std::uint32_t len = readU32(payload.data());
    if (payload.size() - 4 < len)
        return Error{"glyph payload: bitmap cut short"};
    auto st = std::make_shared<State>();
    if (len > 0) {
        QImage img = decode(payload.subspan(4, len), "BMP");
        if (img.isNull())
            return Error{"glyph: cannot decode its bitmap"};
        st->raster = img.convertToFormat(QImage::Format_RGB32);
        // The top byte is masked off here and again in draw(), so that the comparison is on colour
        // alone. The row height() - 1 exists because a null image was refused above.
        st->transparent = st->raster.pixel(0, st->raster.height() - 1) & 0xffffffu;
    }
    Glyph g;
    g.state_ = st;
    return g;
}

bool Glyph::isEmpty() const { return state_->raster.isNull(); }
int Glyph::width() const { return state_->raster.width(); }
int Glyph::height() const { return state_->raster.height(); }
std::uint32_t Glyph::transparentColor() const { return state_->transparent; }

// Copies each pixel whose colour differs from the transparent one and leaves the target untouched
// elsewhere; there is no blending.
void Glyph::draw(Surface& surface, const Rect& clip, int x, int y) const
{
    if (isEmpty())
        return;
    const QImage& r = state_->raster;
    const Rect area = clip.intersected(surface.bounds()).intersected({x, y, r.width(), r.height()});
    for (int py = area.y; py < area.y + area.h; ++py) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(r.constScanLine(py - y));
        std::uint32_t* dst = surface.row(py);
        for (int px = area.x; px < area.x + area.w; ++px)
            if ((src[px - x] & 0xffffffu) != state_->transparent)
                dst[px] = 0xff000000u | src[px - x];
    }
}

}  // namespace vm::assets
