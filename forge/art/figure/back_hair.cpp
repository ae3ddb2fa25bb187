// Hair behind the head and body, and the long locks some styles lay over the
// chest; one row of painters per style.
#include <array>

#include "forge/art/figure/hair_strokes.h"
#include "forge/art/figure/parts.h"
#include "forge/art/figure/variant_table.h"
#include "forge/art/kit/colour.h"

namespace vm::forge::figart {

using namespace kit;

namespace {

using Painter = void (*)(QPainter&, const Look&);

// Short hair and the braid's root: the skull cap and a rounded nape.
void nape(QPainter& p, const Look& l, QRectF box, double radius)
{
    // The union removes the inner edges where cap and nape overlap, so fillHair receives one
    // outline instead of two overlapping shapes.
    QPainterPath path = skullCap();
    QPainterPath back;
    back.addRoundedRect(box, radius, radius);
    fillHair(p, l, path.united(back));
}

// The box runs from x -52 to 52 and y -20 to 50. Coordinates are centred on the figure's middle
// line, with y growing downward.
void shortBack(QPainter& p, const Look& l) { nape(p, l, QRectF(-52, -20, 104, 70), 30); }
void braidBack(QPainter& p, const Look& l) { nape(p, l, QRectF(-54, -20, 108, 66), 28); }

// Long hair down the back to ragged ends, straight or in waves.
void flowingBack(QPainter& p, const Look& l, bool wavy)
{
    // One closed outline: down the left side, along the ragged ends from left to right, then up
    // the right side. The pieces must stay in this order, because each starts where the one before
    // stopped.
    QPainterPath path;
    path.moveTo(-56, -30);
    if (wavy) {
        path.cubicTo(-90, 40, -60, 110, -96, 170);
        path.cubicTo(-110, 210, -80, 240, -92, 262);
    } else {
        path.cubicTo(-70, 40, -86, 150, -92, 262);
    }
    // Ragged ends.
    for (int i = 0; i < 8; ++i) {
        // The 184 units of width are split into eight tips of 23, so the first runs from x -92 to
        // -69 and the last ends at 92. The end heights cycle through 256, 260 and 264 and the
        // control points alternate between 284 and 276, which keeps the tips uneven without random
        // numbers.
        const double x0 = -92 + 184.0 * i / 8, x1 = -92 + 184.0 * (i + 1) / 8;
        path.quadTo((x0 + x1) / 2, 262 + (i % 2 ? 14 : 22), x1, 256 + (i % 3) * 4);
    }
    // Mirrors the left side with its control points in reverse order, since this side is drawn
    // upward. A change to one side needs the same change here to keep the hair symmetrical.
    if (wavy) {
        path.cubicTo(80, 240, 110, 210, 96, 170);
        path.cubicTo(60, 110, 90, 40, 56, -30);
    } else {
        path.cubicTo(86, 150, 70, 40, 56, -30);
    }
    // The closing line runs straight across at y -30; the union with the skull cap supplies the
    // rounded crown above it.
    path.closeSubpath();
    fillHair(p, l, path.united(skullCap()));
    // Strand lines.
    p.setPen(QPen(withAlpha(colourHair(l).darker(170), 120), 1.4));
    for (int i = -3; i <= 3; ++i) {
        // The middle strand is left out. The six others start at x -36 to 36 and fan out to -81 to
        // 81, inside the half width of 92.
        if (i == 0)
            continue;
        QPainterPath s;
        s.moveTo(i * 12, 40);
        s.quadTo(i * 22, 150, i * 27, 250);
        p.drawPath(s);
    }
}

void straightBack(QPainter& p, const Look& l) { flowingBack(p, l, false); }
void wavyBack(QPainter& p, const Look& l) { flowingBack(p, l, true); }

// A tail swinging out on the side away from the name.
void ponytailBack(QPainter& p, const Look& l)
{
    fillHair(p, l, skullCap());
    // Each x below is multiplied by this sign, so one set of numbers draws both directions: the
    // tip lies at x 140, or at -140 when the figure stands on the left.
    const double side = l.figureLeft ? -1 : 1;
    QPainterPath tail;
    tail.moveTo(side * 20, -78);
    tail.cubicTo(side * 95, -95, side * 112, -10, side * 108, 70);
    tail.cubicTo(side * 106, 130, side * 124, 170, side * 140, 210);
    tail.cubicTo(side * 104, 180, side * 84, 120, side * 84, 60);
    tail.cubicTo(side * 84, -10, side * 70, -40, side * 30, -52);
    tail.closeSubpath();
    fillHair(p, l, tail);
    p.setPen(QPen(withAlpha(colourHair(l).darker(170), 130), 1.4));
    for (int i = 0; i < 3; ++i) {
        QPainterPath s;
        s.moveTo(side * (70 + i * 8), -40);
        s.cubicTo(side * (98 + i * 4), 0, side * (92 + i * 6), 100, side * (110 + i * 8), 170);
        p.drawPath(s);
    }
    // The tie.
    p.setPen(inkPen(l, 1.5));
    // The tie is painted last so that it covers the place where the tail leaves the cap.
    p.setBrush(rgb(l.colours.trim));
    p.drawEllipse(QPointF(side * 50, -80), 9, 7);
}

void topknotBack(QPainter& p, const Look& l)
{
    // With r 18 the knot is centred at y -93 and reaches down to about -77, so the band from -86
    // to -79 crosses its lower part.
    const double r = 18;
    fillHair(p, l, skullCap().united(ellipsePath(QPointF(0, -84 - r * 0.5), r, r * 0.9)));
    p.setPen(inkPen(l, 1.6));
    p.setBrush(rgb(l.colours.trim));
    p.drawRoundedRect(QRectF(-r * 0.7, -86, r * 1.4, 7), 3, 3);
}

void lowBunBack(QPainter& p, const Look& l)
{
    // The bun's x is fixed, so unlike the ponytail it does not change sides with figureLeft. The
    // nape is filled afterwards and lies over it.
    fillHair(p, l, skullCap().united(ellipsePath(QPointF(-44, -58), 28, 25)));
    QPainterPath nape;
    nape.addRoundedRect(QRectF(-54, -20, 108, 60), 26, 26);
    fillHair(p, l, nape);
}

void twinBunsBack(QPainter& p, const Look& l)
{
    fillHair(p, l, skullCap());
    // Each side is finished before the next: bun, then tail, then the tie over their joint.
    for (int s : {-1, 1}) {
        fillHair(p, l, ellipsePath(QPointF(s * 48, -66), 22, 21));
        // Short tails hanging from each bun.
        fillHair(p, l, lock(QPointF(s * 56, -52), QPointF(s * 74, 40), 18, s * 6));
        p.setPen(inkPen(l, 1.3));
        p.setBrush(rgb(l.colours.trim));
        p.drawEllipse(QPointF(s * 58, -50), 6, 5);
    }
}

// Three locks a side falling over the shoulders to the chest.
void flowingLocks(QPainter& p, const Look& look, double sway)
{
    // The ends are fractions of the shoulder measure, so the locks follow the build: a shoulder of
    // 100 would put them at x 95, 62 and 50. Neighbouring locks get opposite signs of sway and so
    // do not run parallel.
    const Body b = bodyOf(look);
    for (int s : {-1, 1}) {
        strandLock(p, look, QPointF(s * 54, -24), QPointF(s * (b.shoulder * 0.95), 196), 26, -s * sway);
        strandLock(p, look, QPointF(s * 48, -30), QPointF(s * (b.shoulder * 0.62), 236), 30, s * sway);
        strandLock(p, look, QPointF(s * 42, -20), QPointF(s * (b.shoulder * 0.5), 176), 18, -s * sway * 0.6);
    }
}

void straightLocks(QPainter& p, const Look& l) { flowingLocks(p, l, 7); }
void wavyLocks(QPainter& p, const Look& l) { flowingLocks(p, l, 16); }

void plaitsInFront(QPainter& p, const Look& look)
{
    const Body b = bodyOf(look);
    for (int s : {-1, 1})
        braid(p, look, QPointF(s * 52, 30), QPointF(s * (b.shoulder * 0.6), 240), 24, 8);
}

void braidInFront(QPainter& p, const Look& look)
{
    // A single braid, at negative x for every figure, while the plaits are drawn once per side.
    const Body b = bodyOf(look);
    braid(p, look, QPointF(-48, 30), QPointF(-b.shoulder * 0.55, 250), 28, 9);
}

// One style's two painters run at different moments, through paintBackHair and paintFrontLocks, so
// that other parts can be painted between them.
struct HairStyle {
    BackHair variant;
    Painter back;   // behind the head and body; null for none
    Painter locks;  // over the shoulders, under the face; null for none
};

// The length comes from the enum, and too few rows would still compile as an array, with null
// painters in the gap. Keep one row per variant; Plaits shares the back of Long and differs only
// in front.
constexpr std::array<HairStyle, kVariantCount<BackHair>> kHairStyles = {{
    {BackHair::None, nullptr, nullptr},
    {BackHair::Short, shortBack, nullptr},
    {BackHair::Long, straightBack, straightLocks},
    {BackHair::Wavy, wavyBack, wavyLocks},
    {BackHair::Ponytail, ponytailBack, nullptr},
    {BackHair::LowBun, lowBunBack, nullptr},
    {BackHair::TwinBuns, twinBunsBack, nullptr},
    {BackHair::Braid, braidBack, braidInFront},
    {BackHair::Topknot, topknotBack, nullptr},
    {BackHair::Plaits, straightBack, plaitsInFront},
}};
static_assert(paintersCoverEveryVariant(kHairStyles));

}  // namespace

// A null painter means that the style has nothing in this layer, so the test must stay before the
// call.
void paintBackHair(QPainter& p, const Look& look)
{
    if (const Painter paint = rowOf(kHairStyles, look.back).back)
        paint(p, look);
}

void paintFrontLocks(QPainter& p, const Look& look)
{
    if (const Painter paint = rowOf(kHairStyles, look.back).locks)
        paint(p, look);
}

}  // namespace vm::forge::figart
