// Bitmap files of any shape through the BMP reader.

#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/picture/bmp_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto image = vm::assets::decodeBmp(std::span<const std::uint8_t>(data, size));
    if (!image)
        return 0;
    const auto& i = image.value();
    // The signs are tested first, so the casts in the product never turn a negative size into a
    // huge one.
    if (i.width <= 0 || i.height <= 0 ||
        i.pixels.size() != static_cast<std::size_t>(i.width) * static_cast<std::size_t>(i.height))
        __builtin_trap();
    // The top byte must be 0xff: 0xff102030 passes, 0x00102030 traps.
    for (std::uint32_t p : i.pixels)
        if ((p >> 24) != 0xff)
            __builtin_trap();
    return 0;
}
