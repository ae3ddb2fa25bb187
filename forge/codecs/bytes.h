#pragma once
// Byte strings and the appenders every encoder writes with. File formats mix
// byte orders (JPEG and PNG big-endian, BMP and ICO little-endian), so each
// appender names its order.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace vm::forge {

using Bytes = std::vector<std::uint8_t>;

inline void putU8(Bytes& out, std::uint32_t v) { out.push_back(static_cast<std::uint8_t>(v)); }

inline void putU16be(Bytes& out, std::uint32_t v)
{
    putU8(out, v >> 8);
    putU8(out, v);
}

inline void putU32be(Bytes& out, std::uint32_t v)
{
    putU16be(out, v >> 16);
    putU16be(out, v);
}

inline void putU16le(Bytes& out, std::uint32_t v)
{
    putU8(out, v);
    putU8(out, v >> 8);
}

inline void putU32le(Bytes& out, std::uint32_t v)
{
    putU16le(out, v);
    putU16le(out, v >> 16);
}

// Resize-and-copy rather than vector::insert: GCC 12 warns falsely
// (-Wstringop-overflow) about inserts into a vector it saw grow just before.
inline void putBytes(Bytes& out, std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return;
    const std::size_t at = out.size();
    out.resize(at + bytes.size());
    std::memcpy(out.data() + at, bytes.data(), bytes.size());
}

// The characters of `text` without a terminator.
inline void putText(Bytes& out, std::string_view text)
{
    putBytes(out, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace vm::forge
