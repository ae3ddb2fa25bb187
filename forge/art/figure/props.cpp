// What the figures carry: weapons slung behind the back, and the small
// things held before the chest (a bowl of wine, a bird, a go stone...).
#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "forge/art/figure/parts.h"
#include "forge/art/figure/variant_table.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/glow.h"

namespace vm::forge::figart {

using namespace kit;

namespace {

const QColor kSteel(200, 208, 220);
const QColor kGold(222, 176, 70);
const QColor kWood(120, 78, 44);

// The stops at 0.5 and 0.51 nearly coincide, which gives a hard ridge down x = 0 instead of a
// smooth blend. The gradient lives in the painter's current coordinates, so the blade has to be
// drawn around its own y axis for the ridge to run along its middle.
QBrush bladeBrush(double halfWidth)
{
    QLinearGradient g(-halfWidth, 0, halfWidth, 0);
    g.setColorAt(0, kSteel.lighter(125));
    g.setColorAt(0.5, kSteel);
    g.setColorAt(0.51, kSteel.darker(135));
    g.setColorAt(1, kSteel.darker(115));
    return g;
}

// A straight sword along the local y axis: pommel at y = 0, point at
// y = -length. `curve` bends the blade into a saber.
void sword(QPainter& p, const Look& look, double length, double width, const QColor& hilt, double curve = 0)
{
    // The hilt takes a fifth of the length: a sword of 360 has 72 for the grip, and the blade runs
    // from y = -78 to -360.
    const double grip = length * 0.2;
    QPainterPath blade;
    // The blade starts 6 above the grip while the guard covers the 8 above it, so the guard,
    // painted later, hides the blade's flat base.
    blade.moveTo(-width / 2, -grip - 6);
    blade.quadTo(-width / 2 + curve, -length * 0.6, -width / 2 + curve * 1.4, -length + width);
    blade.lineTo(curve * 1.5, -length);
    // This shoulder sits lower than the left one, giving a slanted tip: at length 360 and width 16
    // the edges end at -344 on the left and -334.4 on the right.
    blade.lineTo(width / 2 + curve * 1.4, -length + width * 1.6);
    blade.quadTo(width / 2 + curve, -length * 0.6, width / 2, -grip - 6);
    blade.closeSubpath();
    p.setPen(inkPen(look, 1.6));
    p.setBrush(bladeBrush(width / 2));
    p.drawPath(blade);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.2));
    p.drawLine(QPointF(0, -grip - 12), QPointF(curve * 1.2, -length * 0.9));
    // Guard, grip and pommel.
    p.setPen(inkPen(look, 1.4));
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(-width * 1.6, -grip - 8, width * 3.2, 8), 3, 3);
    p.setBrush(hilt);
    p.drawRoundedRect(QRectF(-width * 0.35, -grip, width * 0.7, grip - 4), 2, 2);
    p.setPen(QPen(hilt.darker(160), 1));
    // Slanted binding across the grip. Stopping before y = -6 keeps the last line, which drops by
    // 3, inside the grip's lower end at -4; a grip of 24 gets lines at -20, -14 and -8.
    for (double y = -grip + 4; y < -6; y += 6)
        p.drawLine(QPointF(-width * 0.35, y), QPointF(width * 0.35, y + 3));
    p.setPen(inkPen(look, 1.4));
    p.setBrush(kGold);
    p.drawEllipse(QPointF(0, -2), width * 0.45, width * 0.45);
}

// Draws a shaft along the local y axis. Since y grows downwards, `from` is the lower end and must
// be larger than `to` for a positive height: 480 and -110 give 590.
void pole(QPainter& p, const Look& look, double from, double to, double width, const QColor& c)
{
    QLinearGradient g(-width / 2, 0, width / 2, 0);
    g.setColorAt(0, c.lighter(140));
    g.setColorAt(1, c.darker(140));
    p.setPen(inkPen(look, 1.4));
    p.setBrush(g);
    p.drawRect(QRectF(-width / 2, to, width, from - to));
}

