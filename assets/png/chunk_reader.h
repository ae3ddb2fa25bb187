#pragma once
// Walks the chunks from the signature to IEND: verifies every CRC and the
// chunk order, parses the chunks we act on, and gathers the IDAT data.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/png/failure.h"
#include "assets/png/header.h"

namespace vm::png {

struct IdatChunk {
    std::span<const std::uint8_t> data;
    std::size_t offset = 0;  // of the chunk's length field
};

struct ChunkSummary {
    Header header;
    std::array<std::uint8_t, 256 * 3> palette{};  // PLTE, RGB triples
    int paletteEntries = 0;                       // 0: no PLTE
    std::span<const std::uint8_t> transparency;   // tRNS data
    bool hasTransparency = false;
    std::vector<IdatChunk> imageData;  // consecutive IDAT chunks, in order
    std::size_t end = 0;               // one past the IEND CRC
};

// Reads `data` up to the end of IEND; nothing after IEND is touched.
Check readChunks(std::span<const std::uint8_t> data, ChunkSummary& out, Metadata& meta);

}  // namespace vm::png
