#include "assets/picture/resample.h"

#include <algorithm>
#include <cstddef>

namespace vm::assets {

namespace {

// Weights are fixed point with 14 fraction bits: a premultiplied channel
// (at most 255 × 255 = 65025) times a full weight (16384) is below 2^30,
// so every weighted sum fits 32 bits.
constexpr int kWeightBits = 14;
constexpr std::uint32_t kOne = 1u << kWeightBits;
constexpr std::uint32_t kHalf = kOne / 2;
constexpr std::uint32_t kFull = 255u * 255u;  // a premultiplied channel at alpha 255

// The source pixels each output pixel of one axis reads, and how much of
// each: `taps` entries per output, index then weight; weights sum to kOne.
struct AxisTaps {
    int taps = 0;
    std::vector<int> index;
    std::vector<std::uint32_t> weight;
};

// Scales `exact` weights (summing to `total`) to kOne: each weight is the
// step between the rounded running totals before and after it. The running
// totals only grow and end at exactly kOne, so no weight is negative, they
// sum to kOne however many taps share an output pixel, and each stays
// within one unit of its share.
void normalise(std::uint32_t* w, const long long* exact, int n, long long total)
{
    long long running = 0;
    std::uint32_t before = 0;
    for (int k = 0; k < n; ++k) {
        running += exact[k];
        const auto upTo = static_cast<std::uint32_t>((running * kOne + total / 2) / total);
        w[k] = upTo - before;
        before = upTo;
    }
}

// Shrinking: output pixel i covers [i·in, (i+1)·in) in units of 1/out of a
// source pixel, source pixel j covers [j·out, (j+1)·out); the weights are
// the overlaps, exact in these units.
AxisTaps boxTaps(int in, int out)
{
    AxisTaps t;
    t.taps = (in + out - 1) / out + 1;
    t.index.assign(static_cast<std::size_t>(out) * t.taps, 0);
    t.weight.assign(t.index.size(), 0);
    std::vector<long long> exact(t.taps);
    for (int i = 0; i < out; ++i) {
        const long long from = static_cast<long long>(i) * in, to = from + in;
        const int first = static_cast<int>(from / out);
        std::fill(exact.begin(), exact.end(), 0);
        for (int k = 0; k < t.taps; ++k) {
            const long long j = first + k;
            if (j >= in)
                break;
            const long long overlap = std::min((j + 1) * out, to) - std::max(j * out, from);
            exact[k] = std::max(0LL, overlap);
        }
        int* idx = &t.index[static_cast<std::size_t>(i) * t.taps];
        for (int k = 0; k < t.taps; ++k)
            idx[k] = std::min(first + k, in - 1);
        normalise(&t.weight[static_cast<std::size_t>(i) * t.taps], exact.data(), t.taps, in);
    }
    return t;
}

// Enlarging (or keeping the size): output pixel i's centre lies at
// ((2i + 1)·in − out) / (2·out) in source pixels; it mixes the two source
// pixels either side of it, each clamped to [0, last].
AxisTaps linearTaps(int in, int out, int last)
{
    AxisTaps t;
    t.taps = 2;
    t.index.resize(static_cast<std::size_t>(out) * 2);
    t.weight.resize(t.index.size());
    const long long den = 2LL * out;
    for (int i = 0; i < out; ++i) {
        const long long num = (2LL * i + 1) * in - out;
        const long long j0 = num >= 0 ? num / den : -1;
        const long long exact[2] = {den - (num - j0 * den), num - j0 * den};
        t.index[2 * static_cast<std::size_t>(i)] = static_cast<int>(std::clamp<long long>(j0, 0, last));
        t.index[2 * static_cast<std::size_t>(i) + 1] = static_cast<int>(std::clamp<long long>(j0 + 1, 0, last));
        normalise(&t.weight[2 * static_cast<std::size_t>(i)], exact, 2, den);
    }
    return t;
}

AxisTaps axisTaps(int in, int out, int last) { return out < in ? boxTaps(in, out) : linearTaps(in, out, last); }

// Straight 0xAARRGGBB to four premultiplied channels in 0..65025: alpha × 255
// and each colour × alpha.
void premultiply(const std::uint32_t* src, int n, std::uint32_t* out)
{
    for (int x = 0; x < n; ++x) {
        const std::uint32_t p = src[x], a = p >> 24;
        out[4 * x] = a * 255;
        out[4 * x + 1] = ((p >> 16) & 255) * a;
        out[4 * x + 2] = ((p >> 8) & 255) * a;
        out[4 * x + 3] = (p & 255) * a;
    }
}

// One row of premultiplied channels filtered along its length.
void filterRow(const std::uint32_t* in, const AxisTaps& t, int out, std::uint32_t* result)
{
    for (int i = 0; i < out; ++i) {
        std::uint32_t s[4] = {kHalf, kHalf, kHalf, kHalf};
        const int* idx = &t.index[static_cast<std::size_t>(i) * t.taps];
        const std::uint32_t* w = &t.weight[static_cast<std::size_t>(i) * t.taps];
        for (int k = 0; k < t.taps; ++k) {
            const std::uint32_t* p = in + 4 * static_cast<std::size_t>(idx[k]);
            for (int c = 0; c < 4; ++c)
                s[c] += p[c] * w[k];
        }
        for (int c = 0; c < 4; ++c)
            result[4 * i + c] = s[c] >> kWeightBits;
    }
}

// Four premultiplied channels back to straight 0xAARRGGBB.
std::uint32_t unpremultiply(const std::uint32_t* ch)
{
    const std::uint32_t a = ch[0];
    if (a >= kFull) {  // opaque: a plain mean of the colours, never above 255
        const auto level = [](std::uint32_t v) { return std::min<std::uint32_t>(255, (v + 127) / 255); };
        return 0xff000000u | level(ch[1]) << 16 | level(ch[2]) << 8 | level(ch[3]);
    }
    const std::uint32_t alpha = (a + 127) / 255;
    if (alpha == 0)
        return 0;
    std::uint32_t out = alpha << 24;
    for (int c = 1; c < 4; ++c)
        out |= std::min<std::uint32_t>(255, (ch[c] * 255 + a / 2) / a) << (8 * (3 - c));
    return out;
}

}  // namespace

std::vector<std::uint32_t> resamplePixels(const RowReader& read, int width, int height, int rows, int outWidth,
                                          int outHeight)
{
    rows = std::clamp(rows, 0, height);
    const int outRows = rowsCovered(rows, height, outHeight);
    if (width <= 0 || rows <= 0 || outWidth <= 0 || outRows <= 0)
        return {};
    const AxisTaps across = axisTaps(width, outWidth, width - 1);
    const AxisTaps down = axisTaps(height, outHeight, rows - 1);

    // Each source row is read and filtered across once, into a ring that
    // holds the rows the current output row reads (its taps are consecutive
    // source rows, rising with the output row).
    const int ringSize = down.taps + 1;
    std::vector<std::uint32_t> source(static_cast<std::size_t>(width));
    std::vector<std::uint32_t> premultiplied(4 * static_cast<std::size_t>(width));
    std::vector<std::uint32_t> ring(static_cast<std::size_t>(ringSize) * 4 * outWidth);
    std::vector<int> ringRow(static_cast<std::size_t>(ringSize), -1);
    auto filtered = [&](int y) -> const std::uint32_t* {
        std::uint32_t* slot = &ring[static_cast<std::size_t>(y % ringSize) * 4 * outWidth];
        if (ringRow[static_cast<std::size_t>(y % ringSize)] != y) {
            read(y, source.data());
            premultiply(source.data(), width, premultiplied.data());
            filterRow(premultiplied.data(), across, outWidth, slot);
            ringRow[static_cast<std::size_t>(y % ringSize)] = y;
        }
        return slot;
    };

    std::vector<std::uint32_t> out(static_cast<std::size_t>(outWidth) * outRows);
    std::vector<const std::uint32_t*> tapRows(static_cast<std::size_t>(down.taps));
    std::vector<std::uint32_t> sums(4 * static_cast<std::size_t>(outWidth));
    for (int y = 0; y < outRows; ++y) {
        const int* idx = &down.index[static_cast<std::size_t>(y) * down.taps];
        const std::uint32_t* w = &down.weight[static_cast<std::size_t>(y) * down.taps];
        std::fill(sums.begin(), sums.end(), kHalf);
        for (int k = 0; k < down.taps; ++k) {
            if (w[k] == 0)
                continue;
            const std::uint32_t* row = filtered(idx[k]);
            for (std::size_t i = 0; i < sums.size(); ++i)
                sums[i] += row[i] * w[k];
        }
        std::uint32_t* dst = &out[static_cast<std::size_t>(y) * outWidth];
        for (int x = 0; x < outWidth; ++x) {
            std::uint32_t ch[4];
            for (int c = 0; c < 4; ++c)
                ch[c] = sums[4 * static_cast<std::size_t>(x) + c] >> kWeightBits;
            dst[x] = unpremultiply(ch);
        }
    }
    return out;
}

}  // namespace vm::assets