// Draws a point whose base is at `y` and whose tip is at y - len. `width` is the offset of the
// curves' control points, not the real half width: with 16, the edges bulge only to about 9.4 from
// the axis.
void spearHead(QPainter& p, const Look& look, double y, double len, double width)
{
    QPainterPath head;
    head.moveTo(0, y - len);
    head.quadTo(width, y - len * 0.4, width * 0.3, y);
    head.lineTo(-width * 0.3, y);
    head.quadTo(-width, y - len * 0.4, 0, y - len);
    head.closeSubpath();
    p.setPen(inkPen(look, 1.4));
    p.setBrush(bladeBrush(width));
    p.drawPath(head);
    // Tassel under the head.
    p.setBrush(rgb(look.colours.trim));
    QPainterPath tassel;
    tassel.moveTo(-4, y + 4);
    tassel.quadTo(-16, y + 30, -10, y + 44);
    tassel.lineTo(8, y + 40);
    tassel.quadTo(10, y + 24, 4, y + 4);
    tassel.closeSubpath();
    p.drawPath(tassel);
}

// Draws one blade, with its cutting edge towards positive x; the caller mirrors the painter to get
// the other. The inner side starts at x = 4, inside a haft of width 12, so no gap shows between
// them.
void axeHead(QPainter& p, const Look& look, double y)
{
    QPainterPath a;
    a.moveTo(4, y - 20);
    a.cubicTo(40, y - 50, 70, y - 40, 70, y - 20);
    a.cubicTo(80, y + 10, 70, y + 36, 64, y + 44);
    a.cubicTo(52, y + 24, 30, y + 14, 4, y + 14);
    a.closeSubpath();
    p.setPen(inkPen(look, 1.8));
    p.setBrush(QBrush(bladeBrush(40)));
    QLinearGradient g(0, y - 40, 70, y + 40);
    g.setColorAt(0, QColor(90, 90, 100));
    g.setColorAt(0.7, QColor(60, 58, 66));
    g.setColorAt(1, QColor(220, 220, 230));
    // The gradient runs from the haft to the lower edge, so the dark metal turns bright only near
    // the cutting side.
    p.setBrush(g);
    p.drawPath(a);
    p.setPen(QPen(QColor(230, 60, 40, 180), 2));
    p.drawLine(QPointF(20, y - 6), QPointF(50, y - 2));
}

void flower(QPainter& p, QPointF c, double r, const QColor& petal)
{
    p.setPen(QPen(petal.darker(150), 1.0));
    p.setBrush(petal);
    for (int k = 0; k < 5; ++k) {
        // Petals are 72 degrees apart, and the -90 puts the first one straight up, because y
        // points down.
        const double a = (k * 72 - 90) * M_PI / 180;
        // Petals reach 1.15 r from the centre, so a flower of r = 18 extends to about 20.7.
        // Neighbouring petals overlap, and the yellow heart painted afterwards covers the place
        // where they meet.
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.6, r * 0.55, r * 0.55);
    }
    p.setBrush(QColor(250, 214, 80));
    p.drawEllipse(c, r * 0.28, r * 0.28);
}

void insect(QPainter& p, QPointF c, double size, double angle, const QColor& glowColour)
{
    // The glow is painted before the transform, directly at `c`; being round, it needs no
    // rotation.
    radialGlow(p, c, size * 2.2, withAlpha(glowColour, 90));
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(QPen(QColor(20, 30, 30), 0.8));
    // The two passes mirror the wings by the sign of s. The upper wing's inner end touches the
    // body axis and its outer end lies 1.2 sizes away, 16.8 for a size of 14. The body comes last
    // and covers the wing roots.
    for (int s : {-1, 1}) {
        QRadialGradient g(QPointF(s * size * 0.6, -size * 0.2), size);
        g.setColorAt(0, glowColour.lighter(140));
        g.setColorAt(1, glowColour.darker(200));
        p.setBrush(g);
        p.drawEllipse(QPointF(s * size * 0.6, -size * 0.25), size * 0.6, size * 0.45);
        p.drawEllipse(QPointF(s * size * 0.45, size * 0.35), size * 0.4, size * 0.32);
    }
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(0, 0), size * 0.12, size * 0.55);
    p.restore();
}

}  // namespace

// Draws a closed fist centred on `at`. The shape is 20 high before scaling, so `size` is the
// height of the fist: 24 gives one 28.8 wide and 24 high. The save and restore leave the caller's
// pen, brush and transform as they were. Most painters call this after the object, so that the
// fingers close over it.
void paintHand(QPainter& p, const Look& look, QPointF at, double angleDegrees, double size)
{
    const QColor skin = colourSkin(look);
    p.save();
    p.translate(at);
    p.rotate(angleDegrees);
    p.scale(size / 20.0, size / 20.0);
    QPainterPath fist;
    fist.addRoundedRect(QRectF(-12, -10, 24, 20), 9, 9);
    QPainterPath thumb;
    thumb.addEllipse(QPointF(-10, -8), 7, 5);
    p.setPen(inkPen(look, 1.6));
    p.setBrush(skin);
    p.drawPath(fist);
    p.drawPath(thumb);
    p.setPen(QPen(withAlpha(skin.darker(160), 180), 1.0));
    for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(-4 + k * 6, -10), QPointF(-4 + k * 6, -3));
    p.restore();
}

