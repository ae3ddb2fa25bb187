#pragma once
// Where the scene finds the stored bytes of each picture. The program uses the
// embedded assets; tests swap in their own (for example a damaged payload).

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace vm::scene {

// The payload of the asset `key` ("背景.Picture", "BitBtn1.Glyph"); an empty
// span when there is none.
using PayloadSource = std::function<std::span<const std::uint8_t>(std::string_view key)>;

}  // namespace vm::scene
