// One drawing routine per kind of weapon, built from a few shared parts:
// blades, shafts, grips, guards and tassels.
#include "forge/art/sheets/weapon_shapes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <iterator>

#include "forge/art/kit/colour.h"
#include "forge/art/kit/glow.h"

namespace vm::forge::sheets {

namespace {

using design::WeaponKind;
using kit::radialGlow;
using kit::withAlpha;

// Round caps and joins keep the outline smooth at sharp points such as blade tips, where a mitred
// join would spike outwards.
QPen line(const WeaponColours& c, double w = 1.8) { return QPen(c.ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Polished steel: bright along the spine, darker towards the edges.
QBrush steel(const WeaponColours& c, double y0, double y1)
{
    // The gradient lives in the painter's coordinates, so y0 and y1 must bracket the part being
    // filled. The stops at 0.45 and 0.5 are so close that the tone drops sharply at mid height,
    // which reads as a ridge.
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, c.metal.lighter(135));
    g.setColorAt(0.45, c.metal.lighter(110));
    g.setColorAt(0.5, c.metal.darker(125));
    g.setColorAt(1, c.metal.darker(105));
    return g;
}

QBrush lacquer(const QColor& base, double y0, double y1)
{
    // The base colour sits at 40% of the height, so the shadow takes up more of the surface than
    // the highlight and the part looks round.
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(0.4, base);
    g.setColorAt(1, base.darker(160));
    return g;
}

const QColor kGold(226, 182, 84);

// Fills and outlines a path in one call. It leaves its pen and brush set on the painter, so a
// caller that then draws an open line with drawPath has to clear the brush first, or the curve
// gets filled.
void shape(QPainter& p, const WeaponColours& c, const QPainterPath& path, const QBrush& brush, double w = 1.8)
{
    p.setPen(line(c, w));
    p.setBrush(brush);
    p.drawPath(path);
}

// A wrapped grip from x0 to x1, `h` thick.
void grip(QPainter& p, const WeaponColours& c, double x0, double x1, double h)
{
    // Like the shaft, the grip is centred on y = 0, the axis along which the weapons' parts are
    // lined up.
    QPainterPath g;
    g.addRoundedRect(QRectF(x0, -h / 2, x1 - x0, h), h * 0.3, h * 0.3);
    shape(p, c, g, lacquer(c.main, -h / 2, h / 2));
    p.setPen(QPen(c.main.darker(200), 1.2));
    // Slanted strokes every 7 units stand for the wrapping. The sword's grip, from -140 to -68,
    // gets ten of them, starting at x = -135 and ending with the one at -72.
    for (double x = x0 + 5; x < x1 - 2; x += 7)
        p.drawLine(QPointF(x, -h / 2 + 1), QPointF(x + 5, h / 2 - 1));
}

void shaft(QPainter& p, const WeaponColours& c, double x0, double x1, double h, const QColor& wood)
{
    QPainterPath s;
    // A corner radius of half the thickness makes the ends fully round.
    s.addRoundedRect(QRectF(x0, -h / 2, x1 - x0, h), h / 2, h / 2);
    shape(p, c, s, lacquer(wood, -h / 2, h / 2), 1.4);
    // Gold bands.
    p.setPen(line(c, 1.0));
    p.setBrush(kGold);
    // Each value is a band's left edge. On the halberd's shaft, -184 to 120, the bands start at
    // -178, -32 and 110, and each stands 1 unit proud of the wood on both sides.
    for (double x : {x0 + 6, (x0 + x1) / 2, x1 - 10})
        p.drawRect(QRectF(x, -h / 2 - 1, 5, h + 2));
}

// Hangs from `at` straight down in the painter's current axes: the cord takes the first 30% of len
// and the skirt the other 70%. With len = 70 that is 21 of cord and 49 of skirt, so the sword's
// tassel, hung at y = 4, ends at y = 74.
void tassel(QPainter& p, const WeaponColours& c, QPointF at, double len)
{
    p.setPen(QPen(c.main.darker(140), 1.4));
    p.drawLine(at, at + QPointF(0, len * 0.3));
    QPainterPath t;
    const QPointF top = at + QPointF(0, len * 0.3);
    t.moveTo(top);
    t.cubicTo(top + QPointF(-10, len * 0.2), top + QPointF(-14, len * 0.5), top + QPointF(-8, len * 0.7));
    t.lineTo(top + QPointF(8, len * 0.7));
    t.cubicTo(top + QPointF(14, len * 0.5), top + QPointF(10, len * 0.2), top);
    shape(p, c, t, lacquer(c.main.lighter(120), top.y(), top.y() + len * 0.7), 1.2);
    p.setPen(QPen(c.main.darker(170), 0.8));
    // Strands spread from 1.6 to 2.2 units apart as they fall. The outermost ends 6.6 from the
    // middle, inside the skirt's half-width of 8.
    for (int k = -3; k <= 3; ++k)
        p.drawLine(top + QPointF(k * 1.6, len * 0.3), top + QPointF(k * 2.2, len * 0.68));
    // The knot comes last so that it covers the point where the cord meets the skirt.
    p.setPen(line(c, 1));
    p.setBrush(kGold);
    p.drawEllipse(top, 4, 4);
}

// A straight double-edged blade from x0 to the point at x1.
void straightBlade(QPainter& p, const WeaponColours& c, double x0, double x1, double h)
{
    // The taper begins 1.6 times the blade's height before the point. For the sword, with x1 = 180
    // and h = 24, that is x = 141.6.
    QPainterPath b;
    b.moveTo(x0, -h / 2);
    b.lineTo(x1 - h * 1.6, -h / 2 + 1);
    b.lineTo(x1, 0);
    b.lineTo(x1 - h * 1.6, h / 2 - 1);
    b.lineTo(x0, h / 2);
    b.closeSubpath();
    shape(p, c, b, steel(c, -h / 2, h / 2));
    p.setPen(QPen(c.metal.darker(150), 1.2));
    // The centre line stops at x1 - 2.2h, 127.2 on the sword, so it ends before the taper starts.
    p.drawLine(QPointF(x0 + 6, 0), QPointF(x1 - h * 2.2, 0));
}

// A curved single-edged blade from x0, its spine bowing up by `bow`.
QPainterPath curvedBlade(double x0, double x1, double h, double bow)
{
    // Returns only the path, so each caller picks a steel range that covers the bowed shape. For
    // the saber, with h = 26 and bow = 24, the tip is at y = -34 and the butt reaches down to 13,
    // which is why it passes -40 to 20.
    QPainterPath b;
    b.moveTo(x0, -h / 2);
    b.quadTo((x0 + x1) / 2, -h / 2 - bow, x1, -bow * 1.2 - h * 0.2);
    // Moving the control point 20 towards the tip keeps the cutting edge from being a plain copy
    // of the spine's curve.
    b.quadTo((x0 + x1) / 2 + 20, h / 2 - bow * 0.7, x0, h / 2);
    b.closeSubpath();
    return b;
}

void guardBar(QPainter& p, const WeaponColours& c, double x, double span, double thick)
{
    // The bar stands across the weapon, `span` along y, with both ends hooked back towards the
    // grip. On the sword, x = -62 and thick = 12 put its rear face at -68, exactly where the grip
    // begins.
    QPainterPath g;
    g.moveTo(x - thick / 2, -span / 2);
    g.quadTo(x - thick * 1.4, -span / 2 - 6, x - thick * 1.6, -span / 2 + 2);
    g.lineTo(x - thick / 2, -span / 2 + 8);
    g.lineTo(x - thick / 2, span / 2 - 8);
    g.lineTo(x - thick * 1.6, span / 2 - 2);
    g.quadTo(x - thick * 1.4, span / 2 + 6, x - thick / 2, span / 2);
    g.lineTo(x + thick / 2, span / 2 - 4);
    g.lineTo(x + thick / 2, -span / 2 + 4);
    g.closeSubpath();
    // This gradient runs along x, across the bar's thickness, unlike steel and lacquer, which
    // shade along y.
    QLinearGradient gg(x - thick, 0, x + thick, 0);
    gg.setColorAt(0, kGold.lighter(130));
    gg.setColorAt(1, kGold.darker(140));
    shape(p, c, g, gg);
    p.setPen(line(c, 1));
    p.setBrush(c.accent);
    p.drawEllipse(QPointF(x, 0), thick * 0.4, thick * 0.4);
}

void pommel(QPainter& p, const WeaponColours& c, double x, double r)
{
    // The highlight sits up and to the left. Beyond 1.3r from it the gradient holds its last
    // colour, so the lower right rim stays fully dark.
    QRadialGradient g(QPointF(x - r * 0.3, -r * 0.3), r * 1.3);
    g.setColorAt(0, kGold.lighter(140));
    g.setColorAt(1, kGold.darker(150));
    p.setPen(line(c, 1.4));
    p.setBrush(g);
    p.drawEllipse(QPointF(x, 0), r, r);
}

void gem(QPainter& p, const WeaponColours& c, QPointF at, double r)
{
    // The glow is painted before the stone, otherwise it would wash over the stone's outline and
    // highlight.
    radialGlow(p, at, r * 3, withAlpha(c.accent, 110));
    QRadialGradient g(at - QPointF(r * 0.3, r * 0.3), r);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, c.accent.darker(130));
    p.setPen(line(c, 1));
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

// Shows the frame most painters share: the weapon lies along x with its point towards +x, its
// handle towards -x, and y growing downwards. Parts go from blade to handle, so the guard hides
// the blade's butt at -60.
void sword(QPainter& p, const WeaponColours& c)
{
    straightBlade(p, c, -60, 180, 24);
    // Frost etched along the blade.
    p.setPen(QPen(withAlpha(c.accent, 200), 1.1));
    // Four six-armed stars at x = -20, 22, 64 and 106. Each is three 12-unit strokes through one
    // centre, turned by 0, 60 and 120 degrees.
    for (int k = 0; k < 4; ++k) {
        const QPointF at(-20 + k * 42, 0);
        for (int a = 0; a < 3; ++a) {
            const double t = a * M_PI / 3;
            p.drawLine(at - QPointF(std::cos(t), std::sin(t)) * 6, at + QPointF(std::cos(t), std::sin(t)) * 6);
        }
    }
    guardBar(p, c, -62, 70, 12);
    grip(p, c, -140, -68, 16);
    pommel(p, c, -148, 10);
    tassel(p, c, QPointF(-156, 4), 70);
}

void saber(QPainter& p, const WeaponColours& c)
{
    shape(p, c, curvedBlade(-54, 186, 26, 24), steel(c, -40, 20));
    p.setPen(QPen(withAlpha(c.metal.darker(170), 200), 1.2));
    // The spine is an open curve, so the steel brush left by shape() must go or drawPath would
    // fill the area under it.
    p.setBrush(Qt::NoBrush);
    QPainterPath spine;
    spine.moveTo(-50, -6);
    spine.quadTo(60, -30, 176, -32);
    p.drawPath(spine);
    // A crescent moon inlaid near the guard.
    QPainterPath moon;
    // The smaller circle's centre lies 5 units off, towards the tip and up. Its far side reaches
    // 12 from the moon's centre, past the radius of 8, so it breaks the rim and leaves an open
    // crescent.
    moon.addEllipse(QPointF(-20, 0), 8, 8);
    QPainterPath bite;
    bite.addEllipse(QPointF(-16, -3), 7, 7);
    p.fillPath(moon.subtracted(bite), kGold);
    QRadialGradient g(QPointF(-58, -6), 26);
    g.setColorAt(0, kGold.lighter(130));
    g.setColorAt(1, kGold.darker(150));
    p.setPen(line(c));
    p.setBrush(g);
    // The disc guard spans x = -69 to -51, which covers the blade's butt at -54. The grip drawn
    // next then overlaps the disc's rear edge.
    p.drawEllipse(QPointF(-60, 0), 9, 26);
    grip(p, c, -140, -68, 18);
    pommel(p, c, -146, 9);
    tassel(p, c, QPointF(-152, 4), 60);
}

void bow(QPainter& p, const WeaponColours& c)
{
    // The bow lies along x, its back towards -y, with an arrow under it.
    QPainterPath limb;
    // One closed outline: along the back from left to right, then home along the inner side. At
    // the middle the two sides lie at y = -64 and -48, so the limb is 16 thick there.
    limb.moveTo(-176, -4);
    limb.quadTo(-186, -24, -168, -30);
    limb.cubicTo(-110, -20, -60, -62, 0, -64);
    limb.cubicTo(60, -62, 110, -20, 168, -30);
    limb.quadTo(186, -24, 176, -4);
    limb.quadTo(170, -20, 160, -18);
    limb.cubicTo(110, -6, 60, -46, 0, -48);
    limb.cubicTo(-60, -46, -110, -6, -160, -18);
    limb.quadTo(-170, -20, -176, -4);
    limb.closeSubpath();
    shape(p, c, limb, lacquer(c.main, -64, -4));
    p.setPen(QPen(kGold, 1.4));
    p.setBrush(Qt::NoBrush);
    // The ticks step down 6 units for each place away from the centre, from y = -54 in the middle
    // to -36 at k = ±3, to follow the limb as it falls away.
    for (int k = -3; k <= 3; ++k)
        p.drawLine(QPointF(k * 36, -54 + std::abs(k) * 6), QPointF(k * 36 + 6, -50 + std::abs(k) * 6));
    p.setPen(QPen(QColor(240, 234, 220), 1.4));
    p.drawLine(QPointF(-172, -10), QPointF(172, -10));
    // Leather grip at the middle.
    QPainterPath g;
    g.addRoundedRect(QRectF(-16, -68, 32, 26), 6, 6);
    shape(p, c, g, lacquer(c.main.darker(150), -68, -42));
    // Arrow with swan-white fletching.
    p.setPen(line(c, 1.2));
    p.setBrush(QColor(150, 110, 70));
    // The arrow shaft covers y = 34 to 39, so its axis is 36.5. The head and the feathers are
    // built around that value and must move with it.
    p.drawRect(QRectF(-150, 34, 290, 5));
    QPainterPath head;
    head.moveTo(140, 28);
    head.lineTo(172, 36.5);
    head.lineTo(140, 45);
    head.closeSubpath();
    shape(p, c, head, steel(c, 28, 45), 1.2);
    // The sign mirrors one feather about the arrow's axis.
    for (int s : {-1, 1}) {
        QPainterPath f;
        f.moveTo(-150, 36.5);
        f.lineTo(-110, 36.5 + s * 2);
        f.lineTo(-124, 36.5 + s * 16);
        f.lineTo(-158, 36.5 + s * 14);
        f.closeSubpath();
        shape(p, c, f, QColor(250, 250, 252), 1.2);
    }
}

void greatsword(QPainter& p, const WeaponColours& c)
{
    QPainterPath b;
    b.moveTo(-40, -32);
    b.lineTo(150, -30);
    b.lineTo(186, 0);
    b.lineTo(150, 30);
    b.lineTo(-40, 32);
    b.closeSubpath();
    // The blade uses fixed dark greys instead of c.metal, so of its surface only the runes and the
    // outline follow the weapon's colours.
    QLinearGradient g(0, -32, 0, 32);
    g.setColorAt(0, QColor(120, 124, 134));
    g.setColorAt(0.5, QColor(52, 54, 62));
    g.setColorAt(1, QColor(30, 30, 36));
    shape(p, c, b, g, 2.2);
    p.setPen(QPen(QColor(170, 176, 190), 1.6));
    p.drawLine(QPointF(-36, -29), QPointF(150, -27));
    // Runes glowing along the fuller.
    p.setPen(QPen(c.accent, 1.6, Qt::SolidLine, Qt::RoundCap));
    // Six runes 26 units apart, from x = -20 to 110. Only odd k adds the crossbar, so two forms
    // alternate.
    for (int k = 0; k < 6; ++k) {
        const double x = -20 + k * 26;
        p.drawLine(QPointF(x, -8), QPointF(x + 6, 8));
        p.drawLine(QPointF(x + 6, -8), QPointF(x + 10, 0));
        if (k % 2)
            p.drawLine(QPointF(x - 2, 0), QPointF(x + 12, 0));
    }
    QPainterPath guard;
    // The guard covers x = -52 to -36, hiding the blade's butt at -40, and the grip ends on its
    // rear face.
    guard.addRoundedRect(QRectF(-52, -46, 16, 92), 5, 5);
    shape(p, c, guard, lacquer(QColor(70, 60, 56), -46, 46));
    // The gem's glow reaches 18 units, back to x = -62. The grip is drawn afterwards and covers
    // the part that would fall on it.
    gem(p, c, QPointF(-44, 0), 6);
    grip(p, c, -150, -52, 20);
    pommel(p, c, -158, 12);
}

void halberd(QPainter& p, const WeaponColours& c)
{
    shaft(p, c, -184, 120, 12, c.main);
    // Spear point.
    QPainterPath tip;
    // The point starts at x = 112, before the shaft's end at 120, so it hides the shaft's rounded
    // end.
    tip.moveTo(112, -9);
    tip.quadTo(150, -16, 188, 0);
    tip.quadTo(150, 16, 112, 9);
    tip.closeSubpath();
    shape(p, c, tip, steel(c, -16, 16));
    // The crescent blade, its edge towards -y, with flame engraving.
    QPainterPath moon;
    // The blade's root runs from x = 84 to 118 at y = -6, the upper edge of the 12-thick shaft.
    // The spur starts from the opposite edge at y = 6, so a change of shaft thickness has to move
    // both.
    moon.moveTo(84, -6);
    moon.cubicTo(70, -60, 110, -96, 150, -92);
    moon.cubicTo(118, -80, 106, -50, 118, -6);
    moon.closeSubpath();
    shape(p, c, moon, steel(c, -96, -6));
    p.setPen(QPen(c.accent, 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath flame;
    flame.moveTo(100, -14);
    flame.cubicTo(92, -40, 110, -52, 104, -70);
    flame.cubicTo(118, -56, 104, -36, 110, -16);
    p.drawPath(flame);
    // A short spur on the other side.
    QPainterPath spur;
    spur.moveTo(92, 6);
    spur.lineTo(108, 34);
    spur.lineTo(112, 6);
    spur.closeSubpath();
    shape(p, c, spur, steel(c, 6, 34));
    tassel(p, c, QPointF(76, 6), 60);
}

void twinBlades(QPainter& p, const WeaponColours& c)
{
    // Qt applies the last transform to the points first: shift by -10, flip y by s, then turn by
    // 20 degrees times s. The two passes are therefore mirror images across the x axis, and the
    // blades cross where local x is 10. The pass for s = 1 lies on top.
    for (int s : {-1, 1}) {
        p.save();
        p.rotate(s * 20);
        p.scale(1, s);
        p.translate(-10, 0);
        shape(p, c, curvedBlade(-30, 170, 22, 26), steel(c, -40, 14));
        // Flame tempering line.
        QPainterPath hamon;
        hamon.moveTo(-24, 6);
        // Each wave is 22 wide and ends 3.2 higher than the last, from y = 2 at k = 0 to -20.4 at
        // k = 7, to follow the blade's upward curve. The control point alternates between -4 and
        // -12, which makes the crests uneven.
        for (int k = 0; k < 8; ++k)
            hamon.quadTo(-12 + k * 22, -4 - (k % 2) * 8, 0 + k * 22, 2 - k * 3.2);
        p.setPen(QPen(withAlpha(c.accent, 220), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hamon);
        p.setPen(line(c));
        p.setBrush(kGold);
        p.drawRoundedRect(QRectF(-38, -16, 10, 32), 3, 3);
        grip(p, c, -100, -38, 15);
        pommel(p, c, -106, 8);
        // Without the restore, the second blade would be placed relative to the first one's turned
        // axes.
        p.restore();
    }
}

void spear(QPainter& p, const WeaponColours& c)
{
    // The shaft runs 6 units under the head, which starts at 104. The gold collar from 96 to 108
    // then covers the joint.
    shaft(p, c, -184, 110, 11, QColor(120, 70, 40));
    QPainterPath head;
    head.moveTo(104, -6);
    head.cubicTo(120, -24, 160, -18, 190, 0);
    head.cubicTo(160, 18, 120, 24, 104, 6);
    head.closeSubpath();
    shape(p, c, head, steel(c, -24, 24));
    p.setPen(QPen(c.metal.darker(160), 1.1));
    p.drawLine(QPointF(110, 0), QPointF(184, 0));
    p.setPen(line(c));
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(96, -8, 12, 16), 3, 3);
    tassel(p, c, QPointF(96, 6), 70);
    // Wind curling along the shaft.
    p.setPen(QPen(withAlpha(c.accent, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Three curls, each 80 further along and starting 4 higher than the one before.
    for (int k = 0; k < 3; ++k) {
        QPainterPath w;
        w.moveTo(-160 + k * 80, -16 - k * 4);
        w.cubicTo(-120 + k * 80, -40, -80 + k * 80, -10, -60 + k * 80, -28);
        // arcTo first draws a line to the arc's start at (-56, -31) for k = 0. The curve ends at
        // (-60, -28), only 5 units away, so the join looks continuous.
        w.arcTo(QRectF(-70 + k * 80, -38, 14, 14), 0, 270);
        p.drawPath(w);
    }
}

void hammer(QPainter& p, const WeaponColours& c)
{
    // The shaft ends at 90, inside the head that begins at 80, so its round end is hidden.
    shaft(p, c, -184, 90, 14, QColor(90, 50, 30));
    QPainterPath head;
    head.addRoundedRect(QRectF(80, -58, 76, 116), 16, 16);
    QLinearGradient g(80, 0, 156, 0);
    g.setColorAt(0, c.metal.darker(150));
    g.setColorAt(0.4, c.metal.lighter(120));
    g.setColorAt(1, c.metal.darker(170));
    shape(p, c, head, g, 2.2);
    // Dragon scales and a flame band.
    p.setPen(QPen(c.metal.darker(200), 1.1));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree. Starting at 180 and sweeping 180 counterclockwise
    // draws the lower half of each ellipse. Odd rows shift by 10, half a scale's width, so the
    // scales interlock.
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k)
            p.drawArc(QRectF(88 + k * 20 + (r % 2) * 10, -44 + r * 22, 20, 16), 180 * 16, 180 * 16);
    p.setPen(line(c, 1.4));
    // The band is painted after the scales so that it covers those crossing the middle of the
    // head.
    p.setBrush(c.main);
    p.drawRect(QRectF(80, -8, 76, 16));
    p.setPen(QPen(c.accent, 1.4));
    for (int k = 0; k < 5; ++k)
        p.drawLine(QPointF(86 + k * 15, 6), QPointF(92 + k * 15, -6));
    QPainterPath spike;
    spike.moveTo(156, -18);
    spike.lineTo(188, 0);
    spike.lineTo(156, 18);
    spike.closeSubpath();
    shape(p, c, spike, steel(c, -18, 18));
    gem(p, c, QPointF(118, -34), 6);
}

void fan(QPainter& p, const WeaponColours& c)
{
    // The pivot anchors the whole fan: the leaf, the hub, the ribs and the tassel are measured
    // from it, and the leaf's top reaches y = 70 - 170 = -100.
    const QPointF pivot(0, 70);
    QPainterPath leaf;
    leaf.moveTo(pivot);
    // Since the path already starts at the pivot, arcTo adds the straight side itself. The arc
    // runs counterclockwise from 20 to 160 degrees, which closes into a sector.
    leaf.arcTo(QRectF(pivot.x() - 170, pivot.y() - 170, 340, 340), 20, 140);
    leaf.closeSubpath();
    QPainterPath hub;
    hub.addEllipse(pivot, 60, 60);
    QRadialGradient g(pivot, 170);
    // The first stop lies at 0.35 × 170 = 59.5, the edge of the cut-out hub, so the whole fade
    // falls on the visible leaf.
    g.setColorAt(0.35, QColor(252, 250, 246));
    g.setColorAt(1, c.main.lighter(150));
    shape(p, c, leaf.subtracted(hub), g);
    // Ribs.
    p.setPen(QPen(QColor(110, 80, 50), 2.2));
    // Fifteen ribs, 10 degrees apart, over the same 20 to 160 degrees as the leaf. Sine is negated
    // because y grows downwards while arcTo measures angles counterclockwise.
    for (int k = 0; k <= 14; ++k) {
        const double a = (20 + k * 10) * M_PI / 180;
        const QPointF d(std::cos(a), -std::sin(a));
        // The two outer ribs run the full length as guards, while the others stop at radius 60,
        // where the leaf begins.
        p.drawLine(pivot + d * 6, pivot + d * (k == 0 || k == 14 ? 172 : 60));
    }
    p.setPen(QPen(withAlpha(c.ink, 70), 1));
    // The inner ribs carry on as faint folds, from 62 to 168, so they stay just inside the leaf's
    // two edges at 60 and 170.
    for (int k = 1; k < 14; ++k) {
        const double a = (20 + k * 10) * M_PI / 180;
        const QPointF d(std::cos(a), -std::sin(a));
        p.drawLine(pivot + d * 62, pivot + d * 168);
    }
    // Flowing clouds painted on the leaf.
    p.setPen(QPen(c.main.darker(120), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        const QPointF at(-70 + k * 60, -30 - (k % 2) * 24);
        QPainterPath cl;
        cl.moveTo(at);
        // The box is placed so that its point at 180 degrees is `at` itself, which avoids a stray
        // joining line. The negative sweep turns clockwise over the top and ends at the bottom,
        // where the tail takes over.
        cl.arcTo(QRectF(at.x(), at.y() - 12, 24, 24), 180, -270);
        cl.quadTo(at + QPointF(30, 18), at + QPointF(50, 8));
        p.drawPath(cl);
    }
    p.setPen(line(c));
    p.setBrush(kGold);
    p.drawEllipse(pivot, 6, 6);
    tassel(p, c, pivot + QPointF(0, 4), 56);
}

void flute(QPainter& p, const WeaponColours& c)
{
    QPainterPath tube;
    tube.addRoundedRect(QRectF(-176, -12, 352, 24), 10, 10);
    QLinearGradient g(0, -12, 0, 12);
    g.setColorAt(0, c.main.lighter(170));
    g.setColorAt(0.35, c.main.lighter(115));
    g.setColorAt(1, c.main.darker(150));
    shape(p, c, tube, g, 2);
    // Bindings, holes and the blowing hole.
    p.setPen(line(c, 1));
    p.setBrush(kGold);
    // The bands are 26 high on a tube of 24, so they show as raised rings.
    for (double x : {-168.0, -120.0, 70.0, 164.0})
        p.drawRect(QRectF(x, -13, 6, 26));
    p.setBrush(c.ink);
    p.drawEllipse(QPointF(-96, 0), 5, 4);
    // The holes run from x = -20 to 65 with a radius of 4. The last ends at 69, just before the
    // band at 70, so wider spacing would run into it.
    for (int k = 0; k < 6; ++k)
        p.drawEllipse(QPointF(-20 + k * 17, 0), 4, 4);
    p.setPen(QPen(withAlpha(QColor(255, 255, 255), 160), 2));
    p.drawLine(QPointF(-160, -6), QPointF(160, -6));
    // A luan bird pendant on a cord from the end.
    p.setPen(QPen(c.main.darker(140), 1.4));
    p.drawLine(QPointF(166, 10), QPointF(170, 50));
    p.save();
    // The bird is drawn around its own origin, placed 10 below the end of the cord.
    p.translate(170, 60);
    QPainterPath bird;
    bird.moveTo(-14, 0);
    bird.cubicTo(-10, -14, 8, -14, 12, -4);
    bird.lineTo(20, -8);
    bird.lineTo(14, 2);
    bird.cubicTo(8, 12, -6, 12, -14, 0);
    // The tail is a second, open subpath: its fill is closed by a straight line, but no outline is
    // drawn along that line.
    bird.moveTo(-12, 2);
    bird.cubicTo(-30, 10, -36, 30, -30, 40);
    bird.cubicTo(-22, 26, -14, 16, -6, 8);
    shape(p, c, bird, lacquer(c.accent, -14, 40), 1.2);
    p.restore();
    // After the restore, positions are measured on the weapon again, so the tassel hangs from y =
    // 72, within the bird's body.
    tassel(p, c, QPointF(170, 72), 50);
}

void staff(QPainter& p, const WeaponColours& c)
{
    shaft(p, c, -184, 120, 12, QColor(236, 232, 220));
    // A crescent moon holding an orb.
    QPainterPath moon;
    // The cutting circle lies about 20 units off centre, so it breaks through the rim and leaves a
    // crescent open towards the tip.
    moon.addEllipse(QPointF(150, 0), 46, 46);
    QPainterPath bite;
    bite.addEllipse(QPointF(168, -8), 40, 40);
    QLinearGradient g(110, -46, 190, 46);
    g.setColorAt(0, QColor(250, 246, 226));
    g.setColorAt(1, kGold);
    shape(p, c, moon.subtracted(bite), g);
    // The orb fits wholly in the hollow: its centre is 10 from the cutting circle's, and 10 + 16
    // is less than that circle's radius of 40. Its glow reaches 48 and tints the crescent.
    gem(p, c, QPointF(160, -2), 16);
    // Ribbons.
    p.setPen(QPen(withAlpha(c.main, 220), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int s : {-1, 1}) {
        QPainterPath r;
        r.moveTo(112, 6);
        // The sign bends the ribbons apart from their shared start at (112, 6). They end at y = 10
        // for s = -1 and y = 70 for s = 1.
        r.cubicTo(90, 30 * s + 20, 60, -10 * s + 40, 30, 30 * s + 40);
        p.drawPath(r);
    }
    p.setPen(QPen(withAlpha(c.accent, 200), 1.2));
    // Five small crosses trail back from (176, -52) to (136, -40).
    for (int k = 0; k < 5; ++k) {
        const QPointF at(176 - k * 10, -52 + k * 3);
        p.drawLine(at - QPointF(4, 0), at + QPointF(4, 0));
        p.drawLine(at - QPointF(0, 4), at + QPointF(0, 4));
    }
}

void bells(QPainter& p, const WeaponColours& c)
{
    // A ring on a short handle, with bells and star charms hanging from it.
    grip(p, c, -176, -70, 18);
    pommel(p, c, -180, 10);
    p.setPen(QPen(kGold.darker(130), 7));
    p.setBrush(Qt::NoBrush);
    // The same ellipse is stroked twice, 7 wide in dark gold and then 3 wide in light gold, so the
    // ring looks rounded. The empty brush keeps its middle open.
    p.drawEllipse(QPointF(20, -10), 86, 62);
    p.setPen(QPen(kGold.lighter(130), 3));
    p.drawEllipse(QPointF(20, -10), 86, 62);
    p.setPen(line(c, 1.2));
    p.setBrush(kGold);
    // This block bridges the grip's end at -70 and the ring's leftmost point at 20 - 86 = -66.
    p.drawRect(QRectF(-72, -8, 10, 16));
    for (int k = 0; k < 7; ++k) {
        // Angles go from 200 to 338 degrees, where the sine is negative, so subtracting it puts
        // the bells on the ring's lower half. The first hangs from about (-61, 11).
        const double a = (200 + k * 23) * M_PI / 180;
        const QPointF top(20 + 86 * std::cos(a), -10 - 62 * std::sin(a));
        const QPointF bell = top + QPointF(0, 20);
        p.setPen(QPen(c.main.darker(120), 1.2));
        p.drawLine(top, bell - QPointF(0, 10));
        QPainterPath b;
        b.moveTo(bell + QPointF(-11, 8));
        b.cubicTo(bell + QPointF(-12, -12), bell + QPointF(12, -12), bell + QPointF(11, 8));
        b.closeSubpath();
        QRadialGradient g(bell + QPointF(-4, -4), 14);
        g.setColorAt(0, QColor(255, 244, 200));
        g.setColorAt(1, kGold.darker(140));
        shape(p, c, b, g, 1.2);
        p.setBrush(c.ink);
        // The clapper is centred 1 unit below the rim at 8, so it peeks out. It reuses the pen
        // that shape() left set.
        p.drawEllipse(bell + QPointF(0, 9), 3, 3);
    }
    // Star charms.
    for (int k = 0; k < 3; ++k) {
        const QPointF at(-10 + k * 40, 40 + (k % 2) * 14);
        QPainterPath star;
        // Ten points, 36 degrees apart, alternate between radius 11 and 4.5. Starting at -90
        // degrees puts the first outer point straight up, and the result is a five-pointed star.
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 4.5 : 11, a = (i * 36 - 90) * M_PI / 180;
            const QPointF pt = at + QPointF(std::cos(a), std::sin(a)) * r;
            if (i == 0)
                star.moveTo(pt);
            else
                star.lineTo(pt);
        }
        star.closeSubpath();
        radialGlow(p, at, 22, withAlpha(c.accent, 120));
        shape(p, c, star, c.accent.lighter(120), 1);
    }
}

void dagger(QPainter& p, const WeaponColours& c)
{
    // Drawn large: the dagger is short.
    p.save();
    // The scale also widens the pens: the 1.8 outline becomes 2.43, and the tip at 128 lands at
    // 172.8, close to the reach of the other blades.
    p.scale(1.35, 1.35);
    QPainterPath b;
    b.moveTo(-20, -12);
    b.quadTo(60, -16, 128, -4);
    b.quadTo(100, 6, 70, 10);
    b.lineTo(-20, 12);
    b.closeSubpath();
    shape(p, c, b, steel(c, -16, 12));
    p.setPen(QPen(withAlpha(c.accent, 200), 1.2));
    p.drawLine(QPointF(-14, -2), QPointF(100, -6));
    QPainterPath guard;
    guard.moveTo(-22, -26);
    guard.quadTo(-30, 0, -22, 26);
    guard.lineTo(-32, 26);
    guard.quadTo(-40, 0, -32, -26);
    guard.closeSubpath();
    shape(p, c, guard, lacquer(c.main, -26, 26));
    grip(p, c, -92, -32, 14);
    pommel(p, c, -98, 8);
    // The gem shares the pommel's centre at half its radius, so it must follow the pommel to stay
    // visible.
    gem(p, c, QPointF(-98, 0), 4);
    p.restore();
}

void scythe(QPainter& p, const WeaponColours& c)
{
    shaft(p, c, -184, 150, 12, QColor(40, 30, 46));
    QPainterPath blade;
    // The blade leaves the shaft between x = 112 and 140 and sweeps back above it to a tip at
    // (-60, -80), on the handle's side.
    blade.moveTo(140, -6);
    blade.cubicTo(120, -70, 40, -96, -60, -80);
    blade.cubicTo(20, -70, 90, -40, 112, 8);
    blade.closeSubpath();
    QLinearGradient g(40, -96, 80, 0);
    g.setColorAt(0, c.metal.lighter(140));
    g.setColorAt(0.5, c.metal);
    g.setColorAt(1, c.metal.darker(170));
    shape(p, c, blade, g, 2);
    p.setPen(QPen(withAlpha(c.accent, 210), 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath edge;
    edge.moveTo(120, -20);
    edge.cubicTo(96, -60, 40, -80, -40, -80);
    p.drawPath(edge);
    p.setPen(line(c));
    p.setBrush(kGold);
    // The collar spans 108 to 148 and covers the blade's root. It is drawn after the blade for
    // that reason, and the gem sits at its centre, 128.
    p.drawRoundedRect(QRectF(108, -12, 40, 24), 6, 6);
    gem(p, c, QPointF(128, 0), 6);
    tassel(p, c, QPointF(100, 8), 50);
}

void chainWhip(QPainter& p, const WeaponColours& c)
{
    grip(p, c, -184, -120, 18);
    pommel(p, c, -188, 9);
    // Links along a wave, each a rounded bar turned to the curve.
    QPointF prev(-118, 0);
    // Points lie 22 apart along a sine wave of height 40, and each link is placed at the middle of
    // the chord between two points and turned to match it. For k = 1 the chord runs from (-118, 0)
    // to about (-96, 20.9), so the link sits at (-107, 10.5), turned about 43.5 degrees.
    for (int k = 1; k <= 13; ++k) {
        const double x = -118 + k * 22;
        const QPointF at(x, 40 * std::sin(k * 0.55));
        const QPointF mid = (prev + at) / 2;
        const double angle = std::atan2(at.y() - prev.y(), at.x() - prev.x()) * 180 / M_PI;
        p.save();
        p.translate(mid);
        p.rotate(angle);
        QPainterPath link;
        link.addRoundedRect(QRectF(-12, -5, 24, 10), 5, 5);
        shape(p, c, link, steel(c, -5, 5), 1.2);
        p.setPen(QPen(c.main, 1.6));
        p.drawLine(QPointF(-6, 0), QPointF(6, 0));
        p.restore();
        // This must come after the link is drawn. Once the loop ends, prev is the chain's last
        // point, and the dart and its glow hang from it.
        prev = at;
    }
    // Dart blade at the end.
    const double angle = std::atan2(40 * std::sin(13 * 0.55) - 40 * std::sin(12 * 0.55), 22.0) * 180 / M_PI;
    p.save();
    p.translate(prev);
    p.rotate(angle);
    QPainterPath dart;
    dart.moveTo(0, -8);
    dart.lineTo(34, 0);
    dart.lineTo(0, 8);
    dart.lineTo(6, 0);
    dart.closeSubpath();
    shape(p, c, dart, steel(c, -8, 8));
    p.restore();
    radialGlow(p, prev, 30, withAlpha(c.accent, 90));
}

void crossbow(QPainter& p, const WeaponColours& c)
{
    // Stock.
    QPainterPath stock;
    stock.moveTo(-176, -10);
    stock.lineTo(120, -10);
    stock.lineTo(130, 0);
    stock.lineTo(120, 10);
    stock.lineTo(-120, 12);
    stock.quadTo(-150, 40, -180, 34);
    stock.closeSubpath();
    shape(p, c, stock, lacquer(QColor(60, 40, 50), -10, 34), 2);
    // Prod and string.
    QPainterPath prod;
    prod.moveTo(96, -4);
    // The two limbs are open subpaths mirrored in y, so no outline crosses their bases at the
    // stock. One gradient from -120 to 120 shades both, which makes the upper limb the lighter
    // one.
    prod.cubicTo(76, -60, 60, -100, 40, -118);
    prod.lineTo(46, -120);
    prod.cubicTo(70, -100, 88, -60, 104, -4);
    prod.moveTo(96, 4);
    prod.cubicTo(76, 60, 60, 100, 40, 118);
    prod.lineTo(46, 120);
    prod.cubicTo(70, 100, 88, 60, 104, 4);
    shape(p, c, prod, lacquer(c.main, -120, 120), 1.6);
    p.setPen(QPen(QColor(230, 226, 214), 1.2));
    // The string is drawn back from both tips to (-20, 0), where the bolt's tail starts, so the
    // crossbow appears cocked.
    p.drawLine(QPointF(42, -118), QPointF(-20, 0));
    p.drawLine(QPointF(42, 118), QPointF(-20, 0));
    // Bolt.
    p.setPen(line(c, 1));
    p.setBrush(QColor(150, 140, 130));
    p.drawRect(QRectF(-20, -3, 170, 6));
    QPainterPath head;
    head.moveTo(150, -7);
    head.lineTo(180, 0);
    head.lineTo(150, 7);
    head.closeSubpath();
    shape(p, c, head, steel(c, -7, 7), 1.2);
    // Trigger and the stirrup at the front.
    p.setPen(line(c, 1.6));
    p.setBrush(c.metal);
    // Left open on purpose of its shape: the fill closes it along y = 12, but no outline is drawn
    // where it meets the stock.
    QPainterPath trig;
    trig.moveTo(-60, 12);
    trig.quadTo(-64, 30, -54, 40);
    trig.lineTo(-50, 38);
    trig.quadTo(-56, 28, -52, 12);
    p.drawPath(trig);
    p.setBrush(Qt::NoBrush);
    // From -90 degrees, a sweep of 180 passes through the right side, so only the front half of
    // the ellipse is drawn.
    p.drawArc(QRectF(118, -16, 36, 32), -90 * 16, 180 * 16);
    // Painted last so that it covers the spot where the string and the bolt meet.
    gem(p, c, QPointF(-20, 0), 5);
}

struct Shape {
    WeaponKind kind;
    void (*paint)(QPainter&, const WeaponColours&);
};

// One row per kind of weapon, in the order of WeaponKind.
constexpr Shape kShapes[] = {
    {WeaponKind::Sword, sword},           {WeaponKind::Saber, saber},     {WeaponKind::Bow, bow},
    {WeaponKind::Greatsword, greatsword}, {WeaponKind::Halberd, halberd}, {WeaponKind::TwinBlades, twinBlades},
    {WeaponKind::Spear, spear},           {WeaponKind::Hammer, hammer},   {WeaponKind::Fan, fan},
    {WeaponKind::Flute, flute},           {WeaponKind::Staff, staff},     {WeaponKind::Bells, bells},
    {WeaponKind::Dagger, dagger},         {WeaponKind::Scythe, scythe},   {WeaponKind::ChainWhip, chainWhip},
    {WeaponKind::Crossbow, crossbow},
};

// Checks the table while compiling, because drawWeapon uses the kind as a row number. If the Saber
// and Bow rows were swapped, row 1 would hold Bow and the build would stop.
consteval bool oneShapePerKind()
{
    constexpr auto kinds = static_cast<std::size_t>(design::kWeaponKindCount);
    // The sizes are compared first, so the loop below can't read past the table.
    if (std::size(kShapes) != kinds)
        return false;
    for (std::size_t i = 0; i < kinds; ++i)
        if (kShapes[i].kind != static_cast<WeaponKind>(i))
            return false;
    return true;
}
static_assert(oneShapePerKind(), "every kind of weapon has one painter, at its own row");

}  // namespace

// Picks the painter by using the kind's value as the row, so `kind` must be one of the declared
// kinds. The caller sets the position and scale beforehand. The transform comes back unchanged,
// but the pen and brush stay as the last part left them.
void drawWeapon(QPainter& p, design::WeaponKind kind, const WeaponColours& c)
{
    kShapes[static_cast<std::size_t>(kind)].paint(p, c);
}

}  // namespace vm::forge::sheets