namespace {

// Long weapons slung across the back, on the side of the open picture or
// (the greatsword) the other.
void slungSword(QPainter& p, const Look& look)
{
    // None of the slung painters restores the transform itself; paintIsolated() does that for
    // them.
    const Body b = bodyOf(look);
    const double side = look.figureLeft ? -1 : 1;
    p.translate(side * (b.shoulder - 6), 40);
    p.rotate(side * 32);
    // Moving after the rotation slides the sword along its own tilted axis. The pommel ends up 160
    // below the shoulder point and the tip, at 360 - 160, 200 above it, leaning outwards.
    p.translate(0, 160);
    sword(p, look, 360, 16, rgb(look.colours.secondary));
}

void slungGreatsword(QPainter& p, const Look& look)
{
    const Body b = bodyOf(look);
    const double side = look.figureLeft ? -1 : 1;
    // The negated `side` puts this sword at the opposite shoulder from slungSword(). Of its 420
    // length, 180 lies below the pivot and 240 rises above it.
    p.translate(-side * (b.shoulder - 20), 30);
    p.rotate(-side * 22);
    p.translate(0, 180);
    sword(p, look, 420, 34, QColor(60, 40, 30));
}

// A pole standing behind the shoulder; the painter is left at its axis.
void slungPole(QPainter& p, const Look& look, double width, const QColor& shaft)
{
    const Body b = bodyOf(look);
    const double side = look.figureLeft ? -1 : 1;
    p.translate(side * (b.shoulder + 36), 0);
    p.rotate(side * 10);
    // The shaft's top is at y = -110. The spear and lance heads are placed at that same number, so
    // a change here must be made there too.
    pole(p, look, 480, -110, width, shaft);
}

void slungSpear(QPainter& p, const Look& look)
{
    slungPole(p, look, 9, kWood);
    spearHead(p, look, -110, 90, 16);
}

void slungHalberd(QPainter& p, const Look& look)
{
    // slungSpear() leaves the painter on the tilted shaft, and the crescent below is drawn in
    // those coordinates. A save and restore around the spear would detach the blade from it.
    slungSpear(p, look);
    // The crescent blade of the halberd.
    QPainterPath moon;
    moon.moveTo(6, -150);
    moon.cubicTo(54, -170, 70, -120, 56, -90);
    moon.cubicTo(48, -110, 30, -122, 6, -118);
    moon.closeSubpath();
    p.setPen(inkPen(look, 1.6));
    // The crescent begins at x = 6, right of the brush's ridge at 0, so it takes only the darker
    // half of the steel.
    p.setBrush(bladeBrush(30));
    p.drawPath(moon);
}

void slungLance(QPainter& p, const Look& look)
{
    const double side = look.figureLeft ? -1 : 1;
    slungPole(p, look, 12, rgb(look.colours.secondary));
    QPainterPath cone;
    // The cone's base lies on the shaft's top at -110 and its tip is 140 higher.
    cone.moveTo(0, -250);
    cone.lineTo(20, -110);
    cone.lineTo(-20, -110);
    cone.closeSubpath();
    p.setPen(inkPen(look, 1.6));
    p.setBrush(bladeBrush(20));
    p.drawPath(cone);
    p.setBrush(rgb(look.colours.secondary));
    QPainterPath pennant;
    pennant.moveTo(-5, -110);
    // Using -side makes the pennant fly back towards the figure. The middle point, at 60 against
    // 80 and 84, cuts the notch of the swallowtail.
    pennant.lineTo(-side * 80, -96);
    pennant.lineTo(-side * 60, -78);
    pennant.lineTo(-side * 84, -62);
    pennant.lineTo(-5, -70);
    pennant.closeSubpath();
    p.drawPath(pennant);
}

// A double-bladed axe: the head mirrored on both sides of the haft.
void slungAxe(QPainter& p, const Look& look)
{
    const Body b = bodyOf(look);
    const double side = look.figureLeft ? -1 : 1;
    p.translate(side * (b.shoulder + 20), 10);
    p.rotate(side * 16);
    pole(p, look, 460, -100, 12, kWood.darker(130));
    // The scalings accumulate: the first head is drawn with factor `side`, the second with -side.
    // With side = -1 that is -1 and then +1, so both blades appear either way and only their order
    // changes.
    p.scale(side, 1);
    axeHead(p, look, -70);
    p.scale(-1, 1);
    axeHead(p, look, -70);
}

void heldFan(QPainter& p, const Look& look)
{
    const double side = look.figureLeft ? -1 : 1;  // the hand nearer the open side of the picture
    const QPointF hand(-side * 40, 230);
    p.save();
    p.translate(hand);
    p.rotate(-side * 25);
    QPainterPath fan;
    fan.moveTo(0, 0);
    // Arc angles run anticlockwise from the positive x axis, so 40 plus a sweep of 100 ends at 140
    // and the fan opens upwards, symmetrical about 90 degrees.
    fan.arcTo(QRectF(-110, -110, 220, 220), 40, 100);
    fan.closeSubpath();
    QPainterPath inner;
    inner.addEllipse(QPointF(0, 0), 40, 40);
    // Cutting out the circle of radius 40 leaves a band from 40 to 110, the folded leaf without
    // its pivot end.
    const QPainterPath leaf = fan.subtracted(inner);
    QRadialGradient g(QPointF(0, 0), 110);
    g.setColorAt(0.3, QColor(255, 255, 255));
    g.setColorAt(1, rgb(look.colours.secondary).lighter(110));
    p.setPen(inkPen(look, 1.6));
    p.setBrush(g);
    p.drawPath(leaf);
    p.setPen(QPen(withAlpha(rgb(look.colours.line), 120), 1));
    // Eleven ribs from 40 to 140 degrees match the arc above. The sine is negated because y points
    // down, and stopping at 108 keeps the ribs just inside the rim of 110.
    for (int k = 0; k <= 10; ++k) {
        const double a = (40 + k * 10) * M_PI / 180;
        p.drawLine(QPointF(std::cos(a), -std::sin(a)) * 40, QPointF(std::cos(a), -std::sin(a)) * 108);
    }
    // A painted cloud on the leaf.
    p.setPen(QPen(rgb(look.colours.trim), 2));
    p.setBrush(Qt::NoBrush);
    // drawArc() counts in sixteenths of a degree, so 180 * 16 is the upper half of the ellipse.
    p.drawArc(QRectF(-30, -90, 30, 22), 0, 180 * 16);
    p.drawArc(QRectF(-6, -96, 30, 26), 0, 180 * 16);
    p.restore();
    // The restore has dropped the fan's rotation, so the same angle is passed again to keep the
    // fist in line with it.
    paintHand(p, look, hand, -side * 25, 24);
}

void heldDagger(QPainter& p, const Look& look)
{
    const double side = look.figureLeft ? -1 : 1;  // the hand nearer the open side of the picture
    const QPointF hand(-side * 50, 240);
    p.save();
    // The pommel is 14 below the hand's centre and the grip is 24 long, so the grip runs roughly
    // from 14 below to 10 above. The fist of size 26 covers it and leaves the guard visible.
    p.translate(hand + QPointF(0, 14));
    p.rotate(side * 15);
    sword(p, look, 120, 14, rgb(look.colours.secondary));
    p.restore();
    paintHand(p, look, hand, 0, 26);
}

void heldRaisedSword(QPainter& p, const Look& look)
{
    const double side = look.figureLeft ? -1 : 1;  // the hand nearer the open side of the picture
    const QPointF hand(side * 50, 250);
    p.save();
    p.translate(hand + QPointF(0, 22));
    p.rotate(side * 8);
    sword(p, look, 360, 18, rgb(look.colours.secondary));
    p.restore();
    paintHand(p, look, hand, 0, 28);
    // The second fist sits 16 lower on the same grip, which is 72 long, and overlaps the first
    // because it is painted later.
    paintHand(p, look, hand + QPointF(0, 16), 0, 26);
}

void heldBird(QPainter& p, const Look& look)
{
    const double side = look.figureLeft ? -1 : 1;  // the hand nearer the open side of the picture
    const QPointF hand(-side * 70, 180);
    // Here the hand is painted first, since the bird perches on top of it.
    paintHand(p, look, hand, -side * 10, 24);
    p.save();
    p.translate(hand + QPointF(0, -22));
    // The bird is drawn facing positive x and flipped by -side, so it looks away from the figure's
    // centre line. With side = 1 the hand is at x = -70 and the beak's tip at -100.
    p.scale(-side, 1);
    QPainterPath body;
    body.addEllipse(QPointF(0, 0), 18, 13);
    QPainterPath head;
    head.addEllipse(QPointF(14, -12), 9, 9);
    QPainterPath tail;
    tail.moveTo(-14, 2);
    tail.lineTo(-36, 12);
    tail.lineTo(-32, -2);
    tail.closeSubpath();
    const QColor feather(90, 160, 220);
    p.setPen(inkPen(look, 1.4));
    p.setBrush(feather.darker(120));
    p.drawPath(tail);
    p.setBrush(feather);
    // Uniting body and head leaves a single outline, without a line across the neck. The tail is
    // painted earlier so the body covers its root.
    p.drawPath(body.united(head));
    p.setBrush(QColor(250, 200, 120));
    p.drawEllipse(QPointF(4, 5), 9, 6);
    p.setBrush(QColor(240, 170, 40));
    QPainterPath beak;
    beak.moveTo(22, -14);
    beak.lineTo(30, -11);
    beak.lineTo(22, -9);
    // The beak's path stays open: it is filled like a closed one, but no ink line is drawn where
    // it meets the head.
    p.drawPath(beak);
    p.setBrush(QColor(20, 20, 20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(17, -14), 2, 2);
    p.restore();
}

void heldFlowerSprig(QPainter& p, const Look& look)
{
    const double side = look.figureLeft ? -1 : 1;  // the hand nearer the open side of the picture
    const QColor trim = rgb(look.colours.trim);
    const QPointF hand(-side * 30, 250);
    p.setPen(QPen(QColor(80, 110, 50), 3));
    p.drawLine(hand, hand + QPointF(side * 20, -110));
    p.setBrush(QColor(90, 150, 70));
    p.setPen(inkPen(look, 1.0));
    p.drawEllipse(hand + QPointF(side * 8, -50), 10, 5);
    p.drawEllipse(hand + QPointF(side * 16, -80), 5, 10);
    // The larger blossom is centred 4 above the stem's end and hides it, as the fist painted last
    // hides the lower end.
    flower(p, hand + QPointF(side * 20, -114), 18, trim);
    flower(p, hand + QPointF(side * 4, -84), 12, trim.lighter(130));
    paintHand(p, look, hand, 0, 24);
}

void heldGourd(QPainter& p, const Look& look)
{
    const double side = look.figureLeft ? -1 : 1;  // the hand nearer the open side of the picture
    const QPointF hand(side * 64, 196);
    p.save();
    p.translate(hand + QPointF(0, 30));
    // Both bulbs share this one gradient, fixed in the gourd's coordinates, so the highlight at
    // the upper left lights them as a single body.
    QRadialGradient g(QPointF(-8, 10), 40);
    g.setColorAt(0, QColor(230, 180, 90));
    g.setColorAt(1, QColor(150, 90, 30));
    p.setPen(inkPen(look, 1.6));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 30), 30, 32);
    p.drawEllipse(QPointF(0, -8), 18, 18);
    p.setBrush(QColor(200, 40, 40));
    // The bulbs overlap from y = -2 to 10, and the red band at 6 to 12 covers the lower part of
    // that join.
    p.drawRoundedRect(QRectF(-14, 6, 28, 6), 2, 2);
    p.restore();
    paintHand(p, look, hand, 0, 26);
}

