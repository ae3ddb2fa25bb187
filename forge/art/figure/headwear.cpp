// What the figures wear on their heads, one row per kind: a painter for the
// piece behind the head (tails of a knot) and one for the piece in front.
#include <QLinearGradient>
#include <array>
#include <cmath>

#include "forge/art/figure/parts.h"
#include "forge/art/figure/variant_table.h"
#include "forge/art/kit/colour.h"

namespace vm::forge::figart {

using namespace kit;

namespace {

// Paints hats, crowns, bands and hair ornaments in two passes, one under the back hair and one
// over the fringe. paintHeadwear finds the row of look.headwear in kHeadwear and calls that pass's
// painter, if the row has one. The painters work in figure space, where y grows downwards from the
// centre of the face, so the brow lies at negative y. They leave pen and brush changed, so each
// sets its own before drawing.
const QColor kGold(226, 178, 72);

void circlet(QPainter& p, const Look& look)
{
    QPainterPath band;
    band.moveTo(-58, -24);
    band.quadTo(0, -56, 58, -24);
    // Without NoBrush, drawPath would fill the open curve as if it were closed. The wide stroke
    // goes first, and the 4.2 stroke over it leaves a rim of (6.5 - 4.2) / 2 = 1.15 on either
    // side.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colourLine(look), 6.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(band);
    p.setPen(QPen(rgb(look.colours.trim).lighter(115), 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(band);
    QPainterPath gem;
    gem.moveTo(0, -50);
    gem.lineTo(7, -40);
    gem.lineTo(0, -30);
    gem.lineTo(-7, -40);
    gem.closeSubpath();
    p.setPen(inkPen(look, 1.4));
    p.setBrush(rgb(look.colours.eyes).lighter(120));
    p.drawPath(gem);
}

void hairpin(QPainter& p, const Look& look)
{
    // The pin is drawn upright around its own origin and leant to the left by the transform; save
    // and restore keep that transform from moving whatever is painted next.
    p.save();
    p.translate(44, -60);
    p.rotate(-30);
    p.setPen(inkPen(look, 1.4));
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(-4, -34, 8, 62), 3, 3);
    // Dangling beads.
    p.setBrush(rgb(look.colours.trim));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(10 + i * 6, 20 + i * 12), 3.6, 3.6);
    p.setBrush(rgb(look.colours.secondary).lighter(130));
    p.drawEllipse(QPointF(0, -34), 9, 9);
    p.restore();
}

void blossom(QPainter& p, QPointF c, double r, const QColor& petal)
{
    p.setPen(QPen(petal.darker(150), 1.0));
    p.setBrush(petal);
    // Petals stand 72 degrees apart, the first straight up because of the -90. With r = 16 their
    // centres lie 9.6 out and their radius is 8.8, so the flower reaches 18.4, a little beyond r.
    for (int k = 0; k < 5; ++k) {
        const double a = (k * 72 - 90) * M_PI / 180;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.6, r * 0.55, r * 0.55);
    }
    p.setBrush(QColor(250, 220, 90));
    p.drawEllipse(c, r * 0.3, r * 0.3);
}

void flowerInHair(QPainter& p, const Look& look)
{
    blossom(p, QPointF(-46, -50), 16, rgb(look.colours.trim));
    blossom(p, QPointF(-30, -64), 10, QColor(255, 250, 250));
}

void flowerCrown(QPainter& p, const Look& look)
{
    p.setPen(QPen(QColor(80, 130, 60), 3));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from the right, so this is the upper
    // half of an ellipse centred on (0, -45).
    p.drawArc(QRectF(-60, -70, 120, 50), 0, 180 * 16);
    for (int k = 0; k < 7; ++k) {
        const double a = (180 - k * 30) * M_PI / 180;
        // The blossoms follow that same arc from left to right: k = 0 gives (-60, -45) and k = 3
        // gives (0, -70). Change the arc's rectangle and these radii together.
        const QPointF c(60 * std::cos(a), -45 - 25 * std::sin(a));
        blossom(p, c, k % 2 ? 9 : 12, k % 2 ? QColor(255, 255, 255) : rgb(look.colours.trim));
    }
}

void strawHat(QPainter& p, const Look& look)
{
    const QColor straw(214, 182, 120);
    QPainterPath brim;
    brim.addEllipse(QPointF(0, -58), 118, 24);
    QPainterPath crown;
    crown.moveTo(-50, -62);
    crown.quadTo(-36, -112, 0, -116);
    crown.quadTo(36, -112, 50, -62);
    crown.closeSubpath();
    // The gradient runs in figure coordinates, not per shape, so one brush makes the crown's top
    // light and the brim, around y = -58, darker.
    QLinearGradient g(0, -120, 0, -36);
    g.setColorAt(0, straw.lighter(115));
    g.setColorAt(1, straw.darker(130));
    p.setPen(inkPen(look, 2.0));
    p.setBrush(g);
    p.drawPath(brim);
    p.drawPath(crown);
    p.setPen(QPen(straw.darker(150), 1.0));
    for (int k = 1; k < 6; ++k)
        p.drawEllipse(QPointF(0, -58), 118 - k * 13, 24 - k * 2.6);
    p.setBrush(rgb(look.colours.secondary));
    p.setPen(inkPen(look, 1.4));
    QPainterPath band;
    band.moveTo(-48, -66);
    band.quadTo(0, -58, 48, -66);
    band.lineTo(50, -60);
    band.quadTo(0, -52, -50, -60);
    band.closeSubpath();
    p.drawPath(band);
}

void hornedHelm(QPainter& p, const Look& look)
{
    const QColor metal = rgb(look.colours.primary).lighter(220);
    // The sign s mirrors the horn. Both come before the helm so that its dome hides their roots.
    for (int s : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(s * 40, -64);
        horn.cubicTo(s * 80, -84, s * 98, -110, s * 84, -134);
        horn.cubicTo(s * 86, -108, s * 70, -90, s * 50, -44);
        horn.closeSubpath();
        QLinearGradient hg(s * 40, -50, s * 80, -150);
        hg.setColorAt(0, QColor(60, 50, 46));
        hg.setColorAt(1, QColor(230, 220, 200));
        p.setPen(inkPen(look, 1.8));
        p.setBrush(hg);
        p.drawPath(horn);
    }
    QPainterPath helm;
    helm.moveTo(-60, -10);
    // arcTo takes plain degrees, unlike drawArc. From 180, a sweep of -180 runs clockwise from
    // (-60, -16) over (0, -86) to (60, -16).
    helm.arcTo(QRectF(-60, -86, 120, 140), 180, -180);
    helm.lineTo(60, -10);
    helm.lineTo(44, -22);
    helm.quadTo(0, -44, -44, -22);
    helm.closeSubpath();
    QLinearGradient g(-60, -86, 60, 0);
    g.setColorAt(0, metal);
    g.setColorAt(0.5, rgb(look.colours.primary).lighter(140));
    g.setColorAt(1, rgb(look.colours.primary));
    p.setPen(inkPen(look, 2.0));
    p.setBrush(g);
    p.drawPath(helm);
    p.setPen(QPen(rgb(look.colours.trim), 3));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, -84), QPointF(0, -36));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 60, 40));
    p.drawEllipse(QPointF(0, -40), 4, 4);
}

