#pragma once
// Soft light and shadow: blurred shapes laid over a canvas, and round glows
// drawn with a painter.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vm::forge::kit {

// A soft glow or shadow: `path`, widened by `spread` pixels, blurred by
// `radius`, laid over a premultiplied canvas in `colour` at peak opacity
// `strength`.
void paintSoftShape(QImage& canvas, const QPainterPath& path, QColor colour, int radius, double strength,
                    double spread = 0.0);

// A round glow of `colour` at `centre`, half as strong at 0.45 of `radius`
// and gone at `radius`.
void radialGlow(QPainter& p, QPointF centre, double radius, const QColor& colour);

}  // namespace vm::forge::kit