void heldWineBowl(QPainter& p, const Look& look)
{
    const double side = look.figureLeft ? -1 : 1;  // the hand nearer the open side of the picture
    const QPointF hand(side * 70, 170);
    p.save();
    p.translate(hand + QPointF(0, -26));
    QPainterPath bowl;
    bowl.moveTo(-40, 0);
    // A quadratic curve reaches only half way to its control point, so 46 gives a bowl 23 deep.
    // Its bottom is then 3 above the hand's centre, where the fist covers it.
    bowl.quadTo(0, 46, 40, 0);
    bowl.closeSubpath();
    QLinearGradient g(0, 0, 0, 30);
    g.setColorAt(0, QColor(210, 190, 160));
    g.setColorAt(1, QColor(120, 90, 60));
    p.setPen(inkPen(look, 1.8));
    p.setBrush(g);
    p.drawPath(bowl);
    p.setBrush(QColor(150, 40, 30));
    // The wine's surface is as wide as the bowl, 40 to each side, and turns the flat top edge into
    // a rim seen from slightly above.
    p.drawEllipse(QPointF(0, 0), 40, 8);
    // A splash over the rim.
    p.setBrush(QColor(190, 60, 40, 220));
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 5; ++k)
        p.drawEllipse(QPointF(-30 + k * 14, -10 - (k % 2) * 10), 3.4, 4.6);
    p.restore();
    paintHand(p, look, hand, side * 20, 28);
}

