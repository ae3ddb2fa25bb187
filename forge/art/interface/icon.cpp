// The application icon: a round indigo badge rimmed in gold, a wanderer with
// a sword standing before a full moon over ink hills, the title "Vellmoor"
// with its cinnabar "五" seal, and "角色档案" on a ribbon beneath.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "forge/art/interface/interface.h"
#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/fonts.h"
#include "forge/art/kit/glow.h"
#include "forge/art/kit/lettering.h"
#include "forge/art/kit/noise.h"
#include "forge/art/kit/palette.h"
#include "forge/art/kit/seal.h"

namespace vm::forge {
namespace {

using namespace palette;

// The steps share one 256 by 256 canvas and paint from back to front: night disc, wanderer and
// rim, title plaque, ribbon. These constants place the disc and its rim, which span x 22–234 and y
// 10–222. The moon, hills, figure, plaque and ribbon use their own literal coordinates, so
// changing a constant here moves the disc away from them.
constexpr int kSize = 256;
const QPointF kCentre(128, 116);
constexpr double kBadge = 106;

// The wanderer: a cloaked swordsman on a ridge, scarf and cloak in the wind.
QPainterPath wanderer()
{
    // The parts are merged with united() into one outline. Under the path's default odd-even fill,
    // simply adding overlapping parts would leave holes where they cross. The knot's top, at y
    // 69.7, sits just below the title plaque, which ends at y 66.
    QPainterPath head;
    head.addEllipse(QPointF(128, 86), 8.5, 10);
    QPainterPath knot;
    knot.addEllipse(QPointF(127, 73.5), 4.2, 3.8);
    QPainterPath cloak;
    cloak.moveTo(121, 96);
    cloak.cubicTo(QPointF(112, 100), QPointF(109, 112), QPointF(108, 128));
    cloak.cubicTo(QPointF(107, 146), QPointF(104, 164), QPointF(100, 182));
    cloak.lineTo(150, 182);
    cloak.cubicTo(QPointF(160, 176), QPointF(172, 170), QPointF(186, 166));
    cloak.cubicTo(QPointF(172, 160), QPointF(160, 150), QPointF(152, 134));
    cloak.cubicTo(QPointF(148, 118), QPointF(144, 100), QPointF(135, 96));
    cloak.closeSubpath();
    QPainterPath ribbon(QPointF(130, 73));
    ribbon.cubicTo(QPointF(142, 68), QPointF(150, 76), QPointF(166, 70));
    QPainterPath scarfLine(QPointF(132, 98));
    scarfLine.cubicTo(QPointF(150, 90), QPointF(166, 104), QPointF(182, 94));
    scarfLine.cubicTo(QPointF(192, 88), QPointF(200, 94), QPointF(208, 90));
    // Ribbon, scarf and guard are open lines with no area to fill, so strokers turn them into
    // outlines that can join the union.
    QPainterPathStroker scarfPen;
    scarfPen.setCapStyle(Qt::RoundCap);
    scarfPen.setWidth(4.5);
    QPainterPathStroker thin;
    thin.setCapStyle(Qt::RoundCap);
    thin.setWidth(2.0);
    // The sword, lowered at the figure's side, point toward the ground.
    QPainterPath sword;
    sword.moveTo(150, 118);
    sword.lineTo(153, 120);
    sword.lineTo(88, 186);
    sword.lineTo(86, 184);
    sword.closeSubpath();
    QPainterPath guard(QPointF(144, 118));
    guard.lineTo(156, 128);
    return head.united(knot)
        .united(cloak)
        .united(thin.createStroke(ribbon))
        .united(scarfPen.createStroke(scarfLine))
        .united(sword)
        .united(thin.createStroke(guard));
}

// The badge: its shadow, the night sky, the moon and its halo, and three
// ranges of ink hills, all clipped to the disc.
void paintNight(QImage& c, const QPainterPath& badge)
{
    // The shadow goes down before the disc, which then covers all but its lower edge.
    kit::paintSoftShape(c, badge.translated(0, 4), QColor(0, 0, 0), 5, 0.55);
    QPainter p(&c);
    kit::prepare(p);
    QRadialGradient night(kCentre + QPointF(0, -30), 130);
    night.setColorAt(0.0, kIndigoMid);
    night.setColorAt(1.0, kIndigoNight);
    p.setPen(Qt::NoPen);
    p.setBrush(night);
    p.drawPath(badge);
    // The clip affects just what follows. The hills need it: they run from x 10 to 246 and down to
    // y 240, past the disc on both sides and below.
    p.setClipPath(badge);
    // The halo reaches up to y 10, touching the disc's top edge, and is fully transparent there,
    // so it ends without a visible ring.
    QRadialGradient halo(QPointF(128, 100), 90);
    halo.setColorAt(0.0, QColor(236, 211, 142, 120));
    halo.setColorAt(1.0, QColor(236, 211, 142, 0));
    p.setBrush(halo);
    p.drawEllipse(QPointF(128, 100), 90, 90);
    // The gradient's centre lies up and left of the moon's own centre at (128, 100), so the lower
    // right side looks darker.
    QRadialGradient moon(QPointF(120, 90), 60);
    moon.setColorAt(0.0, QColor(255, 246, 220));
    moon.setColorAt(1.0, QColor(230, 200, 140));
    p.setBrush(moon);
    p.drawEllipse(QPointF(128, 100), 50, 50);
    const QColor ink[] = {QColor(70, 88, 140), QColor(40, 54, 98), QColor(18, 24, 48)};
    // Ranges are drawn far to near, each darker and 16 pixels lower. Noise of 0.4 leaves a ridge
    // on its base line and higher values raise it: in layer 1, a value of 0.6 gives 166 - 12 =
    // 154. The row offset and seed change with the layer so the ridges differ.
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hills(QPointF(10, 240));
        for (int x = 10; x <= 246; x += 3) {
            const double n = kit::fractalNoise(x / 40.0f, layer * 3.1f, 0x1C0u + layer, 3);
            hills.lineTo(x, 150 + layer * 16 - (n - 0.4) * 60);
        }
        // Steps of 3 from 10 stop at 244, so this edge slants slightly; it lies outside the disc
        // and is clipped away.
        hills.lineTo(246, 240);
        hills.closeSubpath();
        p.setBrush(ink[layer]);
        p.drawPath(hills);
    }
}

// The wanderer against the moon, edged with moonlight, and the badge's
// double gold rim.
void paintWandererAndRim(QImage& c)
{
    // The pale glow must come before the dark figure, which covers its middle and leaves light
    // along the outline.
    kit::paintSoftShape(c, wanderer(), QColor(255, 240, 200), 1, 0.9, 1.0);
    QPainter p(&c);
    kit::prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 14, 26));
    p.drawPath(wanderer());
    p.setBrush(Qt::NoBrush);
    // A pen straddles its path, so radius 103 with width 6 covers 100 to 106, ending on the disc's
    // edge and hiding where the hills were cut. The thin line at radius 97 leaves a dark gap
    // inside it, and the deep gold one, drawn last, shades the band's outer edge.
    p.setPen(QPen(kGold, 6));
    p.drawEllipse(kCentre, kBadge - 3, kBadge - 3);
    p.setPen(QPen(kGoldLight, 1.5));
    p.drawEllipse(kCentre, kBadge - 9, kBadge - 9);
    p.setPen(QPen(kGoldDeep, 1.5));
    p.drawEllipse(kCentre, kBadge - 0.8, kBadge - 0.8);
}

