/*
 * Validates a PNG stream chunk by chunk and sorts what it finds into ChunkSummary and Metadata.
 * readChunks checks the signature, then each chunk's type, length, bounds and CRC before its
 * content is used; IHDR must come first because later decisions depend on the header. takeChunk
 * then dispatches by type, with Seen carrying the order state from one chunk to the next. A
 * returned Error stops the reading, while drop records a fault and lets it continue. Image data
 * and tRNS are kept as views into the input, which must outlive the summary.
 */
#include "assets/png/chunk_reader.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "assets/png/ancillary.h"
#include "assets/png/byte_order.h"
#include "assets/png/crc32.h"

namespace vm::png {

std::string at(const char* type, std::size_t offset)
{
    // Starts with a space so that it can be appended to a message: " in chunk gAMA at offset 33".
    return std::string(" in chunk ") + type + " at offset " + std::to_string(offset);
}

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Notes why a chunk is ignored; the picture goes on without it.
Check drop(Metadata& meta, Error why)
{
    meta.dropped.push_back(std::move(why));
    return std::nullopt;
}

// Plain ASCII ranges, so the answer does not depend on the locale as isalpha's would.
bool isLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Which chunks came before the current one, for the order rules.
struct Seen {
    // palette, transparency, gamma, physical and time are set only once a chunk was accepted:
    // after a dropped one, a later chunk of that type is not a duplicate. afterImageData is set by
    // the first chunk of another type following an IDAT, and never cleared.
    bool palette = false, imageData = false, afterImageData = false;
    bool transparency = false, gamma = false, physical = false, time = false;
};

Error misplaced(const char* type, std::size_t offset, const char* why)
{
    return fail(Fault::chunkOrder, std::string(type) + " " + why + at(type, offset));
}

// PLTE is critical for a palette image, where a palette that cannot be read
// fails the picture; for other colour types it is only a suggestion, and a
// faulty one is dropped as an ancillary chunk would be. Both as libpng does.
Check takePalette(std::span<const std::uint8_t> data, std::size_t offset, Seen& seen, ChunkSummary& out, Metadata& meta)
{
    const Header& h = out.header;
    // A second PLTE fails the picture whatever its colour type, so this test comes before the ones
    // that merely drop.
    if (seen.palette)
        return misplaced("PLTE", offset, "appears twice");
    // Only non-palette images get here: a palette image's first IDAT already required a PLTE, so a
    // later one is caught above as a duplicate.
    if (seen.imageData)
        return drop(meta, misplaced("PLTE", offset, "comes after IDAT"));
    if (h.colourType == grey || h.colourType == greyAlpha)
        return drop(meta, fail(Fault::badPalette, "PLTE is not allowed for a grey image" + at("PLTE", offset)));
    const std::size_t entries = data.size() / 3;
    if (data.size() % 3 != 0 || entries == 0 || entries > 256) {
        Error error = fail(Fault::badPalette, "PLTE of " + std::to_string(data.size()) +
                                                  " bytes is not 1 to 256 RGB entries" + at("PLTE", offset));
        if (h.colourType == palette)
            return error;
        return drop(meta, std::move(error));
    }
    // Entries beyond what the bit depth can index are never used.
    const std::size_t usable = h.colourType == palette ? std::min(entries, std::size_t{1} << h.bitDepth) : entries;
    // At most 256 entries were let through, so the copy never exceeds the 768 bytes of
    // out.palette. A 2-bit palette image with 16 entries keeps the first 4.
    std::copy_n(data.begin(), usable * 3, out.palette.begin());
    // The trimmed count is also the limit for tRNS: in that 2-bit example, 4 alphas at most.
    out.paletteEntries = static_cast<int>(usable);
    seen.palette = true;
    return std::nullopt;
}

// The reason a tRNS chunk cannot be used, or nothing when it can.
Check transparencyFault(std::span<const std::uint8_t> data, std::size_t offset, const Seen& seen,
                        const ChunkSummary& out)
{
    // Changes nothing itself; takeAncillary stores the data only when no fault comes back.
    const Header& h = out.header;
    if (seen.transparency)
        return misplaced("tRNS", offset, "appears twice");
    if (seen.imageData)
        return misplaced("tRNS", offset, "comes after IDAT");
    // A grey or RGB image names one transparent colour in 16-bit samples: one sample makes 2
    // bytes, three make 6.
    std::size_t expected = 0;
    switch (h.colourType) {
    case grey: expected = 2; break;
    case rgb: expected = 6; break;
    case palette:
        // The number of palette entries must be known before the alphas can be counted against it.
        if (!seen.palette)
            return misplaced("tRNS", offset, "comes before PLTE");
        // Fewer alphas than entries are accepted, but not none.
        if (data.empty() || data.size() > static_cast<std::size_t>(out.paletteEntries))
            return fail(Fault::badAncillary, "tRNS holds " + std::to_string(data.size()) + " alphas for " +
                                                 std::to_string(out.paletteEntries) + " palette entries" +
                                                 at("tRNS", offset));
        return std::nullopt;
    default:
        return fail(Fault::badAncillary,
                    "tRNS is not allowed with colour type " + std::to_string(h.colourType) + at("tRNS", offset));
    }
    if (data.size() != expected)
        return fail(Fault::badAncillary, "tRNS holds " + std::to_string(data.size()) + " bytes instead of " +
                                             std::to_string(expected) + at("tRNS", offset));
    return std::nullopt;
}

// The ancillary chunks we read. A fault inside one never fails the picture:
// the chunk is dropped and the reason kept in Metadata::dropped.
Check takeAncillary(const char* type, std::span<const std::uint8_t> data, std::size_t offset, Seen& seen,
                    ChunkSummary& out, Metadata& meta)
{
    // Compares exactly four bytes, the length of a chunk type. Faults returned from here on reach
    // takeChunk, which turns them into notes.
    const auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
    if (is("tRNS")) {
        if (auto fault = transparencyFault(data, offset, seen, out))
            return fault;
        out.transparency = data;
        out.hasTransparency = true;
        seen.transparency = true;
        return std::nullopt;
    }
    if (is("gAMA")) {
        if (seen.gamma)
            return misplaced("gAMA", offset, "appears twice");
        // A PLTE that was dropped does not count here, as it left seen.palette unset.
        if (seen.palette || seen.imageData)
            return misplaced("gAMA", offset, "comes after PLTE or IDAT");
        auto fault = parseGamma(data, offset, meta);
        // Set only on success, so a damaged gAMA does not make a later good one a duplicate. pHYs
        // and tIME below work the same way.
        seen.gamma = !fault;
        return fault;
    }
    if (is("pHYs")) {
        if (seen.physical)
            return misplaced("pHYs", offset, "appears twice");
        if (seen.imageData)
            return misplaced("pHYs", offset, "comes after IDAT");
        auto fault = parsePhysical(data, offset, meta);
        seen.physical = !fault;
        return fault;
    }
    if (is("tIME")) {
        if (seen.time)
            return misplaced("tIME", offset, "appears twice");
        auto fault = parseTime(data, offset, meta);
        seen.time = !fault;
        return fault;
    }
    // Text chunks have no order or repetition rule here: several may occur, before or after the
    // image data.
    if (is("tEXt"))
        return parseText(data, offset, meta);
    if (is("zTXt"))
        return parseCompressedText(data, offset, meta);
    if (is("cHRM"))
        return std::nullopt;  // chromaticities: skipped, there is no colour management
    // Any other ancillary chunk is noted by place and size, without copying its bytes. The data
    // starts after the 4-byte length and 4-byte type: at 41 for a chunk at offset 33.
    HeldChunk held;
    std::copy_n(type, 4, held.type.begin());
    held.dataOffset = offset + 8;
    held.length = data.size();
    meta.held.push_back(held);
    return std::nullopt;
}

// Acts on one chunk after IHDR. `done` is set by IEND.
Check takeChunk(const char* type, std::span<const std::uint8_t> data, std::size_t offset, Seen& seen, ChunkSummary& out,
                Metadata& meta, bool& done)
{
    const auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
    // Must run before the IDAT branch, which relies on it. In the sequence IDAT, IDAT, tEXt, IDAT
    // the text chunk sets the flag, so the last IDAT is dropped.
    if (seen.imageData && !is("IDAT"))
        seen.afterImageData = true;

    if (is("IDAT")) {
        // A later run of IDAT chunks is not part of the image data: if the
        // first run holds too little, the picture ends prematurely.
        if (seen.afterImageData)
            return drop(meta, misplaced("IDAT", offset, "is separated from the earlier IDAT chunks"));
        if (out.header.colourType == palette && !seen.palette)
            return fail(Fault::missingPalette, "palette image has no PLTE before its image data" + at("IDAT", offset));
        seen.imageData = true;
        // The chunk's offset is kept beside its data. An empty IDAT is recorded like any other and
        // counts as image data seen.
        out.imageData.push_back({data, offset});
        return std::nullopt;
    }
    if (is("IEND")) {
        // Reached only when no IDAT came either, since the first one makes the same test; a
        // palette image lacking both is reported as missing its palette.
        if (out.header.colourType == palette && !seen.palette)
            return fail(Fault::missingPalette, "palette image has no PLTE" + at("IEND", offset));
        if (!seen.imageData)
            return fail(Fault::noImageData, "no IDAT chunk before IEND" + at("IEND", offset));
        if (!data.empty())  // the end all the same
            drop(meta, fail(Fault::chunkLength,
                            "IEND carries " + std::to_string(data.size()) + " bytes" + at("IEND", offset)));
        done = true;
        return std::nullopt;
    }
    if (is("IHDR"))
        return misplaced("IHDR", offset, "appears twice");
    if (is("PLTE"))
        return takePalette(data, offset, seen, out, meta);
    // An upper-case first letter marks a chunk as critical in PNG, so a picture with an unknown
    // one cannot be decoded reliably. Lower-case types go on to takeAncillary.
    if (type[0] >= 'A' && type[0] <= 'Z')
        return fail(Fault::unknownCriticalChunk, std::string("unknown critical chunk ") + type + at(type, offset));
    // Here an ancillary fault stops being an error: it is moved into Metadata::dropped and the
    // walk goes on.
    if (auto fault = takeAncillary(type, data, offset, seen, out, meta))
        drop(meta, std::move(*fault));
    return std::nullopt;
}

}  // namespace