// Two tails of a knotted cloth fluttering behind the head.
void knotTails(QPainter& p, const Look& look, const QColor& cloth)
{
    // The tails stream towards the middle of the picture: to the right when the figure stands on
    // the left. Both leave the same knot, but the second ends nearer and lower, at (112, 38)
    // against (126, -2) for s = 1.
    const double s = look.figureLeft ? 1 : -1;
    p.setPen(inkPen(look, 1.6));
    p.setBrush(cloth.darker(115));
    for (int k = 0; k < 2; ++k) {
        QPainterPath tail;
        tail.moveTo(s * 50, -40);
        tail.cubicTo(s * 80, -44 + k * 20, s * 100, -20 + k * 30, s * (126 - k * 14), -2 + k * 40);
        tail.cubicTo(s * 96, -6 + k * 30, s * 80, -20 + k * 16, s * 52, -26);
        tail.closeSubpath();
        p.drawPath(tail);
    }
}

// These colours must match the ones in headband and bandana, which paint the front of the same
// cloth in the other pass.
void headbandTails(QPainter& p, const Look& look) { knotTails(p, look, rgb(look.colours.trim)); }
void bandanaTails(QPainter& p, const Look& look) { knotTails(p, look, rgb(look.colours.secondary)); }

void headband(QPainter& p, const Look& look)
{
    const QColor cloth = rgb(look.colours.trim);
    QPainterPath band;
    band.moveTo(-60, -26);
    band.quadTo(0, -54, 60, -26);
    band.lineTo(60, -16);
    band.quadTo(0, -42, -60, -16);
    band.closeSubpath();
    p.setPen(inkPen(look, 1.8));
    p.setBrush(cloth);
    p.drawPath(band);
    p.setPen(Qt::NoPen);
    p.setBrush(cloth.lighter(140));
    p.drawRoundedRect(QRectF(-9, -46, 18, 11), 3, 3);
}

