#pragma once
// The pictures and the icon built into the program, found by key.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vm::assets {

// The payload of the asset `key` ("背景.Picture", "BitBtn24.Glyph"), or an
// empty span when the program holds no such asset.
std::span<const std::uint8_t> embeddedPayload(std::string_view key);

// The payload of the asset `key` painted at twice the linear size, for
// screens of twice the density, or an empty span when there is none. Its
// pages are apart from those of embeddedPayload: a program that never asks
// for it never reads them.
std::span<const std::uint8_t> embeddedDoublePayload(std::string_view key);

// The application icon MAINICON as an .ico file.
std::span<const std::uint8_t> embeddedIcon();

// Gives the memory pages of the payloads of both scales and the icon back to
// the system,
// once what is made from them no longer needs their bytes resident. They sit
// in read-only pages of the program file, so the pages are dropped, not
// lost: a later read of the same bytes brings them back from the file,
// unchanged. Pages shared with other data at either end are kept. Returns
// how many bytes of address space were given back.
std::size_t releaseEmbeddedPages();

}  // namespace vm::assets
