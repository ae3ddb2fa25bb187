// JPEG streams of any shape: the header read at creation, then the full
// decode of the first draw, with its partial raster checked for shape.

#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/picture/jpeg_decoder.h"

namespace {
// Larger headers are read but not decoded: the decoder's own cap bounds the
// memory, this only keeps each run fast.
constexpr long long kDecodeBudget = 1 << 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> stream(data, size);
    auto header = vm::assets::readJpegHeader(stream);
    if (!header)
        return 0;
    const auto& h = header.value();
    if (static_cast<long long>(h.width) * h.height > kDecodeBudget)
        return 0;

    const auto result = vm::assets::decodeJpeg(stream);
    const auto& r = result.value;
    if (r.rowsDecoded < 0 || r.rowsDecoded > r.height)
        __builtin_trap();
    if (r.samples.size() < static_cast<std::size_t>(r.width) * r.rowsDecoded * r.components)
        __builtin_trap();
    if (!result.error && (r.rowsDecoded != h.height || r.width != h.width || r.components != h.components))
        __builtin_trap();  // a clean decode has every row of the header's size
    return 0;
}
