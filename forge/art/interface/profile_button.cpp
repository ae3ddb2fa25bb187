// The profile button's glyph: a golden gear with a blue information badge on
// a soft stone-grey ground. The ground's tone is the transparent colour at two
// pixels only, the bottom corners.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "forge/art/interface/interface.h"
#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/fonts.h"
#include "forge/art/kit/glow.h"
#include "forge/art/kit/key_colour.h"
#include "forge/art/kit/lettering.h"
#include "forge/art/kit/palette.h"

namespace vm::forge {
namespace {

// A gear of `teeth` teeth around `centre`.
QPainterPath gear(QPointF centre, double outer, double inner, int teeth, double hole)
{
    // Each tooth adds five points, walked in rising angle. With 9 teeth the step is 40°, so the
    // tooth at 0° has its root at -12°, its tip from -7.2° to 7.2°, its other root at 12°, and a
    // last point at 20°, halfway to the next tooth's root at 28°. That extra point keeps the gap
    // close to the inner circle instead of cutting straight across.
    QPainterPath path;
    const double step = 2 * 3.14159265358979 / teeth;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step;
        const double points[][2] = {
            {a - step * 0.30, inner}, {a - step * 0.18, outer}, {a + step * 0.18, outer},
            {a + step * 0.30, inner}, {a + step * 0.50, inner},
        };
        for (const auto& pt : points) {
            const QPointF q = centre + QPointF(std::cos(pt[0]) * pt[1], std::sin(pt[0]) * pt[1]);
            // Only the very first point may start the subpath: a lineTo on an empty path would
            // draw a line from (0, 0).
            if (i == 0 && &pt == &points[0])
                path.moveTo(q);
            else
                path.lineTo(q);
        }
    }
    path.closeSubpath();
    QPainterPath bore;
    bore.addEllipse(centre, hole, hole);
    // Subtracting the bore makes it a real hole, so the fill and the shadow cast from the same
    // path both leave it open.
    return path.subtracted(bore);
}

}  // namespace

// Paints from back to front: ground, gear shadow, gear, badge shadow, badge. Each painter lives in
// its own block so that it has ended before paintSoftShape writes the canvas's pixels directly.
QImage paintProfileGlyph(int scale)
{
    constexpr int kWidth = 43;
    constexpr int kHeight = 44;
    constexpr QRgb kKey = 0xD3D3D3;
    QImage c = kit::newCanvas(kWidth, kHeight, scale, QColor(0xD3, 0xD3, 0xD3));
    {
        QPainter p(&c);
        kit::prepare(p);
        // The lower right corner lies about 36 units from the centre, past the radius of 34, so it
        // takes the outer tone unchanged.
        QRadialGradient stone(QPointF(20, 16), 34);
        stone.setColorAt(0.0, QColor(236, 232, 222));
        stone.setColorAt(1.0, QColor(206, 204, 198));
        p.fillRect(QRect(0, 0, kWidth, kHeight), stone);
    }
    const QPainterPath cog = gear(QPointF(18.5, 18.5), 16.5, 12.5, 9, 5.0);
    kit::paintSoftShape(c, cog.translated(1, 1.5), QColor(80, 56, 10), 2, 0.7);
    {
        QPainter p(&c);
        kit::prepare(p);
        // The gradient runs over the gear's own height: centre 18.5 with outer radius 16.5 reaches
        // from 2 to 35.
        QLinearGradient gold(0, 2, 0, 35);
        gold.setColorAt(0.0, QColor(255, 226, 110));
        gold.setColorAt(0.5, QColor(236, 184, 40));
        gold.setColorAt(1.0, QColor(176, 120, 20));
        p.setPen(QPen(QColor(120, 80, 10), 0.9));
        p.setBrush(gold);
        p.drawPath(cog);
        p.setPen(QPen(QColor(255, 240, 180, 180), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(18.5, 18.5), 8.6, 8.6);
    }
    // The badge, overlapping the gear's lower right.
    const QPointF badge(30.5, 31.5);
    // The rim must stay on the tile: 30.5 + 10.5 plus half the 1.4 pen ends at 41.7 of 43 across,
    // and at 42.7 of 44 down.
    QPainterPath disc;
    disc.addEllipse(badge, 10.5, 10.5);
    kit::paintSoftShape(c, disc.translated(0.8, 1.2), QColor(10, 20, 50), 2, 0.6);
    {
        QPainter p(&c);
        kit::prepare(p);
        QRadialGradient blue(badge + QPointF(-3, -4), 14);
        blue.setColorAt(0.0, QColor(110, 160, 240));
        blue.setColorAt(1.0, QColor(26, 70, 170));
        p.setPen(QPen(QColor(250, 246, 236), 1.4));
        p.setBrush(blue);
        p.drawPath(disc);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(252, 250, 244));
        // The dot ends at y = 28.0 and the stem starts at 29.3, which keeps them apart as a letter
        // i.
        p.drawEllipse(QPointF(badge.x(), badge.y() - 5.2), 1.7, 1.7);
        p.drawRoundedRect(QRectF(badge.x() - 1.6, badge.y() - 2.2, 3.2, 8.6), 1, 1);
    }
    QImage glyph = kit::toStraight(c);
    key_colour::pin(glyph, kKey, {{0, kHeight - 1}, {kWidth - 1, kHeight - 1}});
    return glyph;
}

}  // namespace vm::forge
