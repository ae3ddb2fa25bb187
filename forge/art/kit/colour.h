#pragma once
// Colour arithmetic shared by every painter.

#include <QColor>
#include <cstdint>

namespace vm::forge::kit {

// 0xRRGGBB as an opaque colour.
QColor rgb(std::uint32_t hex);

// Mixes two colours channel by channel, alpha included: t = 0 gives a,
// t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t);

// `c` with its alpha replaced by `alpha`, clamped to 0..255.
QColor withAlpha(const QColor& c, int alpha);

// Perceived brightness, 0..1, with the Rec. 601 weights.
double luminance(const QColor& c);

}  // namespace vm::forge::kit
