#pragma once
// The weapon backdrop's geometry: the page's rounded corners, the clear strip
// along its foot, and the four white marks under the radio buttons' circles.

#include <QRect>
#include <array>

namespace vm::forge::weapon_backdrop {

inline constexpr int kWidth = 444;
inline constexpr int kHeight = 306;
inline constexpr int kPageHeight = 300;        // rows 300–305 stay transparent
inline constexpr double kCornerRadius = 36.0;  // leaves the first 28 pixels of the top row and left column clear

// Top to bottom: under RadioButton4, 3, 2 and 1.
inline constexpr std::array<QRect, 4> kMarks = {{
    QRect(QPoint(70, 40), QPoint(85, 56)),
    QRect(QPoint(44, 125), QPoint(59, 140)),
    QRect(QPoint(170, 192), QPoint(185, 208)),
    QRect(QPoint(87, 259), QPoint(102, 274)),
}};

}  // namespace vm::forge::weapon_backdrop
