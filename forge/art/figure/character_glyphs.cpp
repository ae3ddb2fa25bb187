// The 22 character-button glyphs: each character's colour thumbnail in grey.
// The glyph's transparent colour is its bottom-left pixel, so that pixel gets
// a grey that is rare in the picture: the face shows through a few scattered
// pixels at most, never through a whole region of the same tone.
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "design/cast.h"
#include "design/design_table.h"
#include "forge/art/figure/thumbnail_cache.h"
#include "forge/art/subjects.h"
#include "forge/art/thumbnail_place.h"

namespace vm::forge {
namespace {

// Luma with integer weights (0.30, 0.59, 0.11 in 1/256ths).
int grey(QRgb c) { return (77 * qRed(c) + 150 * qGreen(c) + 29 * qBlue(c) + 128) >> 8; }

// How far the bottom-left grey may be moved, and how many other pixels may
// share the grey it lands on, per logical pixel's worth of device pixels.
constexpr int kMaxShift = 16;
constexpr int kMaxSharers = 4;
constexpr int kMaxKeyed = 25;

}  // namespace

QImage paintCharacterGlyph(std::string_view button, int scale)
{
    const design::CastMember* member = design::castOfButton(design::findControl(button));
    if (!member)
        throw std::runtime_error("painter: " + std::string(button) + " is not a character button");
    const std::string_view character = member->name;

    const QImage colour = cachedHeadThumbnail(character, scale);
    if (colour.width() != kThumbSize * scale || colour.height() != kThumbSize * scale)
        throw std::runtime_error("painter: the head thumbnail of " + std::string(character) +
                                 " is not 50x50 at scale " + std::to_string(scale));
    QImage glyph(colour.size(), QImage::Format_ARGB32);
    glyph.setDevicePixelRatio(scale);
    std::array<int, 256> count{};
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const int g = grey(colour.pixel(x, y));
            glyph.setPixel(x, y, qRgb(g, g, g));
            ++count[static_cast<size_t>(g)];
        }

    // Choose the bottom-left grey: near its own tone, shared with as few
    // other pixels as possible. Counts are weighed per logical pixel, so the
    // choice weighs the same at every scale.
    const int area = scale * scale;
    const QPoint corner(0, glyph.height() - 1);
    const int own = qRed(glyph.pixel(corner));
    --count[static_cast<size_t>(own)];
    int best = own;
    int bestCost = 1 << 30;
    for (int shift = 0; shift <= kMaxShift; ++shift)
        for (const int g : {own - shift, own + shift}) {
            if (g < 0 || g > 255)
                continue;
            const int sharers = count[static_cast<size_t>(g)];
            const int cost = (sharers > kMaxSharers * area ? 1000 * area : 0) + sharers * 3 + shift * area;
            if (cost < bestCost) {
                bestCost = cost;
                best = g;
            }
        }
    if (count[static_cast<size_t>(best)] > kMaxKeyed * area)
        throw std::runtime_error("painter: no rare grey for the transparent colour of " + std::string(button) +
                                 ".Glyph");
    glyph.setPixel(corner, qRgb(best, best, best));
    return glyph;
}

}  // namespace vm::forge
