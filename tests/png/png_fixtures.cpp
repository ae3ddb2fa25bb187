/*
 * Builds PNG byte streams for tests along two routes. encodeWithLibpng runs a Picture through
 * libpng's writer, calling generateRows first when the Picture has no rows. The chunk helpers
 * assemble a stream by hand and check no field, so a header can hold values outside the standard.
 * splitChunks and joinChunks take a finished stream apart and put it together again, so a test can
 * edit the chunks in between. The pixel noise is seeded from the Picture, so equal Pictures get
 * equal rows.
 */
#include "tests/png/png_fixtures.h"

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace vm::png::testing {

namespace {

// A small deterministic generator (xorshift) so fixtures are reproducible.
struct Noise {
    // Must not start at zero: the shifts and XORs map zero to itself, and every draw would then be
    // zero.
    std::uint32_t state;
    std::uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

// Samples stored per pixel; a palette pixel is a single index. Type 6 and any undefined type fall
// to the default of 4.
int channelsOf(int colourType)
{
    switch (colourType) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    default: return 4;
    }
}

void writeToVector(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

// libpng requires that its error callback not return. An exception raised during writing lands in
// encodeWithLibpng's catch block.
[[noreturn]] void throwError(png_structp, png_const_charp message) { throw std::runtime_error(message); }
void ignoreWarning(png_structp, png_const_charp) {}

}  // namespace

void generateRows(Picture& p)
{
    // The product wraps modulo 2^32, and the added constant gives seed 0 a non-zero state.
    Noise noise{p.seed * 2654435761u + 12345u};
    const int bits = channelsOf(p.colourType) * p.bitDepth;
    // Rounded up to whole bytes: 5 pixels of 1 bit are 5 bits, and (5 + 7) / 8 gives 1 byte.
    const std::size_t rowBytes = (std::size_t{p.width} * bits + 7) / 8;
    const std::uint32_t entries = static_cast<std::uint32_t>(p.palette.size() / 3);
    p.rows.assign(p.height, Bytes(rowBytes, 0));
    for (std::uint32_t y = 0; y < p.height; ++y) {
        Bytes& row = p.rows[y];
        if (p.colourType == 3 || (p.colourType == 0 && p.bitDepth < 8)) {
            // Keeps palette indices inside the palette. As the divisor below it must not be zero,
            // so colour type 3 needs at least one palette entry.
            const std::uint32_t limit = p.colourType == 3 ? entries : (1u << p.bitDepth);
            for (std::uint32_t x = 0; x < p.width; ++x) {
                std::uint32_t v = noise.next() % limit;
                // A grey key is a big-endian 16-bit sample, and below 8 bits its value fits in the
                // low byte, transparency[1].
                if (!p.transparency.empty() && (x + y) % 3 == 0)  // use the tRNS entries or the key
                    v = p.colourType == 3 ? x % p.transparency.size() : p.transparency[1];
                // The leftmost pixel takes the highest bits. At depth 2, x = 5 falls in byte 1
                // with shift 8 - 2 * (1 + 1) = 4. The OR relies on the row having been zeroed.
                const int shift = 8 - p.bitDepth * (1 + static_cast<int>(x % (8 / p.bitDepth)));
                row[x * p.bitDepth / 8] |= static_cast<std::uint8_t>(v << shift);
            }
            continue;
        }
        // Smooth gradients with noise, so every filter type gets used.
        for (std::size_t i = 0; i < rowBytes; ++i)
            row[i] = static_cast<std::uint8_t>((i * 7 + y * 13) + (noise.next() % 9));
        // Plant the colour key now and then so tRNS has pixels to act on.
        if (!p.transparency.empty() && (p.colourType == 0 || p.colourType == 2)) {
            const std::size_t pixelBytes = static_cast<std::size_t>(bits / 8);
            for (std::uint32_t x = y % 3; x < p.width; x += 3) {
                // The key holds two bytes per channel, high byte first, which is also how 16-bit
                // pixels are stored, so it is copied whole. An 8-bit pixel takes just the low byte
                // of each pair.
                if (p.bitDepth == 16)
                    std::memcpy(row.data() + x * pixelBytes, p.transparency.data(), pixelBytes);
                else
                    for (std::size_t c = 0; c < pixelBytes; ++c)
                        row[x * pixelBytes + c] = p.transparency[2 * c + 1];
            }
        }
    }
}

// Takes the Picture by value, because generateRows may fill in its rows; the caller's copy stays
// as it was. A negative filters value leaves the filter choice to libpng.
Bytes encodeWithLibpng(Picture p, int filters)
{
    if (p.rows.empty())
        generateRows(p);
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, throwError, ignoreWarning);
    png_infop info = png_create_info_struct(png);
    try {
        png_set_write_fn(png, &out, writeToVector, flushNothing);
        png_set_compression_level(png, p.compressionLevel);
        if (filters >= 0)
            png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
        png_set_IHDR(png, info, p.width, p.height, p.bitDepth, p.colourType,
                     p.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                     PNG_FILTER_TYPE_BASE);
        if (!p.palette.empty()) {
            std::vector<png_color> colours(p.palette.size() / 3);
            for (std::size_t i = 0; i < colours.size(); ++i)
                colours[i] = {p.palette[3 * i], p.palette[3 * i + 1], p.palette[3 * i + 2]};
            png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
        }
        if (!p.transparency.empty()) {
            if (p.colourType == 3) {
                png_set_tRNS(png, info, p.transparency.data(), static_cast<int>(p.transparency.size()), nullptr);
            } else {
                png_color_16 key{};
                // Reads the i-th big-endian sample: bytes 1 and 2 give 0x0102, or 258.
                const auto at = [&](int i) {
                    return static_cast<png_uint_16>((p.transparency[2 * i] << 8) | p.transparency[2 * i + 1]);
                };
                if (p.colourType == 0) {
                    key.gray = at(0);
                } else {
                    key.red = at(0);
                    key.green = at(1);
                    key.blue = at(2);
                }
                png_set_tRNS(png, info, nullptr, 0, &key);
            }
        }
        png_write_info(png, info);
        // For Adam7 libpng wants the full set of rows once per pass and picks out each pass's
        // pixels itself, so the loop below hands over the same rows repeatedly.
        const int passes = p.interlaced ? png_set_interlace_handling(png) : 1;
        for (int pass = 0; pass < passes; ++pass)
            for (Bytes& row : p.rows)
                png_write_row(png, row.data());
        png_write_end(png, nullptr);
    } catch (...) {
        png_destroy_write_struct(&png, &info);
        throw;
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes signature() { return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}; }

Bytes be32(std::uint32_t v)
{
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

Bytes chunk(const std::string& type, const Bytes& data)
{
    Bytes out = be32(static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers type and data but not the length field, hence the offset of 4. The size
    // assumes a type of exactly four characters.
    const auto crc = crc32(crc32(0, nullptr, 0), out.data() + 4, static_cast<uInt>(data.size() + 4));
    const Bytes tail = be32(static_cast<std::uint32_t>(crc));
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

Bytes ihdr(std::uint32_t w, std::uint32_t h, int depth, int colourType, int interlace, int compression, int filter)
{
    return chunk("IHDR", ihdrData(w, h, depth, colourType, interlace, compression, filter));
}

// The stream order is compression, filter, interlace, unlike the parameter order. Each of the last
// five values is cut to its low byte without a range check.
Bytes ihdrData(std::uint32_t w, std::uint32_t h, int depth, int colourType, int interlace, int compression, int filter)
{
    Bytes data = be32(w);
    const Bytes hb = be32(h);
    data.insert(data.end(), hb.begin(), hb.end());
    data.push_back(static_cast<std::uint8_t>(depth));
    data.push_back(static_cast<std::uint8_t>(colourType));
    data.push_back(static_cast<std::uint8_t>(compression));
    data.push_back(static_cast<std::uint8_t>(filter));
    data.push_back(static_cast<std::uint8_t>(interlace));
    return data;
}

Bytes zlibCompress(const Bytes& raw, int level)
{
    // compress2 needs room for the worst case up front, then sets size to the bytes really
    // written, to which the buffer is trimmed.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), level) != Z_OK)
        throw std::runtime_error("compress2 failed");
    out.resize(size);
    return out;
}

// Skips the 8 signature bytes without looking at them, and drops each chunk's CRC unchecked.
std::vector<Chunk> splitChunks(const Bytes& png)
{
    std::vector<Chunk> chunks;
    std::size_t offset = 8;
    while (offset + 12 <= png.size()) {
        const std::uint32_t length = (std::uint32_t{png[offset]} << 24) | (std::uint32_t{png[offset + 1]} << 16) |
                                     (std::uint32_t{png[offset + 2]} << 8) | png[offset + 3];
        // The loop condition keeps this subtraction from wrapping, whereas adding a huge length to
        // the offset could overflow a 32-bit size_t. With 30 bytes and offset 8, a length of 10
        // fits and 11 stops.
        if (png.size() - offset - 12 < length)
            break;  // a damaged length: keep the chunks before it
        Chunk c;
        c.type.assign(reinterpret_cast<const char*>(png.data() + offset + 4), 4);
        c.data.assign(png.begin() + static_cast<std::ptrdiff_t>(offset + 8),
                      png.begin() + static_cast<std::ptrdiff_t>(offset + 8 + length));
        chunks.push_back(std::move(c));
        offset += 12 + length;
    }
    return chunks;
}

// Lengths and CRCs are computed afresh from the data, so an edited chunk comes out consistent and
// a CRC that was wrong before splitting is not preserved.
Bytes joinChunks(const std::vector<Chunk>& chunks)
{
    Bytes out = signature();
    for (const Chunk& c : chunks) {
        const Bytes bytes = chunk(c.type, c.data);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

}  // namespace vm::png::testing
