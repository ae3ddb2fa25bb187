// The poem button's glyph (and its underlay Image1, the same bitmap): a
// rice-paper calligraphy panel lettered "主题诗", with an ink plum branch and
// a small seal. Pure white is its transparent colour and lies only in the
// rounded corners, outside what the button shows.
#include <QLinearGradient>
#include <cmath>

#include "forge/art/interface/interface.h"
#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/fonts.h"
#include "forge/art/kit/glow.h"
#include "forge/art/kit/key_colour.h"
#include "forge/art/kit/lettering.h"
#include "forge/art/kit/palette.h"
#include "forge/art/kit/paper.h"
#include "forge/art/kit/random.h"
#include "forge/art/kit/seal.h"

namespace vm::forge {
namespace {

constexpr int kWidth = 144;
constexpr int kHeight = 35;
constexpr double kRadius = 12.0;

// A plum twig with blossoms in ink and cinnabar, at the panel's left end.
void paintPlumTwig(QImage& c)
{
    QPainter p(&c);
    kit::prepare(p);
    QPainterPath twig(QPointF(8, 31));
    twig.cubicTo(QPointF(14, 24), QPointF(16, 18), QPointF(26, 12));
    twig.moveTo(QPointF(16, 21));
    twig.quadTo(QPointF(22, 22), QPointF(28, 27));
    p.setPen(QPen(QColor(46, 40, 44, 210), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(twig);
    const QPointF blossoms[] = {{26, 11}, {21, 16}, {28, 26}, {13, 25}};
    for (const QPointF& b : blossoms) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(196, 64, 70, 200));
        for (int k = 0; k < 5; ++k) {
            const double a = k * 72.0 * 3.14159265 / 180.0;
            p.drawEllipse(b + QPointF(std::cos(a) * 1.9, std::sin(a) * 1.9), 1.5, 1.5);
        }
        p.setBrush(QColor(236, 200, 110));
        p.drawEllipse(b, 0.8, 0.8);
    }
}

}  // namespace

QImage paintPoemGlyph(int scale)
{
    QImage c = kit::newCanvas(kWidth, kHeight, scale, Qt::white);
    const QRectF panel(0, 0, kWidth, kHeight);
    kit::paintPaper(c, QRect(0, 0, kWidth, kHeight), palette::kRicePaper, 0x9E11u, 3.0f, 2.0f);
    // Paper was laid over the whole tile: give the corners back their white.
    QImage paper = c;
    c.fill(Qt::white);
    {
        QPainter p(&c);
        kit::prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(paper));
        p.drawPath(kit::roundedRect(panel, kRadius));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette::kIndigo, 1.4));
        p.drawPath(kit::roundedRect(panel.adjusted(0.7, 0.7, -0.7, -0.7), kRadius - 0.7));
        p.setPen(QPen(palette::kGold, 1.0));
        p.drawPath(kit::roundedRect(panel.adjusted(3.5, 3.5, -3.5, -3.5), kRadius - 3));
    }
    paintPlumTwig(c);
    const QPainterPath word =
        kit::textCentred(QStringLiteral("主题诗"), artFont(Face::Kai, 21), QPointF(73, 17.5), 6.0);
    const QRectF wb = word.boundingRect();
    kit::paintLettering(c, word, kit::indigoInk(wb.top(), wb.bottom()), {QColor(201, 162, 74), 2, 0.35, 0.8});
    // A small square seal after the word.
    {
        QPainter p(&c);
        kit::prepare(p);
        const QRectF seal(118, 11, 12, 13);
        kit::paintSeal(p, {seal, 1.5, QColor(178, 52, 40, 225)});
        p.setPen(QPen(QColor(250, 236, 214), 0.9));
        p.drawLine(QPointF(121, 14.5), QPointF(127, 14.5));
        p.drawLine(QPointF(124, 14.5), QPointF(124, 21.5));
        p.drawLine(QPointF(121, 21.5), QPointF(127, 21.5));
    }

    QImage glyph = kit::toStraight(c);
    // White only where the rounded panel leaves the tile bare.
    key_colour::keepOnly(glyph, 0xFFFFFF, [&panel, scale](int x, int y) {
        return kit::roundedCoverage(panel, kRadius, x, y, scale) == 0.0;
    });
    return glyph;
}

}  // namespace vm::forge
