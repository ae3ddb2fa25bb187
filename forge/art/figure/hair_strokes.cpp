/*
 * Turns points and widths into closed hair shapes and paints them. Outlines from lock or a caller
 * go through fillHair, which shades each over its own height and inks its edge; strandLock and
 * braid build on both. The painting functions leave their last pen and brush set on the painter,
 * so callers choose their own before drawing on.
 */
#include "forge/art/figure/hair_strokes.h"
#include "forge/art/kit/colour.h"

#include <QLinearGradient>
#include <cmath>

#include "forge/art/figure/parts.h"

namespace vm::forge::figart {

using namespace kit;

namespace {

QBrush hairBrush(const Look& look, double top, double bottom)
{
    const QColor h = colourHair(look);
    // The x ends are fixed while y spans the path, so a short tuft and a long lock both run from
    // shine at the upper left to dark at the lower right.
    QLinearGradient g(-40, top, 30, bottom);
    g.setColorAt(0, mix(h, rgb(look.colours.hairShine), 0.35));
    g.setColorAt(0.45, h);
    g.setColorAt(1, h.darker(150));
    return g;
}

}  // namespace

void fillHair(QPainter& p, const Look& look, const QPainterPath& path, double lineWidth)
{
    const QRectF box = path.boundingRect();
    p.setPen(inkPen(look, lineWidth));
    p.setBrush(hairBrush(look, box.top(), box.bottom()));
    p.drawPath(path);
}

QPainterPath lock(QPointF root, QPointF tip, double width, double bow)
{
    const QPointF d = tip - root;
    const double len = std::hypot(d.x(), d.y());
    // Root and tip must differ, as len is a divisor here.
    const QPointF n(-d.y() / len, d.x() / len);  // left normal
    const QPointF c1 = root + d * 0.35 + n * bow;
    const QPointF c2 = root + d * 0.7 - n * (bow * 0.4);
    QPainterPath path;
    path.moveTo(root + n * (width / 2));
    // Both sides share one bent centre line and taper to a point: for width 20 the offsets are 10
    // at the root, then 9 and 4.4 at the control points.
    path.cubicTo(c1 + n * (width * 0.45), c2 + n * (width * 0.22), tip);
    path.cubicTo(c2 - n * (width * 0.22), c1 - n * (width * 0.45), root - n * (width / 2));
    path.closeSubpath();
    return path;
}

QPainterPath ellipsePath(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// Same ellipse as the arc in capPath, bounded by (-59, -84) and 118 by 136; keep the two equal.
QPainterPath skullCap() { return ellipsePath(QPointF(0, -16), 59, 68); }

void braid(QPainter& p, const Look& look, QPointF from, QPointF to, double width, int links)
{
    const QPointF d = (to - from) / links;
    for (int i = 0; i < links; ++i) {
        const double w = width * (1.0 - 0.35 * i / links);
        const QPointF c = from + d * (i + 0.5);
        const double angle = std::atan2(d.y(), d.x()) * 180 / M_PI;
        p.save();
        p.translate(c);
        p.rotate(angle);
        QPainterPath link;
        // Half-length 0.62 of a step exceeds one half, so neighbouring links overlap without gaps.
        link.addEllipse(QPointF(0, 0), std::hypot(d.x(), d.y()) * 0.62, w / 2);
        fillHair(p, look, link, 1.6);
        p.restore();
    }
    // The tuft below the tie.
    const QPointF end = to + d * 0.3;
    p.setBrush(rgb(look.colours.trim));
    p.setPen(inkPen(look, 1.4));
    p.drawEllipse(to, width * 0.22, width * 0.22);
    fillHair(p, look, lock(end, end + d * 1.6, width * 0.7, 3), 1.6);
}

void strandLock(QPainter& p, const Look& look, QPointF root, QPointF tip, double width, double bow)
{
    fillHair(p, look, lock(root, tip, width, bow), 1.8);
    const QPointF d = tip - root;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath mid;
    mid.moveTo(root + d * 0.08);
    // Repeats the centre line from lock, so a change to its bend belongs here too.
    mid.cubicTo(root + d * 0.35 + n * bow, root + d * 0.7 - n * (bow * 0.4), root + d * 0.9);
    p.setPen(QPen(withAlpha(colourHair(look).darker(175), 130), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mid);
    // A glint of shine near the root.
    p.setPen(QPen(withAlpha(rgb(look.colours.hairShine), 110), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(root + d * 0.12 + n * (width * 0.15), root + d * 0.22 + n * (width * 0.12));
}

}  // namespace vm::forge::figart
