#pragma once
// Recurring motifs: ink-wash hills and ridges, mist and plum branches. Each
// takes a seed or a generator so every use can differ, yet every build paints
// the same.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstdint>

#include "forge/art/kit/random.h"

namespace vm::forge::kit {

// One range of ink-wash hills across `area`: darkest along the ridge, fading
// into mist below it. `ridge` and `amplitude` are fractions of the area's
// height; `opacity` the ridge's peak opacity.
struct Hills {
    double ridge = 0.5;
    double amplitude = 0.25;
    double featureWidth = 120.0;  // pixels between peaks, roughly
    double mistDepth = 20.0;      // pixels over which the wash fades
    double opacity = 0.8;
    double fadeLeft = 0.0;  // pixels over which the range fades in from the left
    QColor ink;
    std::uint32_t seed = 1;
};
void paintHills(QImage& canvas, const QRectF& area, const Hills& hills);

// A plum branch growing from `root` toward `direction` degrees (0 = right,
// 90 = up), `length` pixels long, with blossoms and buds.
void paintPlumBranch(QImage& canvas, QPointF root, double direction, double length, std::uint32_t seed,
                     double scale = 1.0);

// One ink-wash ridge line across [x0, x1]: a silhouette whose top follows a
// seeded midpoint-displacement curve around `baseY` with peaks of up to
// `height`, filled down to `bottom` with a vertical fade from `top` to
// `foot` colour.
void inkRidge(QPainter& p, Rng& rng, double x0, double x1, double baseY, double height, double bottom,
              const QColor& top, const QColor& foot);

// Mist: a few wide, soft, horizontal bands of `colour` around `y`.
void mistBand(QPainter& p, Rng& rng, double width, double y, double spread, const QColor& colour);

}  // namespace vm::forge::kit
