#pragma once
// Where a character button's glyph lands inside the button: the frame lays
// the colour thumbnail under the button at exactly this offset so the two
// coincide, and the glyph is the same thumbnail in grey.

namespace vm::forge {

inline constexpr int kThumbOffsetX = 8;
inline constexpr int kThumbOffsetY = 5;
inline constexpr int kThumbSize = 50;

}  // namespace vm::forge
