// The decoder's pipeline: chunks (chunk_reader) → inflate (whole_stream at
// once where it can, else image_data streaming) →
// unfilter each row (unfilter) → expand to 0xAARRGGBB (expand) → place the
// row, directly for a plain picture or through the Adam7 passes. Plain 8-bit
// RGBA inflated at once goes straight into the raster and becomes pixels
// where it lies.

#include "assets/png/png_decoder.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "assets/fresh_pages.h"
#include "assets/png/adam7.h"
#include "assets/png/chunk_reader.h"
#include "assets/png/expand.h"
#include "assets/png/image_data.h"
#include "assets/png/unfilter.h"
#include "assets/png/whole_stream.h"

namespace vm::png {

namespace {

// Deflate never expands more than 1032:1, so the compressed bytes bound the
// inflated size; a stream claiming more is rejected before any allocation.
constexpr std::uint64_t kDeflateMaxRatio = 1032;

// Pixels allocated before the data has shown they exist; beyond this the
// raster grows only as decoded rows arrive, so a small stream declaring
// 65535 × 65535 cannot make us reserve 17 GB up front.
constexpr std::size_t kEagerPixels = std::size_t{1} << 22;

constexpr std::uint8_t kAverage = 3;
constexpr std::uint8_t kPaeth = 4;

// Bytes of filtered rows inflated per zlib call when streaming.
constexpr std::size_t kBatchBytes = 64 * 1024;

// Where the filtered rows come from. Streamed: zlib inflates a batch of
// rows at a time into one reused buffer. Whole: the rows already lie
// inflated back to back in one buffer and are unfiltered where they lie.
class StreamedRows {
public:
    explicit StreamedRows(ImageDataReader& reader) : reader_(reader) {}
    // Inflating many rows per zlib call keeps zlib in its fast loop.
    static std::size_t batchRows(std::size_t stride, std::uint32_t rows)
    {
        return std::clamp<std::size_t>(kBatchBytes / stride, 1, rows);
    }
    static constexpr bool kRowsStay = false;  // the next batch overwrites this one
    Check take(std::size_t bytes, std::uint8_t*& rows)
    {
        if (batch_.size() < bytes)
            batch_.resize(bytes);
        rows = batch_.data();
        return reader_.read(rows, bytes);
    }

private:
    ImageDataReader& reader_;
    std::vector<std::uint8_t> batch_;
};

class WholeRows {
public:
    explicit WholeRows(std::uint8_t* data) : next_(data) {}
    // The rows are all there; batches only keep the raster growing a little
    // at a time, so that its zero-filling stays in cache until the rows are
    // written over it. A multiple of eight keeps runs of rows together.
    static std::size_t batchRows(std::size_t stride, std::uint32_t rows)
    {
        return std::min<std::size_t>(std::max<std::size_t>(kBatchBytes / stride / 8 * 8, 8), rows);
    }
    static constexpr bool kRowsStay = true;
    Check take(std::size_t bytes, std::uint8_t*& rows)
    {
        rows = next_;
        next_ += bytes;
        return std::nullopt;
    }

private:
    std::uint8_t* next_;
};

// How many of the first `most` rows from `row` on, `stride` bytes apart,
// have the Average filter.
std::size_t averageRun(const std::uint8_t* row, std::size_t stride, std::size_t most)
{
    std::size_t k = 0;
    while (k < most && row[k * stride] == kAverage)
        ++k;
    return k;
}

// Unfilters the next rows in place, `row` pointing at a filter byte and
// `most` rows lying there `stride` bytes apart, `above` the unfiltered row
// before them. Returns how many it undid: with 4-byte pixels a run of eight
// (where the CPU has AVX2) or four Average rows (the commonest filter in
// photographs) or a pair of Average or Paeth rows (the slow ones) goes
// together, anything else one row at a time. Returns 0, with nothing
// undone, for an unknown filter type.
std::size_t unfilterNext(std::uint8_t* row, std::size_t stride, const std::uint8_t* above, std::size_t rowBytes,
                         int bpp, std::size_t most)
{
    if (bpp == 4) {
        static const AverageRun widest = cpu::best(averageRunPaths());
        const std::size_t run = averageRun(row, stride, std::min(most, widest.rows));
        if (run == widest.rows) {
            widest.undo(row + 1, stride, above, rowBytes);
            return run;
        }
        if (run >= 4) {
            unfilterAverageQuad4(row + 1, stride, above, rowBytes);
            return 4;
        }
        if (most >= 2 && row[stride] == row[0] && (row[0] == kAverage || row[0] == kPaeth)) {
            unfilterPair4(row[0], row + 1, row + stride + 1, above, rowBytes);
            return 2;
        }
    }
    return unfilterRow(row[0], row + 1, above, rowBytes, bpp) ? 1 : 0;
}

Error unknownFilter(std::uint8_t filter, std::uint32_t y, int pass)
{
    return fail(Fault::filterType, "unknown filter type " + std::to_string(filter) + " on row " + std::to_string(y) +
                                       (pass > 0 ? " of Adam7 pass " + std::to_string(pass) : ""));
}

// Decodes the rows of one pass (or of the whole plain picture) and appends
// their pixels, `width` per row, to `out`.
template <class Rows>
Check decodePass(Rows& source, const ColourModel& model, std::uint32_t width, std::uint32_t rows, int pass, Pixels& out)
{
    const Header& h = model.header;
    const std::size_t rowBytes = h.rowBytes(width);
    const std::size_t stride = rowBytes + 1;
    const std::size_t batchRows = source.batchRows(stride, rows);
    const int bpp = h.filterBytes();

    std::vector<std::uint8_t> prior(rowBytes, 0);
    const std::uint8_t* above = prior.data();
    for (std::uint32_t y = 0; y < rows;) {
        const auto n = static_cast<std::uint32_t>(std::min<std::size_t>(batchRows, rows - y));
        std::uint8_t* batch = nullptr;
        if (auto failure = source.take(n * stride, batch))
            return failure;
        const std::size_t first = out.size();
        out.resize(first + std::size_t{n} * width);
        for (std::uint32_t r = 0; r < n;) {
            std::uint8_t* row = batch + r * stride;
            const auto undone = static_cast<std::uint32_t>(unfilterNext(row, stride, above, rowBytes, bpp, n - r));
            if (undone == 0)
                return unknownFilter(row[0], y, pass);
            std::uint32_t* pixels = out.data() + first + std::size_t{r} * width;
            for (std::uint32_t k = 0; k < undone; ++k)
                expandRow(model, row + k * stride + 1, pixels + std::size_t{k} * width, width);
            above = row + (undone - 1) * stride + 1;
            r += undone;
            y += undone;
        }
        // The next batch may overwrite this one: keep its last row as the prior.
        if constexpr (!Rows::kRowsStay) {
            std::memcpy(prior.data(), above, rowBytes);
            above = prior.data();
        }
    }
    return std::nullopt;
}

template <class Rows>
Check decodePlain(Rows& source, const ColourModel& model, Image& image)
{
    const Header& h = model.header;
    image.pixels.reserve(std::min<std::size_t>(std::size_t{h.width} * h.height, kEagerPixels));
    return decodePass(source, model, h.width, h.height, 0, image.pixels);
}

// Each pass is decoded compactly, then its pixels are spread over the raster.
template <class Rows>
Check decodeInterlaced(Rows& source, const ColourModel& model, Image& image)
{
    const Header& h = model.header;
    Pixels passes;
    passes.reserve(std::min<std::size_t>(std::size_t{h.width} * h.height, kEagerPixels));
    for (int p = 0; p < 7; ++p) {
        const Pass& pass = kAdam7[p];
        const std::uint32_t w = passExtent(h.width, pass.x0, pass.dx);
        const std::uint32_t rows = passExtent(h.height, pass.y0, pass.dy);
        if (w == 0 || rows == 0)
            continue;
        if (auto failure = decodePass(source, model, w, rows, p + 1, passes))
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

template <class Rows>
Check decodeRows(Rows& source, const ColourModel& model, Image& image)
{
    return model.header.interlace ? decodeInterlaced(source, model, image) : decodePlain(source, model, image);
}

// 8-bit RGBA rows, inflated into the bytes of `pixels` itself: row y's
// filtered bytes begin y + 1 bytes after its pixels' place (one filter byte
// for each row down to it), so turning a row into pixels moves it down over
// itself and over rows already done, a little at a time and never past a
// byte not yet read, and ends before the next row's filter byte. A row is
// turned into pixels only once the rows below it that read it as their row
// above are unfiltered.
Check unpackRgba8InPlace(std::uint8_t* data, std::uint32_t width, std::uint32_t height, std::uint32_t* pixels)
{
    const std::size_t rowBytes = std::size_t{width} * 4;
    const std::size_t stride = rowBytes + 1;
    const std::vector<std::uint8_t> none(rowBytes, 0);  // above the first row
    const std::uint8_t* above = none.data();
    std::uint32_t packed = 0;  // rows before this one are pixels
    const auto packUpTo = [&](std::uint32_t end) {
        for (; packed < end; ++packed)
            packRgba8(data + packed * stride + 1, pixels + std::size_t{packed} * width, width);
    };
    for (std::uint32_t y = 0; y < height;) {
        std::uint8_t* row = data + y * stride;
        const auto undone = static_cast<std::uint32_t>(unfilterNext(row, stride, above, rowBytes, 4, height - y));
        if (undone == 0)
            return unknownFilter(row[0], y, 0);
        y += undone;
        packUpTo(y - 1);  // all but the last row undone, the next rows' row above
        above = data + (y - 1) * stride + 1;
    }
    packUpTo(height);
    return std::nullopt;
}

// Plain 8-bit RGBA is unfiltered where it was inflated.
bool decodesInPlace(const Header& h) { return h.colourType == rgba && h.bitDepth == 8 && !h.interlace; }

// The words of the raster the in-place path makes: 4 × pixels bytes and a
// byte a row for the filter bytes.
std::size_t inPlaceWords(const Header& h) { return std::size_t{h.width} * h.height + (h.height + 3) / 4; }

// The whole-stream path for 8-bit RGBA without interlacing: the raster is
// made large enough to hold the inflated rows, filter bytes and all, and
// they are unfiltered and turned into pixels where they lie, so that no
// second buffer of the picture's size is ever touched.
bool decodeWholeInPlace(const ChunkSummary& chunks, std::uint64_t needed, Image& image, Check& failure)
{
    const Header& h = chunks.header;
    const std::size_t pixels = std::size_t{h.width} * h.height;
    const std::size_t words = inPlaceWords(h);
    Pixels& raster = image.pixels;
    try {
        raster.reserve(words);
    } catch (const std::bad_alloc&) {
        return false;
    }
    assets::populateFreshPages(raster.data(), raster.capacity() * sizeof(std::uint32_t));
    raster.resize(words);
    auto* data = reinterpret_cast<std::uint8_t*>(raster.data());
    if (!inflateWhole(chunks.imageData, data, needed)) {
        raster.clear();  // the streaming path appends its rows from empty
        return false;
    }
    failure = unpackRgba8InPlace(data, h.width, h.height, raster.data());
    raster.resize(pixels);  // shrinking keeps the allocation, a word more for every four rows
    return true;
}

// The whole-stream path: when the picture is small enough to hold its
// inflated rows at once and the stream is clean, inflate it in one call and
// unfilter the rows where they lie. Returns false to have the caller stream
// the data instead, from the start, so that every fault in the data is
// reported as streaming reports it.
bool decodeWhole(const ChunkSummary& chunks, const ColourModel& model, std::uint64_t needed, Image& image,
                 Check& failure)
{
    const Header& h = model.header;
    if (std::size_t{h.width} * h.height > kEagerPixels)
        return false;
    if (decodesInPlace(h))
        return decodeWholeInPlace(chunks, needed, image, failure);
    std::unique_ptr<std::uint8_t[]> raw;
    try {
        raw.reset(new std::uint8_t[needed]);  // not zero-filled: inflating fills every byte
    } catch (const std::bad_alloc&) {
        return false;
    }
    assets::populateFreshPages(raw.get(), needed);
    if (!inflateWhole(chunks.imageData, raw.get(), needed))
        return false;
    // Every row is there: the raster will be written whole.
    if (!h.interlace) {
        image.pixels.reserve(std::size_t{h.width} * h.height);
        assets::populateFreshPages(image.pixels.data(), image.pixels.capacity() * sizeof(std::uint32_t));
    }
    WholeRows source(raw.get());
    failure = decodeRows(source, model, image);
    return true;
}

Check decodeImage(std::span<const std::uint8_t> data, Inflation inflation, Decoded& out)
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
    image.width = static_cast<int>(h.width);
    image.height = static_cast<int>(h.height);
    image.hasAlpha = h.hasAlphaChannel() || chunks.hasTransparency;

    Check failure;
    if (inflation == Inflation::automatic && decodeWhole(chunks, model, needed, image, failure)) {
        if (!failure)
            out.consumed = chunks.end;
        return failure;
    }

    ImageDataReader reader(chunks.imageData);
    if (auto failure = reader.start())
        return failure;
    StreamedRows source(reader);
    if (auto failure = decodeRows(source, model, image))
        return failure;
    if (auto failure = reader.finish())
        return failure;
    out.consumed = chunks.end;
    return std::nullopt;
}

}  // namespace

Result<Decoded> decodeDetailed(std::span<const std::uint8_t> data)
{
    return decodeDetailed(data, Inflation::automatic);
}

Result<Decoded> decodeDetailed(std::span<const std::uint8_t> data, Inflation inflation)
{
    Decoded decoded;
    Check failure;
    try {
        failure = decodeImage(data, inflation, decoded);
    } catch (const std::bad_alloc&) {
        failure =
            fail(Fault::outOfMemory, "out of memory decoding a picture of " + std::to_string(decoded.image.width) +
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

std::size_t pixelBufferBytes(std::span<const std::uint8_t> data)
{
    static constexpr std::uint8_t kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    constexpr std::size_t kHeaderEnd = sizeof kStart + 13;
    Header h;
    if (data.size() < kHeaderEnd || std::memcmp(data.data(), kStart, sizeof kStart) != 0 ||
        parseHeader(data.subspan(sizeof kStart, 13), 8, h) || h.interlace ||
        std::size_t{h.width} * h.height > kEagerPixels)
        return 0;
    return 4 * (decodesInPlace(h) ? inPlaceWords(h) : std::size_t{h.width} * h.height);
}

}  // namespace vm::png