void bandana(QPainter& p, const Look& look)
{
    const QColor cloth = rgb(look.colours.secondary);
    QPainterPath cap;
    cap.moveTo(-60, -20);
    // The same rectangle and sweep as the dome in hornedHelm.
    cap.arcTo(QRectF(-60, -86, 120, 140), 180, -180);
    cap.lineTo(60, -20);
    cap.quadTo(0, -40, -60, -20);
    cap.closeSubpath();
    QLinearGradient g(0, -86, 0, -20);
    g.setColorAt(0, cloth.lighter(120));
    g.setColorAt(1, cloth.darker(120));
    p.setPen(inkPen(look, 2));
    p.setBrush(g);
    p.drawPath(cap);
    p.setPen(QPen(cloth.darker(140), 1.2));
    for (int k = 0; k < 4; ++k)
        p.drawArc(QRectF(-40 + k * 8, -70 + k * 6, 80 - k * 16, 40), 20 * 16, 140 * 16);
}

void crown(QPainter& p, const Look& look)
{
    QPainterPath crown;
    crown.moveTo(-44, -60);
    const double xs[] = {-44, -30, -15, 0, 15, 30, 44};
    // Odd k gives a valley at -86, even k a point that drops with its distance from the middle:
    // -94, -106, -106, -94 for k = 0, 2, 4, 6. The middle, k = 3, is a valley.
    for (int k = 0; k < 7; ++k)
        crown.lineTo(xs[k], k % 2 ? -86 : -112 + std::abs(k - 3) * 6);
    crown.lineTo(44, -60);
    crown.quadTo(0, -48, -44, -60);
    crown.closeSubpath();
    QLinearGradient g(0, -112, 0, -50);
    g.setColorAt(0, kGold.lighter(130));
    g.setColorAt(1, kGold.darker(140));
    p.setPen(inkPen(look, 1.8));
    p.setBrush(g);
    p.drawPath(crown);
    p.setPen(inkPen(look, 1.0));
    p.setBrush(QColor(200, 30, 40));
    p.drawEllipse(QPointF(0, -66), 6, 6);
    p.setBrush(QColor(40, 100, 200));
    p.drawEllipse(QPointF(-24, -64), 4, 4);
    p.drawEllipse(QPointF(24, -64), 4, 4);
}

// Horned silver with a fringe of beads dangling over the brow.
void silverCrown(QPainter& p, const Look& look)
{
    const QColor silver(224, 228, 236);
    QPainterPath horns;
    horns.moveTo(-40, -60);
    horns.cubicTo(-90, -78, -96, -114, -72, -122);
    horns.cubicTo(-70, -102, -40, -90, 0, -86);
    horns.cubicTo(40, -90, 70, -102, 72, -122);
    horns.cubicTo(96, -114, 90, -78, 40, -60);
    horns.quadTo(0, -74, -40, -60);
    horns.closeSubpath();
    QLinearGradient g(0, -124, 0, -56);
    g.setColorAt(0, silver.lighter(110));
    g.setColorAt(1, silver.darker(135));
    p.setPen(inkPen(look, 1.6));
    p.setBrush(g);
    p.drawPath(horns);
    p.setPen(QPen(silver.darker(120), 1.2));
    for (int k = -4; k <= 4; ++k) {
        // The strings start lower towards the sides, following the crown's curved edge: y = -62 in
        // the middle, -52 at either end. Each bead is centred 18 down, so it covers the end of its
        // 16-long string.
        const QPointF top(k * 11, -62 + std::abs(k) * 2.5);
        p.drawLine(top, top + QPointF(0, 16));
        p.setBrush(silver);
        p.drawEllipse(top + QPointF(0, 18), 2.6, 3.2);
    }
}

using Painter = void (*)(QPainter&, const Look&);

struct HeadwearStyle {
    Headwear variant;
    Painter behind;   // under the back hair; null for nothing
    Painter inFront;  // over the fringe; null for nothing
};

// The array has one slot for each variant, so an extra row does not compile; by itself it would
// accept a missing row and fill the last slot with None and two null painters.
constexpr std::array<HeadwearStyle, kVariantCount<Headwear>> kHeadwear = {{
    {Headwear::None, nullptr, nullptr},
    {Headwear::Circlet, nullptr, circlet},
    {Headwear::Hairpin, nullptr, hairpin},
    {Headwear::Flower, nullptr, flowerInHair},
    {Headwear::FlowerCrown, nullptr, flowerCrown},
    {Headwear::StrawHat, nullptr, strawHat},
    {Headwear::HornedHelm, nullptr, hornedHelm},
    {Headwear::Headband, headbandTails, headband},
    {Headwear::Crown, nullptr, crown},
    {Headwear::SilverCrown, nullptr, silverCrown},
    {Headwear::Bandana, bandanaTails, bandana},
}};
static_assert(paintersCoverEveryVariant(kHeadwear));

}  // namespace

// paintFigure calls this twice under the same head tilt: with behind true before the back hair,
// then with false after the front hair. A null painter means that pass draws nothing.
void paintHeadwear(QPainter& p, const Look& look, bool behind)
{
    const HeadwearStyle& style = rowOf(kHeadwear, look.headwear);
    if (const Painter paint = behind ? style.behind : style.inFront)
        paint(p, look);
}

}  // namespace vm::forge::figart
