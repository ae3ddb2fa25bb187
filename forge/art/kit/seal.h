#pragma once
// The cinnabar seal every picture stamps: a rounded square of red, often with
// a pale border line cut inside it, bearing one to four characters.

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace vm::forge::kit {

struct Seal {
    QRectF box;
    double radius;                  // of the stamp's corners
    QBrush ink;                     // the red, flat or graded
    QPen edge = QPen(Qt::NoPen);    // a line round the stamp
    double borderInset = 0.0;       // from the stamp's edge to the border line
    double borderRadius = 0.0;      // of the border line's corners; 0 for a square
    QPen border = QPen(Qt::NoPen);  // the pale border line; NoPen for none
};

// The stamp without its legend; callers that letter it themselves follow
// with their own outlines.
void paintSeal(QPainter& p, const Seal& seal);

// The stamp with `legend` (one or two characters) centred on it, cut in the
// border's pen.
void paintSeal(QPainter& p, const Seal& seal, const QString& legend, const QFont& font);

// The small seal of the design sheets and poems, `box` wide.
Seal sheetSeal(const QRectF& box);

// A square seal of `box` with `text` set in columns right to left (two or
// four characters), its ink worn unevenly.
void paintWornSeal(QImage& canvas, const QRectF& box, const QString& text, std::uint32_t seed);

}  // namespace vm::forge::kit