// The title in gold on a dark plaque across the top of the badge, with its
// seal.
void paintTitle(QImage& c)
{
    // The plaque's upper corners reach beyond the disc, so the plaque and its shadow are drawn
    // without the badge's clip.
    const QRectF plaque(34, 24, 188, 42);
    kit::paintSoftShape(c, kit::roundedRect(plaque.translated(0, 3), 8), QColor(0, 0, 0), 3, 0.6);
    {
        // The scope ends this painter before the image is passed on again, as Qt allows one active
        // painter per device.
        QPainter p(&c);
        kit::prepare(p);
        QLinearGradient ink(0, plaque.top(), 0, plaque.bottom());
        ink.setColorAt(0.0, kIndigo);
        ink.setColorAt(1.0, kIndigoNight);
        p.setPen(QPen(kGold, 2.0));
        p.setBrush(ink);
        p.drawRoundedRect(plaque, 8, 8);
        p.setPen(QPen(QColor(236, 211, 142, 120), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(plaque.adjusted(3, 3, -3, -3), 6, 6);
    }
    // The title is centred at x 112, 16 left of the plaque's middle, to leave room for the seal.
    const QPainterPath title =
        kit::textCentred(QStringLiteral("Vellmoor"), artFont(Face::SerifBold, 32), QPointF(112, 45));
    const QRectF tb = title.boundingRect();
    kit::paintSoftShape(c, title.translated(1.5, 2), QColor(5, 8, 20), 3, 1.0, 1.5);
    kit::paintLettering(c, title, kit::goldLeaf(tb.top(), tb.bottom()), {kGoldLight, 4, 0.3, 1.0}, kGoldDeep, 0.8);
    // The seal follows the title's measured right edge, so a wider font pushes it right; it stays
    // within the plaque while that edge is at most 188. The 7-pixel offset centres its 28 pixels
    // in the plaque's 42.
    const QRectF seal(tb.right() + 6, plaque.top() + 7, 28, 28);
    {
        QPainter p(&c);
        kit::prepare(p);
        kit::paintSeal(p, {seal, 4, kCinnabar, QPen(QColor(250, 232, 200), 1.2)});
    }
    kit::paintLettering(c, kit::textCentred(QStringLiteral("五"), artFont(Face::Kai, 22), seal.center()),
                        QColor(252, 238, 212), {Qt::transparent, 0, 0, 0});
}

// The red ribbon with "角色档案" across the foot of the badge.
void paintRibbon(QImage& c)
{
    const QRectF ribbon(36, 196, 184, 44);
    QPainterPath band;
    // Both long edges arch upward by the same amount. A quadratic curve passes halfway to its
    // control point, so the top runs from y 202 at the ends to 196 in the middle and the bottom
    // from 232 to 226, keeping the band 30 high. The tails' tips at x 22 and 234 match the disc's
    // width.
    band.moveTo(ribbon.left(), ribbon.top() + 6);
    band.quadTo(QPointF(128, ribbon.top() - 6), QPointF(ribbon.right(), ribbon.top() + 6));
    band.lineTo(ribbon.right() + 14, ribbon.bottom() - 2);
    band.lineTo(ribbon.right(), ribbon.bottom() - 8);
    band.quadTo(QPointF(128, ribbon.bottom() - 20), QPointF(ribbon.left(), ribbon.bottom() - 8));
    band.lineTo(ribbon.left() - 14, ribbon.bottom() - 2);
    band.closeSubpath();
    kit::paintSoftShape(c, band.translated(0, 3), QColor(0, 0, 0), 3, 0.5);
    {
        QPainter p(&c);
        kit::prepare(p);
        QLinearGradient red(0, ribbon.top(), 0, ribbon.bottom());
        red.setColorAt(0.0, QColor(206, 70, 54));
        red.setColorAt(1.0, kCinnabarDeep);
        p.setPen(QPen(kGoldLight, 1.6));
        p.setBrush(red);
        p.drawPath(band);
    }
    // The words sit on a straight line, centred close to the band's middle at x 128, which is y
    // 211.
    const QPainterPath words =
        kit::textCentred(QStringLiteral("角色档案"), artFont(Face::Kai, 27), QPointF(128, 212), 5.0);
    kit::paintLettering(c, words, QColor(255, 244, 222), {QColor(90, 14, 10), 2, 0.8, 1.0});
}

}  // namespace

QImage paintEmblemIcon()
{
    // The scale is fixed at 1, whereas the frame and hints take theirs from the caller.
    QImage c = kit::newCanvas(kSize, kSize, 1);
    QPainterPath badge;
    badge.addEllipse(kCentre, kBadge, kBadge);
    paintNight(c, badge);
    paintWandererAndRim(c);
    paintTitle(c);
    paintRibbon(c);
    return kit::toStraight(c);
}

}  // namespace vm::forge
