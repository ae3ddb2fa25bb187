#pragma once
// The kinds of PNG fault: one per broken rule, so a caller can tell them
// apart without parsing messages. Every Error the decoder makes carries one
// in its code; errors that are not about a PNG stream read as Fault::none. A fault in an ancillary chunk
// (and in a PLTE that only suggests colours) drops that chunk and is noted
// in the decoder's Metadata::dropped; it never fails the picture.

#include <array>
#include <cstddef>
#include <cstdint>

#include "assets/error.h"

namespace vm::png {

enum class Fault : std::uint8_t {
    none,
    signature,    // the 8 bytes are not the PNG signature
    truncated,    // the stream ends inside the signature or a chunk
    chunkLength,  // a chunk length over 2^31 - 1
    chunkType,    // a chunk type that is not four ASCII letters
    crc,          // CRC over type and data does not match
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
    last = outOfMemory,  // stays on the last kind: kFaultNames is checked against it
};

// A short stable name for each fault, in the enum's order.
struct FaultName {
    Fault fault;
    const char* name;
};
inline constexpr std::array<FaultName, static_cast<std::size_t>(Fault::last) + 1> kFaultNames{{
    {Fault::none, "none"},
    {Fault::signature, "signature"},
    {Fault::truncated, "truncated"},
    {Fault::chunkLength, "chunk-length"},
    {Fault::chunkType, "chunk-type"},
    {Fault::crc, "crc"},
    {Fault::firstChunkNotIhdr, "first-chunk-not-ihdr"},
    {Fault::ihdrLength, "ihdr-length"},
    {Fault::dimensions, "dimensions"},
    {Fault::bitDepthColourType, "bit-depth-colour-type"},
    {Fault::compressionMethod, "compression-method"},
    {Fault::filterMethod, "filter-method"},
    {Fault::interlaceMethod, "interlace-method"},
    {Fault::unknownCriticalChunk, "unknown-critical-chunk"},
    {Fault::chunkOrder, "chunk-order"},
    {Fault::missingPalette, "missing-palette"},
    {Fault::badPalette, "bad-palette"},
    {Fault::badAncillary, "bad-ancillary"},
    {Fault::noImageData, "no-image-data"},
    {Fault::damagedImageData, "damaged-image-data"},
    {Fault::tooLittleImageData, "too-little-image-data"},
    {Fault::filterType, "filter-type"},
    {Fault::outOfMemory, "out-of-memory"},
}};

// Every kind has its row, at its own place, with a name.
constexpr bool faultNamesComplete()
{
    for (std::size_t i = 0; i < kFaultNames.size(); ++i)
        if (static_cast<std::size_t>(kFaultNames[i].fault) != i || kFaultNames[i].name == nullptr)
            return false;
    return true;
}
static_assert(faultNamesComplete(), "kFaultNames must list every Fault once, in order");

// A short stable name for a fault ("crc", "chunk-order", ...).
constexpr const char* faultName(Fault fault)
{
    const auto i = static_cast<std::size_t>(fault);
    return i < kFaultNames.size() ? kFaultNames[i].name : "unknown";
}

// The Fault an Error carries (Fault::none for errors not about a PNG stream).
constexpr Fault faultOf(const Error& error) { return static_cast<Fault>(error.code); }

}  // namespace vm::png