void heldGoStone(QPainter& p, const Look& look)
{
    const double side = look.figureLeft ? -1 : 1;  // the hand nearer the open side of the picture
    // The corner of a go board at the bottom, a stone between the fingers.
    p.save();
    p.setPen(inkPen(look, 2));
    QLinearGradient g(0, 340, 0, 440);
    g.setColorAt(0, QColor(220, 180, 110));
    g.setColorAt(1, QColor(170, 120, 60));
    p.setBrush(g);
    p.drawRect(QRectF(-150, 350, 300, 120));
    p.setPen(QPen(QColor(90, 60, 30), 1.2));
    for (int k = 0; k < 12; ++k) {
        // Grid columns start at -140 and rows at 362, both 26 apart. The stones below use the same
        // origin and spacing, so they must be changed together.
        p.drawLine(QPointF(-140 + k * 26, 360), QPointF(-140 + k * 26, 440));
        if (k < 4)
            p.drawLine(QPointF(-150, 362 + k * 26), QPointF(150, 362 + k * 26));
    }
    p.setPen(inkPen(look, 1));
    for (int k = 0; k < 5; ++k) {
        p.setBrush(k % 2 ? QColor(245, 245, 240) : QColor(30, 30, 34));
        // Each stone falls on a crossing: -88 is the third column, a step of 52 is two columns,
        // and the rows cycle through 362, 388 and 414. The second stone, for instance, is at (-36,
        // 388).
        p.drawEllipse(QPointF(-88 + k * 52, 362 + (k % 3) * 26), 11, 9);
    }
    p.restore();
    const QPointF hand(side * 34, 150);
    paintHand(p, look, hand, side * -30, 24);
    p.setPen(inkPen(look, 1.2));
    p.setBrush(QColor(248, 248, 244));
    // The held stone is painted after the fist and 20 above its centre, so it rests on the fingers
    // instead of being covered by them.
    p.drawEllipse(hand + QPointF(side * 4, -20), 9, 7);
}

