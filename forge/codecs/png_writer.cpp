#include "forge/codecs/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <string>

namespace vm::forge {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Appends one chunk: length, type, data, CRC-32 of type and data.
void putChunk(Bytes& out, std::string_view type, std::span<const std::uint8_t> data)
{
    putU32be(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    putText(out, type);
    putBytes(out, data);
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    putU32be(out, static_cast<std::uint32_t>(crc));
}

// Filters `row` (bpp 4) against `prior` with filter `type` (0-3) into `out`.
void filterRow(int type, const std::uint8_t* row, const std::uint8_t* prior, std::size_t n, std::uint8_t* out)
{
    constexpr std::size_t bpp = 4;
    for (std::size_t i = 0; i < n; ++i) {
        const int a = i >= bpp ? row[i - bpp] : 0;
        const int b = prior[i];
        int predicted = 0;
        switch (type) {
        case 1: predicted = a; break;
        case 2: predicted = b; break;
        case 3: predicted = (a + b) / 2; break;
        default: break;
        }
        out[i] = static_cast<std::uint8_t>(row[i] - predicted);
    }
}

// Filter byte + filtered bytes for every row, each row's filter chosen by the
// smallest sum of the filtered bytes read as signed values. Paeth is never
// chosen: the program decodes every picture as it starts, and Paeth is by
// far the slowest filter to undo (each pixel's prediction waits on the pixel
// just decoded, through three comparisons). On the archive's pictures it
// saved 0.2 % of their PNG bytes and cost 30 % of their decoding time.
Bytes filteredRows(const Raster& image)
{
    const std::size_t n = static_cast<std::size_t>(image.width) * 4;
    Bytes rgba(n), prior(n, 0), candidate(n), best(n);
    Bytes out;
    out.reserve((n + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.at(x, y);
            std::uint8_t* d = &rgba[static_cast<std::size_t>(x) * 4];
            d[0] = redOf(p);
            d[1] = greenOf(p);
            d[2] = blueOf(p);
            d[3] = alphaOf(p);
        }
        int bestType = 0;
        unsigned long bestCost = ~0UL;
        for (int type = 0; type <= 3; ++type) {  // None, Sub, Up, Average
            filterRow(type, rgba.data(), prior.data(), n, candidate.data());
            unsigned long cost = 0;
            for (std::uint8_t v : candidate)
                cost += v < 128 ? v : 256 - v;
            if (cost < bestCost) {
                bestCost = cost;
                bestType = type;
                best.swap(candidate);
            }
        }
        putU8(out, static_cast<std::uint32_t>(bestType));
        putBytes(out, best);
        prior.swap(rgba);
    }
    return out;
}

Result<Bytes> deflateAll(std::span<const std::uint8_t> in)
{
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return Error{"zlib: deflateInit2 failed"};
    Bytes out(deflateBound(&z, static_cast<uLong>(in.size())));
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    const std::size_t produced = z.total_out;
    deflateEnd(&z);
    if (rc != Z_STREAM_END)
        return Error{"zlib: deflate did not finish (code " + std::to_string(rc) + ")"};
    out.resize(produced);
    return out;
}

}  // namespace

Result<Bytes> encodePng(const Raster& image, const PngOptions& options)
{
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
        return Error{"PNG: image of " + std::to_string(image.width) + " x " + std::to_string(image.height) + " with " +
                     std::to_string(image.pixels.size()) + " pixels cannot be written"};
    if (options.profileName.empty() || options.profileName.size() > 79)
        return Error{"PNG: iCCP profile name must have 1 to 79 characters"};
    if (options.profile.empty())
        return Error{"PNG: no colour profile for the iCCP chunk"};

    Bytes png(kSignature.begin(), kSignature.end());

    Bytes ihdr;
    putU32be(ihdr, static_cast<std::uint32_t>(image.width));
    putU32be(ihdr, static_cast<std::uint32_t>(image.height));
    putU8(ihdr, 8);  // bit depth
    putU8(ihdr, 6);  // colour type: RGBA
    putU8(ihdr, 0);  // compression: deflate
    putU8(ihdr, 0);  // filter method 0
    putU8(ihdr, 0);  // no interlace
    putChunk(png, "IHDR", ihdr);

    Bytes phys;
    putU32be(phys, options.pixelsPerMetre);
    putU32be(phys, options.pixelsPerMetre);
    putU8(phys, 1);  // unit: metre
    putChunk(png, "pHYs", phys);

    Result<Bytes> profile = deflateAll(options.profile);
    if (!profile)
        return profile.error();
    Bytes iccp;
    putText(iccp, options.profileName);
    putU8(iccp, 0);  // name terminator
    putU8(iccp, 0);  // compression method 0
    putBytes(iccp, profile.value());
    putChunk(png, "iCCP", iccp);

    Result<Bytes> idat = deflateAll(filteredRows(image));
    if (!idat)
        return idat.error();
    const Bytes& z = idat.value();
    const std::size_t target = std::max<std::size_t>(options.idatTarget, 1);
    const std::size_t chunks = std::clamp<std::size_t>((z.size() + target - 1) / target, 1, kMaxIdatChunks);
    const std::size_t per = (z.size() + chunks - 1) / chunks;
    for (std::size_t at = 0; at < z.size(); at += per)
        putChunk(png, "IDAT", std::span(z).subspan(at, std::min(per, z.size() - at)));

    putChunk(png, "IEND", {});
    return png;
}

}  // namespace vm::forge
