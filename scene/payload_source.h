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

// Called each time the reading of payload bytes is over for now: after the
// image controls' pictures are made, after each glyph, and after a paint
// that decoded a JPEG picture from its stream. The program gives the pages
// of its embedded payloads back to the system here; an empty function keeps
// everything.
using PayloadRelease = std::function<void()>;

}  // namespace vm::scene
