#pragma once
// The kinds of PNG fault: one per broken rule, so a caller can tell them
// apart without parsing messages. Every Error carries one; errors that are
// not about a PNG stream carry Fault::none. A fault in an ancillary chunk
// (and in a PLTE that only suggests colours) drops that chunk and is noted
// in the decoder's Metadata::dropped; it never fails the picture.

#include <cstdint>

namespace vm::png {

enum class Fault : std::uint8_t {
    none,
    signature,           // the 8 bytes are not the PNG signature
    truncated,           // the stream ends inside the signature or a chunk
    chunkLength,         // a chunk length over 2^31 - 1
    chunkType,           // a chunk type that is not four ASCII letters
    crc,                 // CRC over type and data does not match
    firstChunkNotIhdr,
    ihdrLength,          // IHDR data is not 13 bytes
    dimensions,          // width or height outside 1..65535
    bitDepthColourType,  // a combination PNG does not define
    compressionMethod,
    filterMethod,
    interlaceMethod,
    unknownCriticalChunk,
    chunkOrder,          // a chunk repeated or out of its place
    missingPalette,      // colour type 3 without PLTE before its image data
    badPalette,          // PLTE not 1 to 256 whole entries (or for grey)
    badAncillary,        // malformed tRNS, gAMA, pHYs, tIME, tEXt or zTXt
    noImageData,         // no IDAT before IEND
    damagedImageData,    // zlib reports an error
    tooLittleImageData,  // the zlib stream ends before the image does
    filterType,          // a row filter type above 4
    outOfMemory,
};

// A short stable name for a fault ("crc", "chunk-order", ...).
const char* faultName(Fault fault);

}  // namespace vm::png
