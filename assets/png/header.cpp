/*
 * Checks the IHDR fields and works out how much image data they call for. parseHeader lets through
 * only sizes and sample layouts the rest of the decoder can handle, and inflatedSize, which does
 * no checks of its own, counts on that. Both the row sizes and the filter unit derive from
 * channels().
 */
#include "assets/png/header.h"

#include <string>

#include "assets/png/adam7.h"
#include "assets/png/byte_order.h"

namespace vm::png {

int Header::channels() const
{
    switch (colourType) {
    case grey: return 1;
    case rgb: return 3;
    case palette: return 1;
    case greyAlpha: return 2;
    case rgba: return 4;
    // Makes bitsPerPixel() 0 as well, so row sizes mean nothing until parseHeader has accepted the
    // colour type.
    default: return 0;
    }
}

namespace {

// The bit depths PNG defines for each colour type.
bool validDepth(std::uint8_t colourType, std::uint8_t depth)
{
    switch (colourType) {
    case grey: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case palette: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case rgb:
    case greyAlpha:
    case rgba: return depth == 8 || depth == 16;
    default: return false;
    }
}

}  // namespace

Check parseHeader(std::span<const std::uint8_t> data, std::size_t offset, Header& out)
{
    // Comes first because the fixed positions read below go up to data[12].
    if (data.size() != 13)
        return fail(Fault::ihdrLength,
                    "IHDR holds " + std::to_string(data.size()) + " bytes instead of 13" + at("IHDR", offset));
    Header h;
    h.width = readBe32(data.data());
    h.height = readBe32(data.data() + 4);
    h.bitDepth = data[8];
    h.colourType = data[9];
    h.interlace = data[12];
    // PNG forbids 0; the largest picture we accept is 65535 on each side.
    for (auto [name, value] : {std::pair{"width", h.width}, std::pair{"height", h.height}})
        if (value == 0 || value > 65535)
            return fail(Fault::dimensions, std::string("image ") + name + " " + std::to_string(value) +
                                               " outside 1..65535" + at("IHDR", offset));
    if (!validDepth(h.colourType, h.bitDepth))
        return fail(Fault::bitDepthColourType, "bit depth " + std::to_string(h.bitDepth) +
                                                   " is not allowed with colour type " + std::to_string(h.colourType) +
                                                   at("IHDR", offset));
    if (data[10] != 0)
        return fail(Fault::compressionMethod,
                    "compression method " + std::to_string(data[10]) + " (only 0 exists)" + at("IHDR", offset));
    if (data[11] != 0)
        return fail(Fault::filterMethod,
                    "filter method " + std::to_string(data[11]) + " (only 0 exists)" + at("IHDR", offset));
    if (h.interlace > 1)
        return fail(Fault::interlaceMethod,
                    "interlace method " + std::to_string(h.interlace) + " (only 0 and 1 exist)" + at("IHDR", offset));
    // Assigned only after every check, so a failure leaves the caller's header as it was.
    out = h;
    return std::nullopt;
}

std::uint64_t inflatedSize(const Header& h)
{
    const auto passBytes = [&](const Pass& p) -> std::uint64_t {
        const std::uint32_t w = passExtent(h.width, p.x0, p.dx);
        const std::uint32_t rows = passExtent(h.height, p.y0, p.dy);
        // A pass without columns has no filter bytes either, so its rows must not be counted.
        // Otherwise each row adds one: 3 rows of 10 one-bit pixels take 3 × (1 + 2) = 9 bytes.
        return w == 0 ? 0 : std::uint64_t{rows} * (1 + h.rowBytes(w));
    };
    if (h.interlace == 0)
        return passBytes(kWhole);
    std::uint64_t total = 0;
    // Each pass rounds its rows up to whole bytes separately, so the total can't be had from the
    // full size. An 8 x 8 picture of 8-bit grey has 15 pass rows and needs 64 + 15 = 79 bytes,
    // against 72 without interlacing.
    for (const Pass& p : kAdam7)
        total += passBytes(p);
    return total;
}

}  // namespace vm::png
