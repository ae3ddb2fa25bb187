#pragma once
// Pictures and glyphs made from their payloads, and the rules that draw them
// onto an RGB32 surface.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "assets/error.h"
#include "assets/surface.h"

namespace vm::assets {

enum class PictureFormat { Empty, Jpeg, Png, Bmp };

// How long a payload's bytes live. A JPEG picture copies a Transient stream;
// it keeps a view of a Static one (bytes built into the program, alive until
// it ends) and so holds no second copy.
enum class PayloadLifetime { Transient, Static };

// The picture of an image control. PNG and BMP pictures are decoded when
// made; a JPEG picture holds its stream and header facts and is decoded at its
// first draw, once. Copies share one decoded raster. The one-time decode
// happens inside a const draw with no lock: use a picture and its copies on
// one thread (the UI thread), as the window does.
class Picture {
public:
    // Payload layouts: tag "TJPEGImage" + u32le length + stream; tag
    // "TPngImage" + PNG stream; tag "TBitmap" + u32le length + BMP file.
    // An unknown tag or a zero length gives an empty picture, not an error.
    static Result<Picture> fromPayload(std::span<const std::uint8_t> payload,
                                       PayloadLifetime lifetime = PayloadLifetime::Transient);

    // The bytes of the pixel buffer fromPayload allocates for the payload,
    // judged from its header alone, for an assets::PixelArena to reserve; 0
    // where it allocates none or its size cannot be told in advance.
    static std::size_t pixelBufferBytes(std::span<const std::uint8_t> payload);

    Picture();  // empty

    PictureFormat format() const;
    bool isEmpty() const;
    int width() const;
    int height() const;
    bool isTransparent() const;  // PNG pictures only

    // Draws the picture with its top-left pixel at (x, y), writing nothing
    // outside `clip` (already within the surface). JPEG and BMP replace the
    // pixels; PNG blends by (beneath*(255-A) + picture*A + 127) / 255.
    // A JPEG that fails while decoding at its first draw returns that error
    // once; it keeps the rows decoded before the error and draws those from
    // then on, never decoding again. Below those rows it draws nothing, so
    // what lies beneath stays. Callers may prefix the message with the key.
    std::optional<Error> draw(Surface& surface, const Rect& clip, int x, int y) const;

    // True once a JPEG picture has been decoded (always true for others).
    bool isDecoded() const;

    // Rows the picture has to draw, from the top: its height, but for a JPEG
    // the rows decoded so far (0 before its first draw, fewer than its height
    // when its stream is damaged).
    int rowsAvailable() const;

    // Header facts of a JPEG picture, known without decoding; false for others.
    bool isGreyscale() const;
    bool hasSeveralScans() const;

    // How many times the JPEG stream has been decoded: 0 before the first
    // draw, 1 after it, whatever the outcome (0 for other formats).
    int decodeCount() const;

    // Decodes a JPEG picture now if no draw has yet; the same single decode
    // and the same once-only error as the first draw. For tools and tests.
    std::optional<Error> decode() const;

    // The pixel at (x, y) as 0xAARRGGBB (alpha 255 for JPEG and BMP); 0 for a
    // position outside the picture or in rows a damaged JPEG never reached.
    // Does not decode: a JPEG picture not yet decoded reads 0.
    std::uint32_t pixelAt(int x, int y) const;

    // Row y as width() pixels 0xAARRGGBB into `out`, as pixelAt gives them
    // (zeros for rows not held); nothing for a row outside the picture.
    void readRow(int y, std::uint32_t* out) const;

    // This picture smoothly resampled to width × height (see resample.h),
    // drawn by the same rule: a PNG picture blends, the others replace. A
    // damaged JPEG's resampled copy holds only the rows its decoded rows
    // cover. Empty when this picture is, or is a JPEG not decoded yet (decode
    // it first, so its error is seen once).
    Picture resampled(int width, int height) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// The glyph of a bitmap button: a BMP whose bottom-left pixel's colour is
// transparent. The 1-bit mask is made once, with the glyph.
class Glyph {
public:
    // Payload layout: u32le length + BMP file; length 0 gives an empty glyph.
    static Result<Glyph> fromPayload(std::span<const std::uint8_t> payload);

    Glyph();  // empty

    bool isEmpty() const;
    int width() const;
    int height() const;
    std::uint32_t transparentColor() const;  // 0x00RRGGBB

    // Draws the opaque pixels with the glyph's top-left at (x, y), within clip.
    // The glyph is the same for every state of its button.
    void draw(Surface& surface, const Rect& clip, int x, int y) const;

    // The glyph's pixel at (x, y), 0x00RRGGBB, and whether the mask makes it
    // opaque; false outside the glyph.
    std::uint32_t pixelAt(int x, int y) const;
    bool isOpaqueAt(int x, int y) const;

    // This glyph smoothly resampled to width × height: a pixel is opaque
    // where more than half of it is covered by opaque source pixels, and
    // its colour is the mean of those alone, so no transparent colour
    // fringes the edges. Empty when this glyph is.
    Glyph resampled(int width, int height) const;

private:
    struct State;
    std::shared_ptr<const State> state_;
};

struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// Top-left corner of a glyph (or caption) of the given size centred in the
// content rectangle: content.x + (content.w - w + 1) / 2, likewise for y,
// with division truncating toward zero.
constexpr Point glyphOrigin(const Rect& content, int w, int h)
{
    return {content.x + (content.w - w + 1) / 2, content.y + (content.h - h + 1) / 2};
}

}  // namespace vm::assets
