/*
 * Turns a length-prefixed bitmap payload into a picture with one see-through colour. The decoded
 * pixels are compared with that colour once, when the glyph is made, and the result is kept as a
 * bit mask that drawing and hit tests consult afterwards. Each State is filled completely before a
 * Glyph takes hold of it, and the methods here then only read it. Resampling therefore builds a
 * new State instead of altering the old one. A Glyph without a State is the empty glyph: its size
 * is 0 × 0 and drawing it does nothing.
 */
#include "assets/picture/picture.h"

#include <utility>
#include <vector>

#include "assets/picture/bmp_decoder.h"
#include "assets/picture/payload.h"
#include "assets/picture/resample.h"

namespace vm::assets {

struct Glyph::State {
    BmpImage image;
    std::uint32_t transparent = 0;  // 0x00RRGGBB
    // One bit per pixel, rows of `maskStride` bytes, most significant bit
    // first; set where the pixel is opaque.
    std::vector<std::uint8_t> mask;
    int maskStride = 0;

    // Makes no range check, so callers must keep x and y inside the image. For x = 10 the bit is
    // in byte 1 of the row (10 >> 3), shifted down by 5 (7 - 2).
    bool opaque(int x, int y) const
    {
        return (mask[static_cast<std::size_t>(y) * maskStride + (x >> 3)] >> (7 - (x & 7))) & 1;
    }
};

Glyph::Glyph() = default;

Result<Glyph> Glyph::fromPayload(std::span<const std::uint8_t> payload)
{
    auto file = readGlyphPayload(payload);
    if (!file)
        return file.error();
    Glyph glyph;
    // A zero-length bitmap is a valid empty glyph, not an error, and must return before the
    // decoder sees it.
    if (file.value().empty())
        return glyph;

    auto image = decodeBmp(file.value());
    if (!image)
        return Error{"glyph " + image.error().message};

    auto state = std::make_shared<State>();
    state->image = std::move(image).value();
    const int w = state->image.width;
    const int h = state->image.height;
    // The bottom-left pixel as displayed sets the transparent colour; every
    // pixel of exactly that colour is transparent, wherever it lies.
    const auto& px = state->image.pixels;
    state->transparent = px[static_cast<std::size_t>(h - 1) * w] & 0x00ffffffu;
    // Rounded up to whole bytes, so a 9-pixel row takes 2 bytes and every row starts on a byte
    // boundary.
    state->maskStride = (w + 7) / 8;
    state->mask.assign(static_cast<std::size_t>(state->maskStride) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((px[static_cast<std::size_t>(y) * w + x] & 0x00ffffffu) != state->transparent)
                state->mask[static_cast<std::size_t>(y) * state->maskStride + (x >> 3)] |=
                    static_cast<std::uint8_t>(0x80u >> (x & 7));
    glyph.state_ = std::move(state);
    return glyph;
}

bool Glyph::isEmpty() const { return !state_; }
int Glyph::width() const { return state_ ? state_->image.width : 0; }
int Glyph::height() const { return state_ ? state_->image.height : 0; }
std::uint32_t Glyph::transparentColor() const { return state_ ? state_->transparent : 0; }

// Returns 0 outside the glyph, which is also the value of a black pixel; transparent pixels give
// their stored colour. Use isOpaqueAt to tell these cases apart.
std::uint32_t Glyph::pixelAt(int x, int y) const
{
    if (!state_ || x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    return state_->image.pixels[static_cast<std::size_t>(y) * width() + x] & 0x00ffffffu;
}

bool Glyph::isOpaqueAt(int x, int y) const
{
    if (!state_ || x < 0 || y < 0 || x >= width() || y >= height())
        return false;
    return state_->opaque(x, y);
}

void Glyph::draw(Surface& surface, const Rect& clip, int x, int y) const
{
    if (!state_)
        return;
    const State& s = *state_;
    // The area lies inside the glyph, the clip and the surface at once, so the loops need no
    // further checks. With x = -3 and a clip starting at 0, the first column drawn is 0 and reads
    // glyph column 3.
    const Rect area = Rect{x, y, s.image.width, s.image.height}.intersected(clip).intersected(surface.bounds());
    for (int row = area.y; row < area.y + area.h; ++row) {
        std::uint32_t* dst = surface.row(row);
        const std::uint32_t* src = s.image.pixels.data() + static_cast<std::size_t>(row - y) * s.image.width;
        for (int col = area.x; col < area.x + area.w; ++col)
            if (s.opaque(col - x, row - y))
                dst[col] = src[col - x];
    }
}

}  // namespace vm::assets

namespace vm::assets {

Glyph Glyph::resampled(int width, int height) const
{
    if (!state_ || width <= 0 || height <= 0)
        return {};
    const State& s = *state_;
    // Opaque pixels count whole and transparent ones not at all, so the
    // resampled alpha is the share of each pixel the glyph covers and the
    // colour the mean of the opaque pixels alone.
    auto read = [&s](int y, std::uint32_t* out) {
        for (int x = 0; x < s.image.width; ++x)
            out[x] =
                s.opaque(x, y) ? 0xff000000u | s.image.pixels[static_cast<std::size_t>(y) * s.image.width + x] : 0u;
    };
    auto pixels = resamplePixels(read, s.image.width, s.image.height, s.image.height, width, height);

    auto state = std::make_shared<State>();
    // Carried over for transparentColor() only. The new mask comes from the resampled alpha, so a
    // blended pixel that happens to equal this colour can still be opaque.
    state->transparent = s.transparent;
    state->image.width = width;
    state->image.height = height;
    state->image.pixels.resize(pixels.size());
    state->maskStride = (width + 7) / 8;
    state->mask.assign(static_cast<std::size_t>(state->maskStride) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
            state->image.pixels[static_cast<std::size_t>(y) * width + x] = 0xff000000u | p;
            // An alpha of 128 stays transparent; 129 is the first that counts as opaque.
            if ((p >> 24) > 128)  // more than half covered
                state->mask[static_cast<std::size_t>(y) * state->maskStride + (x >> 3)] |=
                    static_cast<std::uint8_t>(0x80u >> (x & 7));
        }
    Glyph glyph;
    glyph.state_ = std::move(state);
    return glyph;
}

}  // namespace vm::assets
