#pragma once
// The weapon labels' geometry: every label is 213 × 58 and keeps its ink
// (lettering and glow) inside kInk, cut further to its control's own size.

#include <QRect>

#include "design/design_table.h"

namespace vm::forge {

namespace weapon_labels {
inline constexpr int kWidth = 213;
inline constexpr int kHeight = 58;
inline constexpr QRect kInk{QPoint(3, 6), QPoint(198, 54)};
}  // namespace weapon_labels

// The box a label's ink stays in: kInk cut to its control's width and height.
QRect weaponLabelInk(design::ControlId label);

}  // namespace vm::forge