Check readChunks(std::span<const std::uint8_t> data, ChunkSummary& out, Metadata& meta)
{
    const std::size_t size = data.size();
    // A short stream is called truncated only if its bytes match the signature so far: 0x89 'P'
    // 'N' is cut short, while "GIF" is a wrong signature. The size test keeps memcmp from being
    // called on an empty span's pointer.
    if (size < sizeof kSignature) {
        if (size > 0 && std::memcmp(data.data(), kSignature, size) != 0)
            return fail(Fault::signature, "not a PNG stream: wrong signature");
        return fail(Fault::truncated, "stream ends after " + std::to_string(size) + " bytes, inside the signature");
    }
    if (std::memcmp(data.data(), kSignature, sizeof kSignature) != 0)
        return fail(Fault::signature, "not a PNG stream: wrong signature");

    Seen seen;
    bool first = true;
    bool done = false;
    std::size_t offset = sizeof kSignature;
    while (!done) {
        // offset never passes size, because each chunk is shown to fit before offset moves beyond
        // it; the unsigned subtraction therefore cannot wrap.
        if (size - offset < 8)
            return fail(Fault::truncated, "stream ends at offset " + std::to_string(size) +
                                              " before IEND, inside the " + "header of a chunk at offset " +
                                              std::to_string(offset));
        const std::uint8_t* p = data.data() + offset;
        const std::uint32_t length = readBe32(p);
        // The added zero byte makes the type a C string for the messages.
        char type[5] = {static_cast<char>(p[4]), static_cast<char>(p[5]), static_cast<char>(p[6]),
                        static_cast<char>(p[7]), 0};
        // Comes before the length tests, whose messages print the type.
        if (!std::all_of(p + 4, p + 8, isLetter))
            return fail(Fault::chunkType,
                        "chunk type bytes are not four ASCII letters at offset " + std::to_string(offset));
        if (length > 0x7fffffffu)
            return fail(Fault::chunkLength,
                        "chunk length " + std::to_string(length) + " over 2^31-1" + at(type, offset));
        // Room for data and CRC is compared with what is left, instead of adding to offset, which
        // could overflow. With the length capped above, adding 4 cannot wrap even a 32-bit size_t.
        if (size - offset - 8 < std::size_t{length} + 4)
            return fail(Fault::truncated, "stream ends at offset " + std::to_string(size) + " inside the " +
                                              std::to_string(length) + "-byte chunk" + at(type, offset));
        const auto body = data.subspan(offset + 8, length);
        const std::uint32_t stored = readBe32(p + 8 + length);
        // The CRC covers type and data but not the length field. For a 13-byte IHDR at offset 8 it
        // runs over the 17 bytes from 12 to 28, and the stored value is read at 29.
        const std::uint32_t computed = crc32Update(0, p + 4, length + 4);
        if (stored != computed)
            return fail(Fault::crc, std::string("CRC mismatch") + at(type, offset));

        // takeChunk reads out.header, so nothing is passed to it until IHDR has been parsed.
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0)
                return fail(Fault::firstChunkNotIhdr,
                            std::string("first chunk is ") + type + ", not IHDR" + at(type, offset));
            if (auto failure = parseHeader(body, offset, out.header))
                return failure;
            first = false;
        } else if (auto failure = takeChunk(type, body, offset, seen, out, meta, done)) {
            return failure;
        }
        // Length, type and CRC take 12 bytes besides the data: IHDR at 8 with 13 bytes puts the
        // next chunk at 33. This runs for IEND too, so offset ends just past its CRC.
        offset += 12 + std::size_t{length};
    }
    // Set only when IEND was reached; after a failure out and meta may hold what the chunks before
    // it gave.
    out.end = offset;
    return std::nullopt;
}

}  // namespace vm::png
