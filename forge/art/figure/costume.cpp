// The neck, shoulders, arms and costume of a figure.
#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "forge/art/figure/parts.h"
#include "forge/art/figure/variant_table.h"
#include "forge/art/kit/colour.h"

namespace vm::forge::figart {

using namespace kit;

namespace {

// The y where the figure is cut off at the bottom; y grows downward and x = 0 is the body's centre
// line. The silhouette, sleeves, cape and over-robe all run to this value, so raising it in one
// path alone would leave a gap or a stub there.
constexpr double kBottom = 440;

// Builds the torso and arm silhouette that paintBody uses three times: as the filled cloth, as the
// clip for the costume details and as the final outline. It starts at the left of the neck, goes
// down the left side, across the bottom and up the right. A shoulder of 80 puts the shoulder
// points at x = ±80 and the bottom corners at ±98.
QPainterPath bodyPath(const Body& b)
{
    const double S = b.shoulder, n = b.neck;
    QPainterPath path;
    path.moveTo(-n - 3, 66);
    path.cubicTo(-n - 18, 92, -S + 22, 96, -S, 124);
    path.cubicTo(-S - 14, 156, -S - 12, 270, -S - 18, kBottom);
    path.lineTo(S + 18, kBottom);
    // The right side takes the left side's control points in reverse order with x negated. A
    // change to one side has to be repeated here to keep the body symmetrical.
    path.cubicTo(S + 12, 270, S + 14, 156, S, 124);
    path.cubicTo(S - 22, 96, n + 18, 92, n + 3, 66);
    path.closeSubpath();
    return path;
}

// The gradient is laid in figure coordinates, not fitted to the shape, so pieces given the same
// left and right share one continuous shading. It runs from upper left to lower right, which puts
// the light at the upper left; past either end the end colour simply continues.
QBrush clothBrush(const QColor& c, double left, double right)
{
    QLinearGradient g(left, 60, right, 300);
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(0.5, c);
    g.setColorAt(1, c.darker(140));
    return g;
}

// Metal differs from cloth in that the tone rises again after its darkest stop at 0.6, which reads
// as light reflected on the far edge. The caller gives both ends, so each plate can carry its own
// sheen.
QBrush metalBrush(const QColor& c, QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0, c.lighter(170));
    g.setColorAt(0.35, c.lighter(115));
    g.setColorAt(0.6, c.darker(130));
    g.setColorAt(1, c.lighter(105));
    return g;
}

// Sets the pen and brush and leaves them set on the painter. Code that draws directly after a call
// must therefore choose both again, or it inherits the ink outline and this fill.
void drawShape(QPainter& p, const Look& look, const QPainterPath& path, const QBrush& brush, double width = 2.0)
{
    p.setPen(inkPen(look, width));
    p.setBrush(brush);
    p.drawPath(path);
}

// Crossed collar of a robe: the left panel over the right, showing the inner
// garment in the V.
void crossCollar(QPainter& p, const Look& look, const Body& b, const QColor& inner, const QColor& band, double depth)
{
    // The inner garment goes down first so that the bands cover its slanted edges. depth is the y
    // of the V's tip, and the bands run on to depth + 48.
    QPainterPath v;
    v.moveTo(-b.neck - 8, 70);
    v.lineTo(6, depth);
    v.lineTo(b.neck + 8, 70);
    v.closeSubpath();
    drawShape(p, look, v, inner, 1.6);
    for (int s : {1, -1}) {  // right panel first, left panel laid over it
        QPainterPath c;
        // Each band starts on its own side of the neck and ends across the centre. With a neck of
        // 20 and a depth of 170, s = 1 runs from x = 30 and 16 at y 66 to (-18, 210) and (-4,
        // 218). The unmirrored + 6 moves the crossing off centre to match the V's tip at x = 6.
        c.moveTo(s * (b.neck + 10), 66);
        c.lineTo(s * (b.neck - 4), 66);
        c.lineTo(-s * 24 + 6, depth + 40);
        c.lineTo(-s * 10 + 6, depth + 48);
        c.closeSubpath();
        drawShape(p, look, c, clothBrush(band, -40, 40), 1.6);
    }
}

// y is the top edge at the sides and h the height. The control points 8 lower make the middle sag
// by 4, as a cloth round a waist would. The ends reach past the silhouette and rely on the clip
// set in paintBody to trim them.
void sash(QPainter& p, const Look& look, const Body& b, double y, double h, const QColor& c, bool knot)
{
    QPainterPath s;
    s.moveTo(-b.shoulder - 16, y);
    s.quadTo(0, y + 8, b.shoulder + 16, y);
    s.lineTo(b.shoulder + 17, y + h);
    s.quadTo(0, y + h + 8, -b.shoulder - 17, y + h);
    s.closeSubpath();
    drawShape(p, look, s, clothBrush(c, -b.shoulder, b.shoulder), 1.6);
    if (knot) {
        QPainterPath k;
        // The extra 4 follows the sag of the band. For y = 262 and h = 30 the knot is centred at y
        // 281 and is 17 high each way, slightly taller than the sash, so it bulges over both
        // edges.
        k.addEllipse(QPointF(-20, y + h / 2 + 4), 10, h / 2 + 2);
        drawShape(p, look, k, c.lighter(115), 1.4);
        // The two tails start at the sash's side-edge level, y + h, while the knot reaches 6
        // lower, so they overlap it and leave no gap.
        for (int s2 : {-1, 1}) {
            QPainterPath t;
            t.moveTo(-20 + s2 * 4, y + h);
            t.lineTo(-20 + s2 * 16, y + h + 60);
            t.lineTo(-20 + s2 * 4 + 8 * s2, y + h + 56);
            t.closeSubpath();
            drawShape(p, look, t, c, 1.2);
        }
    }
}

void armFolds(QPainter& p, const Look& look, const Body& b, const QColor& cloth)
{
    // The inner edge of each arm: a shadowed fold that separates arm and torso.
    for (int s : {-1, 1}) {
        QPainterPath f;
        f.moveTo(s * (b.shoulder - 30), 150);
        f.cubicTo(s * (b.shoulder - 24), 220, s * (b.shoulder - 28), 320, s * (b.shoulder - 20), kBottom);
        p.setBrush(Qt::NoBrush);
        // A broad half-transparent stroke gives the soft shadow, then a thin ink line follows the
        // same path. The other order would dull the ink.
        p.setPen(QPen(withAlpha(cloth.darker(200), 120), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(f);
        p.setPen(inkPen(look, 1.6));
        p.drawPath(f);
    }
}

void pauldrons(QPainter& p, const Look& look, const Body& b, const QColor& metal, const QColor& trim)
{
    for (int s : {-1, 1}) {
        // The lowest plate is painted first, at y 164, then 144 and 124, so each upper plate
        // overlaps the one below it.
        for (int k = 2; k >= 0; --k) {
            QPainterPath plate;
            const QPointF c(s * (b.shoulder - 4), 124 + k * 20);
            plate.moveTo(c + QPointF(-s * 40, 8));
            plate.quadTo(c + QPointF(-s * 10, -40 + k * 6), c + QPointF(s * 30, 2));
            plate.quadTo(c + QPointF(s * 26, 22), c + QPointF(s * 10, 28));
            plate.quadTo(c + QPointF(-s * 14, 20), c + QPointF(-s * 40, 8));
            plate.closeSubpath();
            // The plate's shape is mirrored through s but the gradient's offsets are not, so both
            // shoulders are lit from the upper left.
            drawShape(p, look, plate, metalBrush(metal, c + QPointF(-30, -30), c + QPointF(30, 30)), 1.8);
            // This stroke follows the same path as the 1.8 ink outline and is wider, so the trim
            // replaces the ink as the plate's edge.
            p.setPen(QPen(trim, 2.4));
            p.setBrush(Qt::NoBrush);
            p.drawPath(plate);
        }
    }
}

void fur(QPainter& p, const Look& look, const Body& b, const QColor& c)
{
    QPainterPath mantle;
    mantle.moveTo(-b.shoulder - 14, 150);
    mantle.cubicTo(-b.shoulder, 90, -b.neck - 30, 66, 0, 70);
    mantle.cubicTo(b.neck + 30, 66, b.shoulder, 90, b.shoulder + 14, 150);
    // Tufted lower edge.
    const int tufts = 14;
    // The upper edge ended at the right, so the tufts count down to walk back to the left, where
    // the path began. With a shoulder of 84 the mantle is 196 wide and each tuft 14: i = 14 goes
    // from x = 98 to 84.
    for (int i = tufts; i > 0; --i) {
        const double x0 = -b.shoulder - 14 + (2 * b.shoulder + 28) * i / tufts;
        const double x1 = -b.shoulder - 14 + (2 * b.shoulder + 28) * (i - 1) / tufts;
        // With 14 tufts the test holds for i = 5 to 9, so the five middle tufts hang 10 lower.
        const double y = 150 + (std::abs(i - tufts / 2) < 3 ? 10 : 0);  // longer at the front
        mantle.quadTo((x0 + x1) / 2, y + 14, x1, y);
    }
    mantle.closeSubpath();
    QRadialGradient g(QPointF(-30, 80), 180);
    g.setColorAt(0, c.lighter(120));
    g.setColorAt(1, c.darker(135));
    drawShape(p, look, mantle, g, 1.8);
    p.setPen(QPen(withAlpha(c.darker(160), 150), 1.2));
    // Dividing by 21 for 22 strokes puts the first at the left shoulder and the last exactly at
    // the right. The remainder by 3 staggers their tops between y 110, 118 and 126, so they don't
    // form a line.
    for (int i = 0; i < 22; ++i) {
        const double x = -b.shoulder + (2 * b.shoulder) * i / 21.0;
        p.drawLine(QPointF(x, 110 + (i % 3) * 8), QPointF(x + 4, 126 + (i % 3) * 8));
    }
}

// A robe crossed at the breast, tied with a knotted sash.
void crossRobe(QPainter& p, const Look& look, const Body& b)
{
    // The robe's main cloth is already there as the body filled with the primary colour, so just
    // the collar and sash are added. The bands end at 170 + 48 = 218, clear of the sash at 262.
    const QColor second = rgb(look.colours.secondary);
    const QColor trim = rgb(look.colours.trim);
    crossCollar(p, look, b, second.lighter(160), second, 170);
    sash(p, look, b, 262, 30, trim, true);
}

// A crossed robe under an open over-robe edged in trim.
void scholarRobe(QPainter& p, const Look& look, const Body& b)
{
    const QColor primary = rgb(look.colours.primary);
    const QColor second = rgb(look.colours.secondary);
    const QColor trim = rgb(look.colours.trim);
    crossCollar(p, look, b, QColor(240, 238, 232), second, 180);
    // The open over-robe.
    for (int s : {-1, 1}) {
        // The outer corners lie well beyond the shoulder and above it, at y 60. That lets the clip
        // cut the panel to the body's own contour without tracing it here.
        QPainterPath v;
        v.moveTo(s * (b.neck + 14), 68);
        v.cubicTo(s * (b.neck + 30), 160, s * 40, 260, s * 48, kBottom);
        v.lineTo(s * (b.shoulder + 30), kBottom);
        v.lineTo(s * (b.shoulder + 30), 60);
        v.closeSubpath();
        drawShape(p, look, v, clothBrush(primary.darker(125), -b.shoulder, b.shoulder), 1.8);
        // Repeats the panel's inner curve alone, so the trim marks the front opening and not the
        // outer sides. The two curves must stay equal or the trim leaves the cloth's edge.
        QPainterPath edge;
        edge.moveTo(s * (b.neck + 14), 68);
        edge.cubicTo(s * (b.neck + 30), 160, s * 40, 260, s * 48, kBottom);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(trim, 5));
        p.drawPath(edge);
    }
    // Comes last because it has to lie over the over-robe panels as well as the crossed robe.
    sash(p, look, b, 268, 18, trim.darker(120), false);
}

// A buttoned coat with a cape over the far shoulder.
void highCoat(QPainter& p, const Look& look, const Body& b)
{
    const QColor second = rgb(look.colours.secondary);
    const QColor trim = rgb(look.colours.trim);
    // Cape over the far shoulder.
    const double s = look.figureLeft ? -1 : 1;
    // figureLeft gives s = -1 and puts the cape on the left; otherwise it hangs on the right.
    // Every x is multiplied by s, so one set of numbers serves both.
    QPainterPath cape;
    cape.moveTo(s * 10, 78);
    cape.cubicTo(s * 60, 84, s * (b.shoulder + 10), 100, s * (b.shoulder + 24), 150);
    cape.lineTo(s * (b.shoulder + 30), kBottom);
    cape.lineTo(s * 40, kBottom);
    cape.cubicTo(s * 50, 260, s * 30, 150, s * 10, 78);
    cape.closeSubpath();
    drawShape(p, look, cape, clothBrush(second, -b.shoulder, b.shoulder), 1.8);
    p.setPen(QPen(trim, 4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(s * 40, kBottom), QPointF(s * 44, 260));
    // Placket with clasps.
    p.setPen(QPen(trim.darker(110), 6));
    p.drawLine(QPointF(-4, 86), QPointF(-4, kBottom));
    p.setPen(inkPen(look, 1.2));
    p.setBrush(trim.lighter(120));
    // The clasps sit on the placket line at y 120, 166, 212 and 258; with a radius of 5 the last
    // one ends just above the sash at 264.
    for (int k = 0; k < 4; ++k)
        p.drawEllipse(QPointF(-4, 120 + k * 46), 5, 5);
    sash(p, look, b, 264, 16, second.darker(130), false);
}

// A breastplate with an emblem, a collar and layered pauldrons.
void armour(QPainter& p, const Look& look, const Body& b)
{
    const QColor primary = rgb(look.colours.primary);
    const QColor second = rgb(look.colours.secondary);
    const QColor trim = rgb(look.colours.trim);
    // metalBrush scales the brightness of its colour, so a very dark primary would show hardly any
    // sheen. 0x303030 is below the limit and is brightened to 300 percent, while 0x505050 passes
    // at 100 percent, unchanged.
    const QColor metal = primary.lighter(look.colours.primary < 0x404040 ? 300 : 100);
    QPainterPath plate;
    plate.moveTo(-b.shoulder + 30, 104);
    plate.quadTo(0, 88, b.shoulder - 30, 104);
    plate.cubicTo(b.shoulder - 20, 170, b.shoulder - 36, 230, b.shoulder - 44, 256);
    plate.quadTo(0, 270, -b.shoulder + 44, 256);
    plate.cubicTo(-b.shoulder + 36, 230, -b.shoulder + 20, 170, -b.shoulder + 30, 104);
    plate.closeSubpath();
    drawShape(p, look, plate, metalBrush(metal, QPointF(-60, 90), QPointF(60, 300)), 2.0);
    p.setPen(QPen(trim, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(plate);
    p.setPen(QPen(withAlpha(metal.darker(170), 180), 2.0));
    p.drawLine(QPointF(0, 96), QPointF(0, 262));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. Starting at
    // 200 and spanning 140 degrees draws the lower part of the ellipse, the curve under the
    // breast.
    p.drawArc(QRectF(-50, 150, 100, 60), 200 * 16, 140 * 16);
    // Emblem.
    p.setPen(inkPen(look, 1.4));
    p.setBrush(second);
    QPainterPath emblem;
    emblem.moveTo(0, 140);
    emblem.lineTo(14, 160);
    emblem.lineTo(0, 184);
    emblem.lineTo(-14, 160);
    emblem.closeSubpath();
    p.drawPath(emblem);
    // Collar of the under-tunic.
    QPainterPath collar;
    collar.addRoundedRect(QRectF(-b.neck - 8, 66, 2 * b.neck + 16, 26), 8, 8);
    drawShape(p, look, collar, second, 1.6);
    // The shoulder plates must follow the breastplate and collar, since they overlap its upper
    // corners. The sash then fits just below the breastplate, whose lowest point is at y 263.
    pauldrons(p, look, b, metal, trim);
    sash(p, look, b, 264, 22, second, false);
}

// A low neckline edged with lace, translucent sleeves and a bow.
void dress(QPainter& p, const Look& look, const Body& b)
{
    const QColor second = rgb(look.colours.secondary);
    const QColor trim = rgb(look.colours.trim);
    const QColor skin = colourSkin(look);
    // The neckline isn't cut out of the cloth: it is a skin-coloured patch laid over it. The
    // control point at y 150 takes the curve down to y 112, halfway from the ends at 74.
    QPainterPath neckline;
    neckline.moveTo(-b.neck - 26, 74);
    neckline.quadTo(0, 150, b.neck + 26, 74);
    neckline.lineTo(b.neck + 4, 66);
    neckline.lineTo(-b.neck - 4, 66);
    neckline.closeSubpath();
    drawShape(p, look, neckline, skin.darker(103), 1.6);
    p.setPen(QPen(withAlpha(skin.darker(140), 150), 1.3));
    p.drawLine(QPointF(-24, 92), QPointF(-8, 96));
    p.drawLine(QPointF(24, 92), QPointF(8, 96));
    // Lace trim along the neckline.
    QPainterPath lace;
    // The same curve as the lower edge of the skin patch, stroked alone so that the lace doesn't
    // run along the top. Both have to change together.
    lace.moveTo(-b.neck - 26, 74);
    lace.quadTo(0, 150, b.neck + 26, 74);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(trim, 5));
    p.drawPath(lace);
    // Flowing translucent sleeves.
    for (int s : {-1, 1}) {
        QPainterPath sl;
        sl.moveTo(s * (b.shoulder - 30), 110);
        sl.cubicTo(s * (b.shoulder + 10), 120, s * (b.shoulder + 30), 240, s * (b.shoulder + 40), kBottom);
        sl.lineTo(s * (b.shoulder - 30), kBottom);
        sl.closeSubpath();
        // The fill is partly transparent, so the body cloth and the arm folds painted earlier show
        // through.
        drawShape(p, look, sl, withAlpha(second.lighter(130), 170), 1.4);
    }
    sash(p, look, b, 230, 26, second, true);
    // Bow at the breast.
    p.setPen(inkPen(look, 1.4));
    p.setBrush(trim);
    // Both loops begin and end near (0, 142), where the small ellipse drawn after them covers the
    // joins.
    for (int s : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(0, 140);
        loop.cubicTo(s * 20, 120, s * 30, 152, 0, 144);
        p.drawPath(loop);
    }
    p.drawEllipse(QPointF(0, 142), 5, 5);
}

// Close-fitting leather: high collar, a buckled strap, scarf tails and a
// light guard on one shoulder.
void leather(QPainter& p, const Look& look, const Body& b)
{
    const QColor primary = rgb(look.colours.primary);
    const QColor second = rgb(look.colours.secondary);
    const QColor trim = rgb(look.colours.trim);
    // High neck and a strap across the chest.
    QPainterPath collar;
    collar.addRoundedRect(QRectF(-b.neck - 6, 50, 2 * b.neck + 12, 40), 10, 10);
    drawShape(p, look, collar, clothBrush(primary.lighter(130), -20, 20), 1.6);
    QPainterPath strap;
    strap.moveTo(-b.shoulder + 10, 110);
    strap.lineTo(-b.shoulder + 34, 104);
    strap.lineTo(b.shoulder - 4, 320);
    strap.lineTo(b.shoulder - 28, 326);
    strap.closeSubpath();
    drawShape(p, look, strap, clothBrush(second, -50, 50), 1.6);
    p.setPen(inkPen(look, 1.2));
    p.setBrush(trim);
    // Three buckles, each 44 to the right of and 72 below the one before. That is the strap's own
    // slant at a shoulder of 85; the step is fixed, while the strap's slant changes with the
    // shoulder width.
    for (int k = 0; k < 3; ++k) {
        const QPointF c(-b.shoulder + 30 + k * 44, 140 + k * 72);
        p.drawRect(QRectF(c - QPointF(6, 5), QSizeF(12, 10)));
    }
    // Scarf tails.
    const double s = look.figureLeft ? 1 : -1;
    // s is 1 when figureLeft is set, the reverse of the sign in highCoat. The scarf hangs on side
    // s and the shoulder guard takes -s, so they stay on opposite sides.
    QPainterPath scarf;
    scarf.moveTo(s * (b.neck + 4), 80);
    scarf.cubicTo(s * 40, 110, s * 30, 170, s * 50, 230);
    scarf.lineTo(s * 30, 226);
    scarf.cubicTo(s * 14, 170, s * 20, 110, s * 0, 86);
    scarf.closeSubpath();
    drawShape(p, look, scarf, clothBrush(second.lighter(120), -30, 30), 1.4);
    sash(p, look, b, 266, 18, primary.lighter(160), false);
    // Light shoulder guard.
    QPainterPath guard;
    guard.addEllipse(QPointF(-s * (b.shoulder - 8), 130), 30, 20);
    drawShape(p, look, guard, metalBrush(trim.darker(160), QPointF(-100, 110), QPointF(-60, 150)), 1.6);
}

// A bare chest under a fur mantle.
void openVest(QPainter& p, const Look& look, const Body& b)
{
    const QColor second = rgb(look.colours.secondary);
    const QColor trim = rgb(look.colours.trim);
    const QColor skin = colourSkin(look);
    // The chest is painted before the mantle and sash because they frame it: the mantle covers its
    // top, and the sash, from y 258 to 288 at its sides, hides the cut edge at 280.
    QPainterPath chest;
    chest.moveTo(-b.neck - 16, 70);
    chest.lineTo(b.neck + 16, 70);
    chest.lineTo(22, 280);
    chest.lineTo(-22, 280);
    chest.closeSubpath();
    QLinearGradient g(-40, 70, 40, 300);
    g.setColorAt(0, skin.lighter(104));
    g.setColorAt(1, skin.darker(125));
    drawShape(p, look, chest, g, 1.8);
    p.setPen(QPen(withAlpha(skin.darker(160), 150), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-36, 110, 34, 30), 200 * 16, 140 * 16);
    p.drawArc(QRectF(2, 110, 34, 30), 200 * 16, 140 * 16);
    p.drawLine(QPointF(0, 150), QPointF(0, 270));
    fur(p, look, b, second);
    sash(p, look, b, 258, 30, trim.darker(150), true);
}

// A laced tunic with leaf-shaped shoulder pieces and a pouch.
void tunic(QPainter& p, const Look& look, const Body& b)
{
    const QColor second = rgb(look.colours.secondary);
    const QColor trim = rgb(look.colours.trim);
    QPainterPath collar;
    // Two curves of different depth make a band that widens towards the front: at the centre the
    // inner one is at y 93 and the outer at 103.
    collar.moveTo(-b.neck - 14, 68);
    collar.quadTo(0, 118, b.neck + 14, 68);
    collar.lineTo(b.neck + 26, 72);
    collar.quadTo(0, 134, -b.neck - 26, 72);
    collar.closeSubpath();
    drawShape(p, look, collar, second, 1.6);
    // Laced front.
    p.setPen(QPen(second.darker(130), 2));
    for (int k = 0; k < 4; ++k) {
        p.drawLine(QPointF(-8, 130 + k * 18), QPointF(8, 140 + k * 18));
        p.drawLine(QPointF(8, 130 + k * 18), QPointF(-8, 140 + k * 18));
    }
    // Leaf-shaped shoulder pieces.
    for (int s : {-1, 1}) {
        QPainterPath leaf;
        leaf.moveTo(s * (b.shoulder - 40), 104);
        leaf.quadTo(s * (b.shoulder + 10), 96, s * (b.shoulder + 14), 150);
        leaf.quadTo(s * (b.shoulder - 10), 140, s * (b.shoulder - 40), 104);
        drawShape(p, look, leaf, clothBrush(second, -40, 40), 1.4);
    }
    sash(p, look, b, 260, 22, trim, false);
    p.setPen(inkPen(look, 1.2));
    p.setBrush(QColor(150, 110, 60));
    // The pouch's top at y 276 lies inside the sash, which spans 260 to 282 at its sides, and it
    // is painted later, so it seems to hang from the belt.
    p.drawRoundedRect(QRectF(30, 276, 26, 30), 6, 6);
}

// A crossed robe with gold embroidery, a fur mantle and a brooch.
void regal(QPainter& p, const Look& look, const Body& b)
{
    const QColor second = rgb(look.colours.secondary);
    const QColor trim = rgb(look.colours.trim);
    crossCollar(p, look, b, second, trim, 200);
    // Gold embroidery down the front.
    p.setPen(QPen(trim, 2));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 5; ++k)
        p.drawEllipse(QPointF(-34, 230 + k * 40), 8, 8);
    // The mantle takes the secondary colour for a female figure and a fixed off-white otherwise.
    // It goes over the collar, so it hides the upper part of the bands.
    fur(p, look, b, look.sex == Sex::Female ? second.lighter(105) : QColor(236, 232, 224));
    // Brooch.
    p.setPen(inkPen(look, 1.4));
    // The brooch has to follow the fur, whose front reaches below y 160 and would bury it at 150.
    // The red stone comes after its setting for the same reason.
    p.setBrush(trim);
    p.drawEllipse(QPointF(0, 150), 12, 12);
    p.setBrush(QColor(190, 20, 40));
    p.drawEllipse(QPointF(0, 150), 6, 6);
    sash(p, look, b, 272, 20, trim.darker(120), false);
}

using OutfitPainter = void (*)(QPainter&, const Look&, const Body&);

// Ties an outfit to the function that paints its details. Such a function can count on the body
// being filled and the clip set, and may leave any pen or brush behind, since paintBody restores
// the painter afterwards.
struct Costume {
    Outfit variant;
    OutfitPainter paint;
};

// The array's length comes from the number of outfits, so a surplus row fails to compile. A row
// left out would be filled with zeros and hold a null painter, which paintBody would call
// unchecked; the assertion below examines the table at compile time.
constexpr std::array<Costume, kVariantCount<Outfit>> kCostumes = {{
    {Outfit::CrossRobe, crossRobe},
    {Outfit::HighCoat, highCoat},
    {Outfit::Armour, armour},
    {Outfit::Dress, dress},
    {Outfit::ScholarRobe, scholarRobe},
    {Outfit::Leather, leather},
    {Outfit::OpenVest, openVest},
    {Outfit::Tunic, tunic},
    {Outfit::Regal, regal},
}};
static_assert(paintersCoverEveryVariant(kCostumes));

}  // namespace

// The neck reaches down to y 84, past the body's top edge at 66, so the two overlap and no gap can
// open between them.
void paintNeck(QPainter& p, const Look& look)
{
    const Body b = bodyOf(look);
    const QColor skin = colourSkin(look);
    QPainterPath neck;
    neck.moveTo(-b.neck, 30);
    neck.lineTo(-b.neck - 2, 84);
    neck.lineTo(b.neck + 2, 84);
    neck.lineTo(b.neck, 30);
    neck.closeSubpath();
    drawShape(p, look, neck, skin.darker(104), 1.8);
    // The chin's shadow on the neck.
    QLinearGradient g(0, 40, 0, 76);
    g.setColorAt(0, withAlpha(skin.darker(150), 200));
    g.setColorAt(1, withAlpha(skin.darker(150), 0));
    // No pen, or the shadow would get a visible frame. The gradient is fully transparent from y 76
    // on and the rectangle ends at 80, so its lower edge doesn't show.
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(-b.neck, 30, 2 * b.neck, 50));
}

// Paints in a fixed order: cloth, arm folds, outfit details, outline. The folds come before the
// outfit so that panels, sleeves and plates can cover them.
void paintBody(QPainter& p, const Look& look)
{
    const Body b = bodyOf(look);
    const QPainterPath body = bodyPath(b);
    drawShape(p, look, body, clothBrush(rgb(look.colours.primary), -b.shoulder, b.shoulder), 2.4);

    // The outfit painters draw past the silhouette and depend on this clip. The save and restore
    // pair confines the clip and their pen and brush changes to this block.
    p.save();
    p.setClipPath(body);
    armFolds(p, look, b, rgb(look.colours.primary));
    rowOf(kCostumes, look.outfit).paint(p, look, b);
    p.restore();
    // Silhouette outline again, crisp over the costume details.
    p.setPen(inkPen(look, 2.4));
    p.setBrush(Qt::NoBrush);
    // The details have covered the inner half of the first outline. This stroke must come after
    // the restore, because the clip would cut away its outer half.
    p.drawPath(body);
}

}  // namespace vm::forge::figart
