/*
 * Turns text into painter paths and paints them with a glow, an edge, or an outline and shadow.
 * Paths from textAt or textCentred go to paintLettering, which opens its own painter on the image,
 * while outlinedText builds its own path and draws through the caller's painter. The gradient
 * helpers return fills in absolute y coordinates, so they must be given the top and foot of the
 * letters they will colour.
 */
#include "forge/art/kit/lettering.h"

#include <QFontMetricsF>

#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/glow.h"
#include "forge/art/kit/palette.h"

namespace vm::forge::kit {

QPainterPath textAt(const QString& text, const QFont& font, QPointF origin, double tracking)
{
    QPainterPath path;
    // Without tracking Qt lays out the whole string, kerning included; with it each character is
    // placed alone by its own advance.
    if (tracking == 0.0) {
        path.addText(origin, font, text);
        return path;
    }
    const QFontMetricsF fm(font);
    double x = origin.x();
    for (const QChar ch : text) {
        path.addText(QPointF(x, origin.y()), font, QString(ch));
        x += fm.horizontalAdvance(ch) + tracking;
    }
    return path;
}

QPainterPath textCentred(const QString& text, const QFont& font, QPointF centre, double tracking)
{
    // Laid at zero first, because the ink box is known only once the glyphs are outlined.
    QPainterPath path = textAt(text, font, QPointF(0, 0), tracking);
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    return path;
}

double textWidth(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

void paintLettering(QImage& canvas, const QPainterPath& text, const QBrush& fill, const Glow& glow, QColor edge,
                    double edgeWidth)
{
    // The glow goes down before the fill so the letters cover its middle.
    if (glow.colour.alpha() > 0 && glow.strength > 0)
        paintSoftShape(canvas, text, glow.colour, glow.radius, glow.strength, glow.spread);
    QPainter p(&canvas);
    prepare(p);
    p.fillPath(text, fill);
    // This stroke lies over the fill, so half its width eats into the letters.
    if (edgeWidth > 0 && edge.alpha() > 0) {
        p.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
    }
}

void outlinedText(QPainter& p, const QFont& font, QPointF origin, const QString& text, const QColor& fillTop,
                  const QColor& fillBottom, const QColor& outline, double outlineWidth)
{
    QPainterPath path;
    path.addText(origin, font, text);
    const QRectF box = path.boundingRect();
    p.save();
    // Shadow: the outline shape offset and faint, twice for softness.
    for (int i = 0; i < 2; ++i) {
        // The first pass is three outline widths wide and the second two: a width of 4 gives 12,
        // then 8, so the shadow is darkest where they overlap.
        p.setPen(
            QPen(withAlpha(QColor(0, 0, 0), 60), outlineWidth * (3 - i), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path.translated(1.5, 2.5));
    }
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(0, box.top(), 0, box.bottom());
    g.setColorAt(0, fillTop);
    g.setColorAt(1, fillBottom);
    p.setBrush(g);
    p.drawPath(path);
    // The stroke is centred on the path, so its inner half covers the letters. Filling again
    // without a pen hides that half and leaves an outline of 4 showing 2 outside.
    p.setPen(Qt::NoPen);
    p.drawPath(path);
    p.restore();
}

QLinearGradient goldLeaf(double top, double bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, palette::kGoldLight);
    // With top 0 and bottom 40, the plain gold falls at y = 22.
    g.setColorAt(0.55, palette::kGold);
    g.setColorAt(1.0, palette::kGoldDeep);
    return g;
}

QLinearGradient indigoInk(double top, double bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, palette::kIndigoMid);
    g.setColorAt(1.0, palette::kIndigoNight);
    return g;
}

}  // namespace vm::forge::kit
