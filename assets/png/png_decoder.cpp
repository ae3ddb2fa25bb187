// The decoder's pipeline: chunks (chunk_reader) → inflate (image_data) →
// unfilter each row (unfilter) → expand to 0xAARRGGBB (expand) → place the
// row, directly for a plain picture or through the Adam7 passes.

#include "assets/png/png_decoder.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "assets/png/adam7.h"
#include "assets/png/chunk_reader.h"
#include "assets/png/expand.h"
#include "assets/png/image_data.h"
#include "assets/png/unfilter.h"

namespace vm::png {

namespace {

// Deflate never expands more than 1032:1, so the compressed bytes bound the
// inflated size; a stream claiming more is rejected before any allocation.
constexpr std::uint64_t kDeflateMaxRatio = 1032;

// Pixels allocated before the data has shown they exist; beyond this the
// raster grows only as decoded rows arrive, so a small stream declaring
// 65535 × 65535 cannot make us reserve 17 GB up front.
constexpr std::size_t kEagerPixels = std::size_t{1} << 22;

// Inflating many rows per zlib call keeps zlib in its fast loop; about this
// many bytes of filtered rows per call.
constexpr std::size_t kBatchBytes = 64 * 1024;

// Decodes the rows of one pass (or of the whole plain picture) and appends
// their pixels, `width` per row, to `out`.
Check decodePass(ImageDataReader& reader, const ColourModel& model, std::uint32_t width, std::uint32_t rows,
                 int pass, std::vector<std::uint32_t>& out)
{
    const Header& h = model.header;
    const std::size_t rowBytes = h.rowBytes(width);
    const std::size_t stride = rowBytes + 1;
    const std::size_t batchRows = std::clamp<std::size_t>(kBatchBytes / stride, 1, rows);
    const int bpp = h.filterBytes();

    std::vector<std::uint8_t> prior(rowBytes, 0);
    std::vector<std::uint8_t> batch(batchRows * stride);
    const std::uint8_t* above = prior.data();
    for (std::uint32_t y = 0; y < rows;) {
        const auto n = static_cast<std::uint32_t>(std::min<std::size_t>(batchRows, rows - y));
        if (auto failure = reader.read(batch.data(), n * stride))
            return failure;
        const std::size_t first = out.size();
        out.resize(first + std::size_t{n} * width);
        for (std::uint32_t r = 0; r < n; ++r, ++y) {
            std::uint8_t* row = batch.data() + r * stride;
            if (!unfilterRow(row[0], row + 1, above, rowBytes, bpp))
                return fail(Fault::filterType, "unknown filter type " + std::to_string(row[0]) + " on row " +
                                                   std::to_string(y) +
                                                   (pass > 0 ? " of Adam7 pass " + std::to_string(pass) : ""));
            std::uint32_t* pixels = out.data() + first + std::size_t{r} * width;
            const std::uint32_t bad = expandRow(model, row + 1, pixels, width);
            if (bad != width)
                return fail(Fault::paletteIndex,
                            "palette index beyond the " + std::to_string(model.tableSize) + " PLTE entries at pixel " +
                                std::to_string(bad) + " of row " + std::to_string(y) +
                                (pass > 0 ? " of Adam7 pass " + std::to_string(pass) : ""));
            above = row + 1;
        }
        // The next batch overwrites this one: keep its last row as the prior.
        std::memcpy(prior.data(), above, rowBytes);
        above = prior.data();
    }
    return std::nullopt;
}

Check decodePlain(ImageDataReader& reader, const ColourModel& model, Image& image)
{
    const Header& h = model.header;
    image.pixels.reserve(std::min<std::size_t>(std::size_t{h.width} * h.height, kEagerPixels));
    return decodePass(reader, model, h.width, h.height, 0, image.pixels);
}

// Each pass is decoded compactly, then its pixels are spread over the raster.
Check decodeInterlaced(ImageDataReader& reader, const ColourModel& model, Image& image)
{
    const Header& h = model.header;
    std::vector<std::uint32_t> passes;
    passes.reserve(std::min<std::size_t>(std::size_t{h.width} * h.height, kEagerPixels));
    for (int p = 0; p < 7; ++p) {
        const Pass& pass = kAdam7[p];
        const std::uint32_t w = passExtent(h.width, pass.x0, pass.dx);
        const std::uint32_t rows = passExtent(h.height, pass.y0, pass.dy);
        if (w == 0 || rows == 0)
            continue;
        if (auto failure = decodePass(reader, model, w, rows, p + 1, passes))
            return failure;
    }
    image.pixels.resize(std::size_t{h.width} * h.height);
    const std::uint32_t* from = passes.data();
    for (const Pass& pass : kAdam7) {
        const std::uint32_t w = passExtent(h.width, pass.x0, pass.dx);
        const std::uint32_t rows = passExtent(h.height, pass.y0, pass.dy);
        if (w == 0)
            continue;
        for (std::uint32_t r = 0; r < rows; ++r) {
            std::uint32_t* to = image.pixels.data() + std::size_t{pass.y0 + r * pass.dy} * h.width + pass.x0;
            for (std::uint32_t x = 0; x < w; ++x)
                to[std::size_t{x} * pass.dx] = *from++;
        }
    }
    return std::nullopt;
}

Check decodeImage(std::span<const std::uint8_t> data, Decoded& out)
{
    Image& image = out.image;
    ChunkSummary chunks;
    if (auto failure = readChunks(data, chunks, out.metadata))
        return failure;
    const Header& h = chunks.header;

    std::uint64_t compressed = 0;
    for (const IdatChunk& c : chunks.imageData)
        compressed += c.data.size();
    const std::uint64_t needed = inflatedSize(h);
    if (needed > compressed * kDeflateMaxRatio + kDeflateMaxRatio)
        return fail(Fault::tooLittleImageData,
                    std::to_string(compressed) + " bytes of IDAT data cannot inflate to the " + std::to_string(needed) +
                        " bytes a " + std::to_string(h.width) + " x " + std::to_string(h.height) + " image needs" +
                        at("IDAT", chunks.imageData.front().offset));

    const ColourModel model = makeColourModel(chunks);
    ImageDataReader reader(chunks.imageData);
    if (auto failure = reader.start())
        return failure;
    image.width = static_cast<int>(h.width);
    image.height = static_cast<int>(h.height);
    image.hasAlpha = h.hasAlphaChannel() || chunks.hasTransparency;
    if (auto failure = h.interlace ? decodeInterlaced(reader, model, image) : decodePlain(reader, model, image))
        return failure;
    if (auto failure = reader.finish())
        return failure;
    out.consumed = chunks.end;
    return std::nullopt;
}

}  // namespace

const char* faultName(Fault fault)
{
    switch (fault) {
    case Fault::none: return "none";
    case Fault::signature: return "signature";
    case Fault::truncated: return "truncated";
    case Fault::chunkLength: return "chunk-length";
    case Fault::chunkType: return "chunk-type";
    case Fault::crc: return "crc";
    case Fault::firstChunkNotIhdr: return "first-chunk-not-ihdr";
    case Fault::ihdrLength: return "ihdr-length";
    case Fault::dimensions: return "dimensions";
    case Fault::bitDepthColourType: return "bit-depth-colour-type";
    case Fault::compressionMethod: return "compression-method";
    case Fault::filterMethod: return "filter-method";
    case Fault::interlaceMethod: return "interlace-method";
    case Fault::unknownCriticalChunk: return "unknown-critical-chunk";
    case Fault::chunkOrder: return "chunk-order";
    case Fault::missingPalette: return "missing-palette";
    case Fault::badPalette: return "bad-palette";
    case Fault::badTransparency: return "bad-transparency";
    case Fault::badAncillary: return "bad-ancillary";
    case Fault::noImageData: return "no-image-data";
    case Fault::damagedImageData: return "damaged-image-data";
    case Fault::tooLittleImageData: return "too-little-image-data";
    case Fault::tooMuchImageData: return "too-much-image-data";
    case Fault::filterType: return "filter-type";
    case Fault::paletteIndex: return "palette-index";
    case Fault::outOfMemory: return "out-of-memory";
    }
    return "unknown";
}

Result<Decoded> decodeDetailed(std::span<const std::uint8_t> data)
{
    Decoded decoded;
    Check failure;
    try {
        failure = decodeImage(data, decoded);
    } catch (const std::bad_alloc&) {
        failure = fail(Fault::outOfMemory, "out of memory decoding a picture of " + std::to_string(decoded.image.width) +
                                               " x " + std::to_string(decoded.image.height));
    }
    if (failure)
        return std::move(*failure);
    return decoded;
}

Result<Image> decode(std::span<const std::uint8_t> data)
{
    auto decoded = decodeDetailed(data);
    if (!decoded)
        return decoded.error();
    return std::move(decoded.value().image);
}

}  // namespace vm::png