void heldPipa(QPainter& p, const Look& look)
{
    const double side = look.figureLeft ? -1 : 1;  // the hand nearer the open side of the picture
    p.save();
    p.translate(-side * 10, 260);
    p.rotate(-side * 28);
    QPainterPath body;
    body.moveTo(0, -70);
    body.cubicTo(50, -60, 64, 40, 0, 80);
    body.cubicTo(-64, 40, -50, -60, 0, -70);
    QLinearGradient g(-50, 0, 50, 0);
    g.setColorAt(0, QColor(200, 130, 70));
    g.setColorAt(1, QColor(110, 60, 30));
    p.setPen(inkPen(look, 1.8));
    p.setBrush(g);
    p.drawPath(body);
    p.setBrush(QColor(80, 40, 20));
    // The neck reaches down to y = -60, 10 into the body, and the head overlaps the neck's top by
    // 6, so no gap opens at either joint.
    p.drawRoundedRect(QRectF(-7, -190, 14, 130), 4, 4);
    p.drawRoundedRect(QRectF(-12, -206, 24, 22), 6, 6);
    p.setPen(QPen(QColor(240, 230, 210), 0.9));
    for (int k = -2; k <= 1; ++k)
        p.drawLine(QPointF(k * 3 + 1.5, -186), QPointF(k * 4 + 2, 60));
    p.setPen(inkPen(look, 1));
    p.setBrush(QColor(230, 210, 170));
    for (int k = 0; k < 4; ++k)
        p.drawRect(QRectF(-9, -170 + k * 22, 18, 4));
    p.restore();
    paintHand(p, look, QPointF(-side * 10 + side * 20, 280), 0, 24);
    // The hands are placed in untilted coordinates. This one lands about 130 up the neck from the
    // instrument's origin, so moving or turning the pipa means moving both hands as well.
    paintHand(p, look, QPointF(-side * 80, 150), side * 40, 22);
}

