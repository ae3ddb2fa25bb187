#pragma once
// Recurring motifs of the interface art: ink-wash hills, plum branches and
// cinnabar seals. Each takes a seed so every use can differ, yet every build
// paints the same.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace vm::forge::motifs {

// One range of ink-wash hills across `area`: darkest along the ridge, fading
// into mist below it. `ridge` and `amplitude` are fractions of the area's
// height; `opacity` the ridge's peak opacity.
struct Hills {
    double ridge = 0.5;
    double amplitude = 0.25;
    double featureWidth = 120.0;  // pixels between peaks, roughly
    double mistDepth = 20.0;      // pixels over which the wash fades
    double opacity = 0.8;
    double fadeLeft = 0.0;        // pixels over which the range fades in from the left
    QColor ink;
    std::uint32_t seed = 1;
};
void paintHills(QImage& canvas, const QRectF& area, const Hills& hills);

// A plum branch growing from `root` toward `direction` degrees (0 = right,
// 90 = up), `length` pixels long, with blossoms and buds.
void paintPlumBranch(QImage& canvas, QPointF root, double direction, double length,
                     std::uint32_t seed, double scale = 1.0);

// A square cinnabar seal of `box` with `text` set in columns right to left
// (two or four characters), its ink worn unevenly.
void paintSeal(QImage& canvas, const QRectF& box, const QString& text, std::uint32_t seed);

}  // namespace vm::forge::motifs
