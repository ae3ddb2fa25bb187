// Asset payloads of any shape: picture payloads (tag, length, stream) and
// glyph payloads, made into pictures and drawn onto a small surface at an
// offset taken from the input, twice, as repeated paints do.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/picture/picture.h"

namespace {

// Pictures above this many pixels are made but not decoded in full: the
// decoders cap sizes themselves, this only keeps each run fast.
constexpr long long kDecodeBudget = 1 << 20;

struct Target {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(64 * 48, 0xff808080u);
    vm::Surface surface{pixels.data(), 64, 48, 64};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    // Byte 0 picks the layout and bytes 1-2 the draw origin (-32..95, -32..95).
    const bool glyph = data[0] & 1;
    const int x = static_cast<int>(data[1] & 0x7f) - 32;
    const int y = static_cast<int>(data[2] & 0x7f) - 32;
    const std::span<const std::uint8_t> payload(data + 3, size - 3);

    Target target;
    const vm::Rect clip{4, 4, 50, 40};
    if (glyph) {
        auto g = vm::assets::Glyph::fromPayload(payload);
        if (!g)
            return 0;
        g.value().draw(target.surface, clip, x, y);
        g.value().draw(target.surface, target.surface.bounds(), -x, -y);
        return 0;
    }
    auto picture = vm::assets::Picture::fromPayload(payload);
    if (!picture)
        return 0;
    const auto& p = picture.value();
    if (static_cast<long long>(p.width()) * p.height() > kDecodeBudget)
        return 0;
    (void)p.draw(target.surface, clip, x, y);
    if (p.draw(target.surface, target.surface.bounds(), -x, -y))
        __builtin_trap();  // errors are reported once
    (void)p.pixelAt(p.width() - 1, p.height() - 1);
    return 0;
}
