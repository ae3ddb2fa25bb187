#pragma once
// The portrait window of the background frame: the rounded transparent
// opening the portraits show through, its one-pixel rim and the faint haze
// under the heading above it. One place for these numbers, shared by the
// frame painter and read back by the tests.

#include <QRect>

namespace vm::forge::frame_window {

// The transparent opening: x 488–983, y 199–567.
inline constexpr QRect kOpening{488, 199, 496, 369};
inline constexpr double kCornerRadius = 18.0;

// Alpha of the rim just outside the opening's straight edges.
inline constexpr int kLeftRimAlpha = 210;  // column 487
inline constexpr int kRightRimAlpha = 75;  // column 984
inline constexpr int kTopRimAlpha = 204;   // row 198
// Row 568, under the opening, stays opaque.

// The haze: pure white, alpha 1–234, over this strip where the opening is
// fully transparent.
inline constexpr QRect kHaze{500, 199, 207, 16};  // x 500–706, y 199–214
inline constexpr int kHazeMaxAlpha = 234;

}  // namespace vm::forge::frame_window
