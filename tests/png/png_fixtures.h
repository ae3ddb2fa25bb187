#pragma once
// Test fixtures made on the fly: PNG streams written by libpng or assembled
// chunk by chunk with zlib. libpng's decoding, the oracle, is in
// tests/support/libpng_oracle.h.

#include <cstdint>
#include <string>
#include <vector>

namespace vm::png::testing {

using Bytes = std::vector<std::uint8_t>;

// What to hand libpng's writer. Samples are generated deterministically from
// `seed` unless `rows` is given (packed rows, as PNG stores them).
struct Picture {
    std::uint32_t width = 8;
    std::uint32_t height = 8;
    int colourType = 6;
    int bitDepth = 8;
    bool interlaced = false;
    Bytes palette;       // RGB triples
    Bytes transparency;  // tRNS data as stored in the chunk
    std::uint32_t seed = 1;
    std::vector<Bytes> rows;  // optional explicit rows
    int compressionLevel = 6;
};

// Fills picture.rows with varied samples (every palette index valid; some
// pixels equal to the colour key, when there is one).
void generateRows(Picture& picture);

// Encodes with libpng (adaptive filters unless `filters` is given as a mask).
Bytes encodeWithLibpng(Picture picture, int filters = -1);

// Chunk-level assembly for crafted streams.
Bytes signature();
Bytes chunk(const std::string& type, const Bytes& data);  // length, type, data, CRC
Bytes ihdrData(std::uint32_t w, std::uint32_t h, int depth, int colourType, int interlace = 0, int compression = 0,
               int filter = 0);  // the 13 data bytes
Bytes ihdr(std::uint32_t w, std::uint32_t h, int depth, int colourType, int interlace = 0, int compression = 0,
           int filter = 0);
Bytes zlibCompress(const Bytes& raw, int level = 6);
Bytes be32(std::uint32_t v);

// Concatenation, for assembling streams from the pieces above.
inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A stream split into chunks (for replacing, removing and patching chunks).
struct Chunk {
    std::string type;
    Bytes data;
};
std::vector<Chunk> splitChunks(const Bytes& png);
Bytes joinChunks(const std::vector<Chunk>& chunks);

}  // namespace vm::png::testing
