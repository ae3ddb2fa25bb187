#pragma once
// The pictures and the icon built into the program, found by key.

#include <cstdint>
#include <span>
#include <string_view>

namespace vm::assets {

// The payload of the asset `key` ("背景.Picture", "BitBtn24.Glyph"), or an
// empty span when the program holds no such asset.
std::span<const std::uint8_t> embeddedPayload(std::string_view key);

// The application icon MAINICON as an .ico file.
std::span<const std::uint8_t> embeddedIcon();

}  // namespace vm::assets