void heldInsects(QPainter& p, const Look& look)
{
    const double side = look.figureLeft ? -1 : 1;  // the hand nearer the open side of the picture
    const QColor trim = rgb(look.colours.trim);
    const QPointF hand(side * 60, 240);
    // A small lidded jar in the hand, glowing insects around it.
    p.setPen(inkPen(look, 1.6));
    // No translation is active here, so the gradient's ends have to follow the hand's x for the
    // shading to span the 40 wide jar.
    QLinearGradient g(hand.x() - 20, 0, hand.x() + 20, 0);
    g.setColorAt(0, QColor(140, 110, 80));
    g.setColorAt(1, QColor(70, 50, 40));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(hand + QPointF(-20, -44), QSizeF(40, 44)), 12, 12);
    p.setBrush(trim);
    p.drawRoundedRect(QRectF(hand + QPointF(-14, -52), QSizeF(28, 10)), 4, 4);
    paintHand(p, look, hand, 0, 26);
    const QColor glowColour = rgb(look.scene.particleColour);
    insect(p, hand + QPointF(-side * 40, -90), 14, 20, glowColour);
    insect(p, hand + QPointF(side * 20, -130), 10, -30, glowColour);
    // This insect has a fixed place and takes the trim colour; the other two follow the hand and
    // take the scene's particle colour.
    insect(p, QPointF(-side * 80, 170), 12, 10, rgb(look.colours.trim));
}

void heldVial(QPainter& p, const Look& look)
{
    const double side = look.figureLeft ? -1 : 1;  // the hand nearer the open side of the picture
    const QPointF hand(side * 40, 220);
    p.save();
    p.translate(hand + QPointF(0, -36));
    QPainterPath glass;
    glass.moveTo(-6, -30);
    glass.lineTo(-6, -14);
    glass.cubicTo(-24, -8, -24, 26, 0, 28);
    glass.cubicTo(24, 26, 24, -8, 6, -14);
    glass.lineTo(6, -30);
    glass.closeSubpath();
    p.setPen(inkPen(look, 1.4));
    p.setBrush(QColor(230, 250, 250, 160));
    p.drawPath(glass);
    // Clipping to the glass lets a plain rectangle serve as the liquid: its top at y = 2 becomes
    // the level surface and the flask cuts off the rest.
    p.setClipPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 200, 140, 220));
    p.drawRect(QRectF(-30, 2, 60, 40));
    // The stopper rises above the glass, so the clip has to end before it is drawn. The restore
    // below brings back the clip state from before the flask.
    p.setClipping(false);
    p.setBrush(QColor(140, 100, 60));
    p.drawRect(QRectF(-7, -38, 14, 9));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(-8, 0), 2.5, 6);
    p.restore();
    paintHand(p, look, hand, 0, 24);
    // A bundle of herbs in the other arm.
    const QPointF other(-side * 62, 250);
    p.setPen(QPen(QColor(70, 120, 60), 2.4));
    for (int k = 0; k < 6; ++k)
        p.drawLine(other, other + QPointF(-side * (-10 + k * 8), -70 - (k % 3) * 12));
    p.setPen(inkPen(look, 0.8));
    p.setBrush(QColor(110, 170, 90));
    for (int k = 0; k < 6; ++k)
        p.drawEllipse(other + QPointF(-side * (-10 + k * 8), -70 - (k % 3) * 12), 6, 3.5);
    paintHand(p, look, other, 0, 22);
}

void heldBook(QPainter& p, const Look& look)
{
    const double side = look.figureLeft ? -1 : 1;  // the hand nearer the open side of the picture
    p.save();
    p.translate(0, 290);
    p.rotate(-side * 6);
    QPainterPath left;
    left.moveTo(0, -30);
    left.quadTo(-40, -44, -86, -34);
    left.lineTo(-86, 40);
    left.quadTo(-40, 30, 0, 44);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(0, -30);
    right.quadTo(40, -44, 86, -34);
    right.lineTo(86, 40);
    right.quadTo(40, 30, 0, 44);
    right.closeSubpath();
    p.setPen(inkPen(look, 1.6));
    p.setBrush(QColor(120, 60, 40));
    // The cover goes down first and is slightly larger than the pages, 90 against 86 to each side,
    // so a brown border remains around them.
    p.drawRect(QRectF(-90, -32, 180, 80));
    p.setBrush(QColor(244, 234, 210));
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(80, 70, 60, 160), 1.4));
    for (int k = 0; k < 5; ++k) {
        p.drawLine(QPointF(-76 + k * 13, -26), QPointF(-76 + k * 13, 30));
        p.drawLine(QPointF(14 + k * 13, -28), QPointF(14 + k * 13, 30));
    }
    p.restore();
    // Both hands have fixed places at the book's outer edges; unlike the book's tilt, they don't
    // depend on `side`.
    paintHand(p, look, QPointF(-90, 300), 60, 24);
    paintHand(p, look, QPointF(90, 290), -60, 24);
}

