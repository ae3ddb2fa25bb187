/*
 * Builds, blends and measures colours with small functions that share no state and return new
 * values.
 */
#include "forge/art/kit/colour.h"

#include <algorithm>
#include <cmath>

namespace vm::forge::kit {

QColor rgb(std::uint32_t hex) { return QColor::fromRgb((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff); }

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Rounds to the nearest step, so 10 to 21 at t = 0.5 gives 16. `t` is not clamped here.
    const auto lerp = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor withAlpha(const QColor& c, int alpha)
{
    QColor out = c;
    out.setAlpha(std::clamp(alpha, 0, 255));
    return out;
}

// The weights add up to 1, so white gives 1.0.
double luminance(const QColor& c) { return (0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue()) / 255.0; }

}  // namespace vm::forge::kit
