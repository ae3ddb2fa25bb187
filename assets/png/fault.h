#pragma once
// The kinds of PNG failure: one per broken rule, so a caller can tell
// failures apart without parsing messages. Every Error carries one; errors
// that are not about a PNG stream carry Fault::none.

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
    missingPalette,      // colour type 3 without PLTE
    badPalette,          // PLTE length, entry count, or PLTE for grey
    badTransparency,     // tRNS length or colour type
    badAncillary,        // malformed gAMA, pHYs, tIME, tEXt or zTXt
    noImageData,         // no IDAT before IEND
    damagedImageData,    // zlib reports an error
    tooLittleImageData,  // the zlib stream ends before the image does
    tooMuchImageData,    // bytes left over after the last row
    filterType,          // a row filter type above 4
    paletteIndex,        // a pixel names a palette entry PLTE does not have
    outOfMemory,
};

// A short stable name for a fault ("crc", "chunk-order", ...).
const char* faultName(Fault fault);

}  // namespace vm::png
