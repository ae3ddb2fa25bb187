// The exit button's glyph: a lacquer-red tile with a white power symbol. Its
// four corner pixels carry the transparent colour.
#include <QLinearGradient>
#include <QRadialGradient>

#include "forge/art/interface/interface.h"
#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/glow.h"
#include "forge/art/kit/key_colour.h"
#include "forge/art/kit/lettering.h"
#include "forge/art/kit/palette.h"

namespace vm::forge {

QImage paintExitGlyph(int scale)
{
    constexpr int kSize = 65;
    constexpr QRgb kKey = 0xF8EDED;
    QImage c = kit::newCanvas(kSize, kSize, scale, QColor(0xF7, 0xEC, 0xEC));
    const QRectF tile(0, 0, kSize, kSize);
    {
        QPainter p(&c);
        kit::prepare(p);
        QLinearGradient lacquer(0, 0, 0, kSize);
        lacquer.setColorAt(0.0, QColor(214, 74, 58));
        lacquer.setColorAt(0.5, palette::kCinnabar);
        lacquer.setColorAt(1.0, QColor(110, 22, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(lacquer);
        p.drawRoundedRect(tile, 3, 3);
        // Sheen on the upper half and a gold inlay line.
        QRadialGradient sheen(QPointF(24, 8), 46);
        sheen.setColorAt(0.0, QColor(255, 220, 200, 90));
        sheen.setColorAt(1.0, QColor(255, 220, 200, 0));
        p.setBrush(sheen);
        p.drawRoundedRect(tile, 3, 3);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(236, 211, 142, 200), 1.2));
        p.drawRoundedRect(tile.adjusted(4.5, 4.5, -4.5, -4.5), 4, 4);
        p.setPen(QPen(QColor(90, 14, 10, 160), 1.0));
        p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    // The power symbol: an open ring and a bar, with a soft dark shadow.
    QPainterPath ring;
    const QRectF r(19.5, 20.5, 26, 26);
    ring.arcMoveTo(r, 125);
    ring.arcTo(r, 125, 290);
    QPainterPath bar;
    bar.moveTo(32.5, 14.5);
    bar.lineTo(32.5, 33);
    QPainterPathStroker stroke;
    stroke.setWidth(5.2);
    stroke.setCapStyle(Qt::RoundCap);
    const QPainterPath symbol = stroke.createStroke(ring).united(stroke.createStroke(bar));
    kit::paintSoftShape(c, symbol.translated(0.8, 1.6), QColor(60, 6, 4), 2, 0.9);
    kit::paintLettering(c, symbol, QColor(255, 250, 246), {QColor(255, 200, 180), 3, 0.35, 1.0});

    QImage glyph = kit::toStraight(c);
    key_colour::pin(glyph, kKey, {{0, 0}, {kSize - 1, 0}, {0, kSize - 1}, {kSize - 1, kSize - 1}});
    return glyph;
}

}  // namespace vm::forge