void heldSceptre(QPainter& p, const Look& look)
{
    const double side = look.figureLeft ? -1 : 1;  // the hand nearer the open side of the picture
    const QPointF hand(side * 72, 250);
    p.save();
    p.translate(hand);
    p.rotate(side * 6);
    pole(p, look, 200, -180, 10, kGold);
    QRadialGradient g(QPointF(-6, -200), 26);
    g.setColorAt(0, QColor(255, 200, 200));
    g.setColorAt(1, QColor(150, 10, 30));
    p.setPen(inkPen(look, 1.6));
    p.setBrush(g);
    // The orb's lower edge, at -176, overlaps the top of the rod at -180, and the gold collar
    // drawn next covers the joint.
    p.drawEllipse(QPointF(0, -196), 20, 20);
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(-16, -180, 32, 10), 4, 4);
    p.restore();
    paintHand(p, look, hand, 0, 28);
}

// The painter for Prop::None. With an expression other than Cold it paints nothing, so such a
// figure shows no hands from here.
void foldedHands(QPainter& p, const Look& look)
{
    // Arms folded under a cloak: just the hands, calm and closed.
    if (look.expression == Expression::Cold) {
        paintHand(p, look, QPointF(-24, 300), 20, 22);
        paintHand(p, look, QPointF(20, 306), -20, 22);
    }
}

using Painter = void (*)(QPainter&, const Look&);

// One row per prop. The field name `variant` is required, because paintersCoverEveryVariant()
// derives the enum type from it.
struct Carried {
    Prop variant;
    Painter behind;   // slung behind the body; null for nothing
    Painter inFront;  // held before the chest; null for nothing
};

// Rows must follow the enum's order, since rowOf() uses the variant as an index without looking at
// the row's own name. A forgotten row at the end would be zero-filled and so carry variant 0,
// which the check below rejects.
constexpr std::array<Carried, kVariantCount<Prop>> kProps = {{
    {Prop::None, nullptr, foldedHands},
    {Prop::Sword, slungSword, nullptr},
    {Prop::Halberd, slungHalberd, nullptr},
    {Prop::Fan, nullptr, heldFan},
    {Prop::Dagger, nullptr, heldDagger},
    {Prop::Bird, nullptr, heldBird},
    {Prop::FlowerSprig, nullptr, heldFlowerSprig},
    {Prop::Gourd, nullptr, heldGourd},
    {Prop::Greatsword, slungGreatsword, nullptr},
    {Prop::WineBowl, nullptr, heldWineBowl},
    {Prop::Spear, slungSpear, nullptr},
    {Prop::GoStone, nullptr, heldGoStone},
    {Prop::Pipa, nullptr, heldPipa},
    {Prop::Axe, slungAxe, nullptr},
    {Prop::Insects, nullptr, heldInsects},
    {Prop::Vial, nullptr, heldVial},
    {Prop::Lance, slungLance, nullptr},
    {Prop::Book, nullptr, heldBook},
    {Prop::Sceptre, nullptr, heldSceptre},
    {Prop::RaisedSword, nullptr, heldRaisedSword},
}};
static_assert(paintersCoverEveryVariant(kProps));

// Paints with `paint` inside its own save and restore, so a painter may move
// the coordinate system freely.
void paintIsolated(QPainter& p, const Look& look, Painter paint)
{
    // Restoring also resets pen, brush and clip, so nothing a prop sets reaches the next part of
    // the figure. A null painter leaves the picture untouched.
    p.save();
    if (paint)
        paint(p, look);
    p.restore();
}

}  // namespace

// Belongs before the body is painted, so that the body covers the lower part of the weapon.
void paintPropBehind(QPainter& p, const Look& look) { paintIsolated(p, look, rowOf(kProps, look.prop).behind); }

// Belongs after the body; the hands come with the prop, as most of these painters draw their own.
void paintPropInFront(QPainter& p, const Look& look) { paintIsolated(p, look, rowOf(kProps, look.prop).inFront); }

}  // namespace vm::forge::figart
