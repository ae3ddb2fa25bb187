/*
 * Checks the data of single ancillary chunks and turns them into Metadata fields or text entries.
 * An empty result means accepted; otherwise the Error names the chunk and its offset, and readers
 * above decide what becomes of it. Values are built in locals and stored only after their checks
 * pass, so a refused chunk leaves Metadata as it was. Order and repetition are not looked at here:
 * a second call overwrites gamma, physical and time, but appends to the texts.
 */
#include "assets/png/ancillary.h"

#include <algorithm>
#include <string>

#include <zlib.h>

#include "assets/png/byte_order.h"

namespace vm::png {

namespace {

Error bad(const char* type, std::size_t offset, const std::string& what)
{
    return fail(Fault::badAncillary, what + at(type, offset));
}

// PNG text is Latin-1; we hand out UTF-8.
std::string latin1ToUtf8(Bytes text)
{
    // Bytes from 0x80 up become two: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9. The
    // reserve is exact for pure ASCII and the string grows past it otherwise.
    std::string out;
    out.reserve(text.size());
    for (std::uint8_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xc0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        }
    }
    return out;
}

// Splits "keyword\0rest": keyword of 1 to 79 bytes. Returns the keyword's length.
std::optional<std::size_t> keywordLength(Bytes data)
{
    // The zero byte is required even if nothing follows it, so callers may take subspan(n + 1)
    // without a size check.
    const auto nul = std::find(data.begin(), data.end(), std::uint8_t{0});
    if (nul == data.end())
        return std::nullopt;
    const auto n = static_cast<std::size_t>(nul - data.begin());
    if (n < 1 || n > 79)
        return std::nullopt;
    return n;
}

}  // namespace

Check parseGamma(Bytes data, std::size_t offset, Metadata& meta)
{
    if (data.size() != 4)
        return bad("gAMA", offset, "gAMA holds " + std::to_string(data.size()) + " bytes instead of 4");
    const std::uint32_t g = readBe32(data.data());
    // PNG stores gamma times 100000, so 45455 stands for 1/2.2.
    if (g == 0 || g > 0x7fffffffu)
        return bad("gAMA", offset, "gamma value " + std::to_string(g) + " out of range");
    meta.gamma = g;  // recorded only: without colour management it changes no pixel
    return std::nullopt;
}

Check parsePhysical(Bytes data, std::size_t offset, Metadata& meta)
{
    if (data.size() != 9)
        return bad("pHYs", offset, "pHYs holds " + std::to_string(data.size()) + " bytes instead of 9");
    Metadata::Physical p;
    p.x = readBe32(data.data());
    p.y = readBe32(data.data() + 4);
    p.unit = data[8];
    if (p.unit > 1)
        return bad("pHYs", offset, "pHYs unit " + std::to_string(p.unit) + " (only 0 and 1 exist)");
    meta.physical = p;
    return std::nullopt;
}

Check parseTime(Bytes data, std::size_t offset, Metadata& meta)
{
    if (data.size() != 7)
        return bad("tIME", offset, "tIME holds " + std::to_string(data.size()) + " bytes instead of 7");
    Metadata::Time t;
    t.year = readBe16(data.data());
    t.month = data[2];
    t.day = data[3];
    t.hour = data[4];
    t.minute = data[5];
    t.second = data[6];  // 60 allows a leap second
    // Each field is tested on its own range, not against the others: day 31 passes in any month.
    // The year is not limited.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 60)
        return bad("tIME", offset, "tIME holds an impossible date or time");
    meta.time = t;
    return std::nullopt;
}

Check parseText(Bytes data, std::size_t offset, Metadata& meta)
{
    const auto n = keywordLength(data);
    if (!n)
        return bad("tEXt", offset, "tEXt has no keyword of 1 to 79 bytes ended by a zero byte");
    // The text after the zero byte may be empty. The last field tells plain text (false) from zTXt
    // (true).
    meta.texts.push_back({latin1ToUtf8(data.first(*n)), latin1ToUtf8(data.subspan(*n + 1)), false});
    return std::nullopt;
}

Check parseCompressedText(Bytes data, std::size_t offset, Metadata& meta)
{
    const auto n = keywordLength(data);
    // Beyond the keyword there must be its zero byte and the method byte. With "Title" n is 5, the
    // method sits at index 6 and the zlib stream starts at 7, so 7 bytes are the least accepted
    // here.
    if (!n || data.size() < *n + 2)
        return bad("zTXt", offset, "zTXt has no keyword of 1 to 79 bytes ended by a zero byte");
    if (data[*n + 1] != 0)
        return bad("zTXt", offset, "zTXt compression method " + std::to_string(data[*n + 1]) + " (only 0 exists)");
    const Bytes compressed = data.subspan(*n + 2);

    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return fail(Fault::outOfMemory, "zlib cannot start" + at("zTXt", offset));
    // zlib declares the input pointer non-const by default, but inflate only reads through it.
    z.next_in = const_cast<Bytef*>(compressed.data());
    z.avail_in = static_cast<uInt>(compressed.size());
    std::string text;
    int ret = Z_OK;
    // Z_OK means more may come. When the input runs out early inflate makes no progress and
    // returns Z_BUF_ERROR, so a cut stream ends the loop instead of spinning.
    while (ret == Z_OK) {
        std::uint8_t buffer[4096];
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        ret = inflate(&z, Z_NO_FLUSH);
        text.append(reinterpret_cast<const char*>(buffer), sizeof buffer - z.avail_out);
        // Tested after each block, so the string overshoots the limit by at most one 4096-byte
        // buffer. This early return must release the zlib state itself.
        if (text.size() > kMaxTextBytes) {
            inflateEnd(&z);
            return bad("zTXt", offset, "zTXt text inflates to more than " + std::to_string(kMaxTextBytes) + " bytes");
        }
    }
    // zlib sets no message when the input merely ends early, hence the fallback words.
    const std::string reason = z.msg ? z.msg : "stream cut short";
    inflateEnd(&z);
    if (ret != Z_STREAM_END)
        return bad("zTXt", offset, "zTXt text is damaged (zlib: " + reason + ")");
    meta.texts.push_back({latin1ToUtf8(data.first(*n)),
                          latin1ToUtf8({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}), true});
    return std::nullopt;
}

}  // namespace vm::png
