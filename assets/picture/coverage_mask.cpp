#include "assets/picture/coverage_mask.h"

#include <atomic>
#include <cmath>
#include <cstddef>

#include "assets/picture/resample.h"

namespace vm::assets {

namespace {

// Qt's transfer tables: 4081 steps in (0..255·16), 0..255·256 out, each
// entry round(pow(i / 4080, g) · 65280). An entry is computed when first
// read (a caption reads a few hundred), kept as value + 1 so 0 means "not
// yet"; racing painters would only store the same value.
constexpr int kSteps = 255 * 16;

class TransferTable {
public:
    explicit TransferTable(double exponent) : exponent_(exponent) {}

    unsigned operator[](unsigned i) const
    {
        unsigned v = entries_[i].load(std::memory_order_relaxed);
        if (v == 0) {
            const double d = std::pow(i / double(kSteps), exponent_) * (255 * 256);
            v = static_cast<unsigned>(static_cast<int>(d + 0.5)) + 1;
            entries_[i].store(static_cast<std::uint16_t>(v), std::memory_order_relaxed);
        }
        return v - 1;
    }

private:
    double exponent_;
    mutable std::atomic<std::uint16_t> entries_[kSteps + 1] = {};
};

const TransferTable& toLinear()
{
    static const TransferTable table(kTextGamma);
    return table;
}

const TransferTable& fromLinear()
{
    static const TransferTable table(1.0 / kTextGamma);
    return table;
}

unsigned channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xffu; }

// The pen scaled by `alpha` over the pixel, every channel alpha included
// (Qt's plain blend).
std::uint32_t plainOver(std::uint32_t beneath, std::uint32_t pen, unsigned alpha)
{
    if (pen == 0)
        return beneath;
    std::uint32_t out = 0;
    const unsigned penAlpha = mulDiv255(channel(pen, 24), alpha);
    for (int shift = 0; shift < 32; shift += 8) {
        const unsigned s = mulDiv255(channel(pen, shift), alpha);
        const unsigned d = mulDiv255(channel(beneath, shift), 255 - penAlpha);
        out |= static_cast<std::uint32_t>((s + d) & 0xffu) << shift;
    }
    return out;
}

// A 16-bit channel times coverage / 255, as Qt scales 16-bit colours: the
// coverage widened to 16 bits (× 257), then x·a / 65535 rounded its way.
unsigned scale16(unsigned c16, unsigned coverage)
{
    const std::uint64_t t = std::uint64_t{c16} * (coverage * 257u);
    return static_cast<unsigned>((t + (t >> 16) + 0x8000u) >> 16);
}

// An 8-bit channel to 16-bit linear light, and back.
unsigned linear16(unsigned c8)
{
    const unsigned v = toLinear()[c8 << 4];
    return v + (v >> 8);
}

unsigned gamma8(unsigned c16)
{
    const unsigned v = c16 - (c16 >> 8);
    return (fromLinear()[v >> 4] + 0x80) >> 8;
}

// Pen (opaque) and opaque pixel mixed by coverage in linear light.
std::uint32_t linearMix(std::uint32_t beneath, std::uint32_t pen, unsigned coverage)
{
    std::uint32_t out = 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned mixed = (scale16(linear16(channel(pen, shift)), coverage) +
                                scale16(linear16(channel(beneath, shift)), 255 - coverage)) &
                               0xffffu;
        out |= static_cast<std::uint32_t>(gamma8(mixed)) << shift;
    }
    return out;
}

}  // namespace

std::uint32_t blendCoverage(std::uint32_t beneath, std::uint32_t pen, unsigned coverage)
{
    if (coverage == 0 || (pen >> 24) == 0)
        return beneath;
    if (coverage == 255 || beneath < 0xff000000u)
        return plainOver(beneath, pen, coverage);
    if (pen >= 0xff000000u)
        return linearMix(beneath, pen, coverage);
    // A translucent pen: first over the pixel whole, then that colour mixed
    // in by coverage.
    return linearMix(beneath, plainOver(beneath, pen, 255), coverage);
}

void drawCoverageMask(Surface& surface, const Rect& clip, const CoverageMask& mask, int x, int y, std::uint32_t pen)
{
    if (mask.empty() || mask.coverage.size() < static_cast<std::size_t>(mask.width) * mask.height)
        return;
    const Rect area = Rect{x, y, mask.width, mask.height}.intersected(clip).intersected(surface.bounds());
    for (int row = area.y; row < area.y + area.h; ++row) {
        std::uint32_t* dst = surface.row(row);
        const std::uint8_t* src = mask.coverage.data() + static_cast<std::size_t>(row - y) * mask.width;
        for (int col = area.x; col < area.x + area.w; ++col)
            dst[col] = blendCoverage(dst[col], pen, src[col - x]);
    }
}

}  // namespace vm::assets

namespace vm::assets {

CoverageMask resampleCoverage(const CoverageMask& mask, int width, int height, std::vector<std::uint8_t>& storage)
{
    storage.clear();
    if (mask.empty() || width <= 0 || height <= 0 ||
        mask.coverage.size() < static_cast<std::size_t>(mask.width) * mask.height)
        return {};
    // The coverage rides in one channel of an opaque pixel.
    auto read = [&mask](int y, std::uint32_t* out) {
        const std::uint8_t* row = mask.coverage.data() + static_cast<std::size_t>(y) * mask.width;
        for (int x = 0; x < mask.width; ++x)
            out[x] = 0xff000000u | row[x];
    };
    const auto pixels = resamplePixels(read, mask.width, mask.height, mask.height, width, height);
    storage.resize(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        storage[i] = static_cast<std::uint8_t>(pixels[i]);
    return {storage, width, height};
}

}  // namespace vm::assets
