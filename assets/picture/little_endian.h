#pragma once
// Little-endian fields of the bitmap and icon file headers. The caller has
// checked that the bytes are there.

#include <cstdint>

namespace vm::assets {

inline std::uint16_t u16le(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

inline std::uint32_t u32le(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

inline std::int32_t i32le(const std::uint8_t* p) { return static_cast<std::int32_t>(u32le(p)); }

}  // namespace vm::assets
