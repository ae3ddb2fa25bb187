// The head: back hair, face with its features, fringe, locks and head-wear.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "assets/forge/art/figure_kit.h"
#include "assets/forge/art/figure/parts.h"

namespace vm::forge::figart {

// Everything below that depends on build reads its measures from here, in the same units as the
// drawing coordinates. The head's centre line is x 0 and y grows downward, so a larger chin value
// means a longer face.
Body bodyOf(const Look& look)
{
    const bool f = look.sex == Sex::Female;
    switch (look.build) {
    case Build::Slim: return f ? Body{84, 14, 28, 64} : Body{94, 18, 34, 67};
    case Build::Average: return f ? Body{90, 15, 30, 65} : Body{104, 19, 36, 68};
    case Build::Broad: return f ? Body{98, 17, 32, 66} : Body{122, 24, 41, 70};
    }
    // Reached only if build holds a value outside the three cases; the middling figures keep the
    // drawing usable.
    return Body{90, 16, 32, 66};
}

QColor colourSkin(const Look& look) { return rgb(look.colours.skin); }
QColor colourHair(const Look& look) { return rgb(look.colours.hair); }
QColor colourLine(const Look& look) { return rgb(look.colours.line); }

// Alpha 220 lets a little of the colour beneath show through the ink. Round joins matter because
// hair locks end in sharp points, where mitred corners would shoot out as spikes.
QPen inkPen(const Look& look, double width)
{
    return QPen(withAlpha(colourLine(look), 220), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

namespace {

// Hair fill: light from the upper left, darker towards the ends.
QBrush hairBrush(const Look& look, double top, double bottom)
{
    const QColor h = colourHair(look);
    // The axis leans from x -40 to 30 while running from top to bottom, which puts the light at
    // the upper left.
    QLinearGradient g(-40, top, 30, bottom);
    g.setColorAt(0, mix(h, rgb(look.colours.hairShine), 0.35));
    g.setColorAt(0.45, h);
    g.setColorAt(1, h.darker(150));
    return g;
}

// The gradient is fitted to the path's own bounding box, so a small lock runs through the full
// range from light to dark just as the whole cap does. The painter's pen and brush stay changed
// afterwards; callers set their own before drawing anything else.
void fillHair(QPainter& p, const Look& look, const QPainterPath& path, double lineWidth = 2.2)
{
    const QRectF box = path.boundingRect();
    p.setPen(inkPen(look, lineWidth));
    p.setBrush(hairBrush(look, box.top(), box.bottom()));
    p.drawPath(path);
}

// A tapering lock of hair from `root` to `tip`, `width` wide at the root,
// swaying sideways by `bow` in a gentle S.
QPainterPath lock(QPointF root, QPointF tip, double width, double bow)
{
    // Root and tip must differ, because the normal below divides by their distance.
    const QPointF d = tip - root;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len, d.x() / len);  // left normal
    // The S comes from pushing the curve by bow at 35% of the length and by 0.4 of bow the other
    // way at 70%. For a lock hanging straight down the normal points to negative x, so a positive
    // bow swings its upper part to the viewer's left.
    const QPointF c1 = root + d * 0.35 + n * bow;
    const QPointF c2 = root + d * 0.7 - n * (bow * 0.4);
    QPainterPath path;
    path.moveTo(root + n * (width / 2));
    // Both edges follow the same two centre points, offset by 0.5, 0.45 and 0.22 of the width and
    // then nothing, which makes the lock taper to a point at the tip.
    path.cubicTo(c1 + n * (width * 0.45), c2 + n * (width * 0.22), tip);
    path.cubicTo(c2 - n * (width * 0.22), c1 - n * (width * 0.45), root - n * (width / 2));
    path.closeSubpath();
    return path;
}

// A lock with a darker strand line down its middle.
void strandLock(QPainter& p, const Look& look, QPointF root, QPointF tip, double width, double bow);

QPainterPath ellipsePath(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// The silhouette of the hair mass over the skull, the same for every style.
QPainterPath skullCap()
{
    // Spans x -59 to 59 and y -84 to 52. paintFrontHair traces the same ellipse over the crown, so
    // the front and back outlines coincide; change both together.
    return ellipsePath(QPointF(0, -16), 59, 68);
}

// Lays a chain of overlapping ellipses from one point to the other, then a tie and a loose tuft.
// The number of links must be above zero, since it divides the distance.
void braid(QPainter& p, const Look& look, QPointF from, QPointF to, double width, int links)
{
    const QPointF d = (to - from) / links;
    for (int i = 0; i < links; ++i) {
        // Links narrow towards the end: with 8 links and width 24 the first is 24 wide and the
        // last 24 * (1 - 0.35 * 7 / 8), about 16.7.
        const double w = width * (1.0 - 0.35 * i / links);
        const QPointF c = from + d * (i + 0.5);
        const double angle = std::atan2(d.y(), d.x()) * 180 / M_PI;
        p.save();
        // Each link is drawn around its own origin with x along the braid, so its hair gradient
        // turns with it. The save and restore keep the turns from adding up from link to link.
        p.translate(c);
        p.rotate(angle);
        QPainterPath link;
        // Half the length is 0.62 of the spacing, more than one half, so neighbours overlap and no
        // gap opens between them.
        link.addEllipse(QPointF(0, 0), std::hypot(d.x(), d.y()) * 0.62, w / 2);
        fillHair(p, look, link, 1.6);
        p.restore();
    }
    // The tuft below the tie.
    const QPointF end = to + d * 0.3;
    p.setBrush(rgb(look.colours.trim));
    p.setPen(inkPen(look, 1.4));
    p.drawEllipse(to, width * 0.22, width * 0.22);
    // The tuft starts 0.3 of a link past the tie and is 1.6 links long, so it keeps its proportion
    // when a braid is made longer or shorter.
    fillHair(p, look, lock(end, end + d * 1.6, width * 0.7, 3), 1.6);
}

void strandLock(QPainter& p, const Look& look, QPointF root, QPointF tip, double width, double bow)
{
    fillHair(p, look, lock(root, tip, width, bow), 1.8);
    const QPointF d = tip - root;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath mid;
    mid.moveTo(root + d * 0.08);
    // Repeats the centre curve that lock() uses, with the same 0.35, 0.7 and 0.4; if one changes
    // without the other, the dark strand drifts off the middle. It stops at 90% because the lock
    // is nearly a point there.
    mid.cubicTo(root + d * 0.35 + n * bow, root + d * 0.7 - n * (bow * 0.4), root + d * 0.9);
    p.setPen(QPen(withAlpha(colourHair(look).darker(175), 130), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mid);
    // A glint of shine near the root.
    p.setPen(QPen(withAlpha(rgb(look.colours.hairShine), 110), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Offset along the normal, which for a hanging lock is the viewer's left, the side the hair
    // gradient is lit from.
    p.drawLine(root + d * 0.12 + n * (width * 0.15), root + d * 0.22 + n * (width * 0.12));
}

}  // namespace

// One closed outline that serves twice: paintHeadAndFace fills it as skin and clips the shading to
// it, and paintBeard clips stubble with it. It runs down the left cheek, round the chin, up the
// right cheek and back over the skull.
QPainterPath facePath(const Look& look)
{
    const Body b = bodyOf(look);
    const double chinHalf = look.sex == Sex::Female ? 8 : 14;
    QPainterPath path;
    path.moveTo(-50, -12);
    path.cubicTo(-50, 18, -b.jaw - 8, 38, -chinHalf, b.chin - 5);
    // The curve reaches only halfway to its control point, so the lowest point of the face is at
    // chin - 1.5.
    path.quadTo(0, b.chin + 2, chinHalf, b.chin - 5);
    path.cubicTo(b.jaw + 8, 38, 50, 18, 50, -12);
    // The ellipse is centred on (0, -12) with a half width of 50, so the arc begins exactly where
    // the right cheek ended and comes back to the starting point. Moving the cheek ends without
    // this rectangle would put a straight step in the outline.
    path.arcTo(QRectF(-50, -74, 100, 124), 0, 180);
    path.closeSubpath();
    return path;
}

// Has to be drawn before the face: its shapes fill the whole skull and would cover the features.
// Styles that hang over the chest are finished by paintFrontLocks.
void paintBackHair(QPainter& p, const Look& look)
{
    const Look& l = look;
    switch (look.back) {
    case BackHair::None: return;
    case BackHair::Short: {
        QPainterPath path = skullCap();
        QPainterPath nape;
        nape.addRoundedRect(QRectF(-52, -20, 104, 70), 30, 30);
        // United before filling so that no ink line or gradient break shows between skull and
        // nape.
        fillHair(p, l, path.united(nape));
        return;
    }
    case BackHair::Long:
    case BackHair::Wavy:
    case BackHair::Plaits: {
        const bool wavy = look.back == BackHair::Wavy;
        QPainterPath path;
        // The outline goes down the left side, across the ragged hem from left to right and up the
        // right side. The three styles share it, and only the wavy one takes the S-shaped sides.
        path.moveTo(-56, -30);
        if (wavy) {
            path.cubicTo(-90, 40, -60, 110, -96, 170);
            path.cubicTo(-110, 210, -80, 240, -92, 262);
        } else {
            path.cubicTo(-70, 40, -86, 150, -92, 262);
        }
        // Ragged ends.
        for (int i = 0; i < 8; ++i) {
            // Eight strands, each 23 wide, cover x -92 to 92. The modulo terms vary depth and end
            // height in a fixed pattern, so the hem looks uneven yet is the same on each paint.
            const double x0 = -92 + 184.0 * i / 8, x1 = -92 + 184.0 * (i + 1) / 8;
            path.quadTo((x0 + x1) / 2, 262 + (i % 2 ? 14 : 22), x1, 256 + (i % 3) * 4);
        }
        if (wavy) {
            // The right side is the left one mirrored and walked backwards, so a changed control
            // point has to be changed in both places to keep the hair symmetrical.
            path.cubicTo(80, 240, 110, 210, 96, 170);
            path.cubicTo(60, 110, 90, 40, 56, -30);
        } else {
            path.cubicTo(86, 150, 70, 40, 56, -30);
        }
        path.closeSubpath();
        fillHair(p, l, path.united(skullCap()));
        // Strand lines.
        p.setPen(QPen(withAlpha(colourHair(l).darker(170), 120), 1.4));
        // Three strands on each side fan outwards, the outermost from x 36 at the top to 81 at the
        // bottom. The middle one is left out.
        for (int i = -3; i <= 3; ++i) {
            if (i == 0) continue;
            QPainterPath s;
            s.moveTo(i * 12, 40);
            s.quadTo(i * 22, 150, i * 27, 250);
            p.drawPath(s);
        }
        return;
    }
    case BackHair::Ponytail: {
        fillHair(p, l, skullCap());
        // Every x of the tail is multiplied by this sign, so one set of numbers serves both sides.
        // A figure with figureLeft set wears the tail at the viewer's left.
        const double side = look.figureLeft ? -1 : 1;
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
        p.setBrush(rgb(l.colours.trim));
        p.drawEllipse(QPointF(side * 50, -80), 9, 7);
        return;
    }
    case BackHair::HighBun:
    case BackHair::Topknot: {
        const bool knot = look.back == BackHair::Topknot;
        const double r = knot ? 18 : 24;
        // The bun's centre rises with its radius, yet its lower edge stays below the skull's top
        // at y -84: for radius 24 it reaches about y -74. That overlap lets the two unite into one
        // outline.
        fillHair(p, l, skullCap().united(ellipsePath(QPointF(0, -84 - r * 0.5), r, r * 0.9)));
        p.setPen(inkPen(l, 1.6));
        p.setBrush(rgb(l.colours.trim));
        // Lies across y -86 to -79, where bun and skull meet, and so hides the join.
        p.drawRoundedRect(QRectF(-r * 0.7, -86, r * 1.4, 7), 3, 3);
        return;
    }
    case BackHair::LowBun: {
        fillHair(p, l, skullCap().united(ellipsePath(QPointF(-44, -58), 28, 25)));
        QPainterPath nape;
        nape.addRoundedRect(QRectF(-54, -20, 108, 60), 26, 26);
        // Filled separately from the cap, so the nape keeps its own gradient and its ink line
        // stays visible, unlike the united napes of the short and braided styles.
        fillHair(p, l, nape);
        return;
    }
    case BackHair::TwinBuns: {
        fillHair(p, l, skullCap());
        for (int s : {-1, 1}) {
            fillHair(p, l, ellipsePath(QPointF(s * 48, -66), 22, 21));
            // Short tails hanging from each bun.
            fillHair(p, l, lock(QPointF(s * 56, -52), QPointF(s * 74, 40), 18, s * 6));
            p.setPen(inkPen(l, 1.3));
            p.setBrush(rgb(l.colours.trim));
            p.drawEllipse(QPointF(s * 58, -50), 6, 5);
        }
        return;
    }
    case BackHair::Braid: {
        // Only the hair on the head is painted here. The braid itself hangs in front of the
        // shoulder and comes from paintFrontLocks.
        QPainterPath path = skullCap();
        QPainterPath nape;
        nape.addRoundedRect(QRectF(-54, -20, 108, 66), 28, 28);
        fillHair(p, l, path.united(nape));
        return;
    }
    }
}

namespace {

// One eye in local space, x growing away from the nose; `side` is -1 for the
// figure's right eye (viewer's left) and +1 for the other.
void paintEye(QPainter& p, const Look& look, double side)
{
    const bool f = look.sex == Sex::Female;
    // Runs from 1 at age 15 or younger to 0 at 30 or older. It adds up to 4 units of eye height,
    // so a woman of 30 gets 19 and a girl of 15 gets 23.
    const double youth = std::clamp((30.0 - look.age) / 15.0, 0.0, 1.0);
    double w = f ? 29 : 25;
    double h = (f ? 19 : 14) + 4 * youth;
    double lift = f ? 3 : 1;  // outer corner raised
    double open = 1.0;
    // Expression acts through two numbers: open scales how high the upper lid stands, and lift
    // raises the outer corner. The lower lid ignores open, so a narrowed eye closes from above.
    switch (look.expression) {
    case Expression::Calm: open = 0.78; break;
    case Expression::Cold: open = 0.7; lift += 2; break;
    case Expression::Stern: open = 0.72; break;
    case Expression::Sly: open = 0.72; lift += 4; break;
    case Expression::Grin: open = 0.62; break;
    case Expression::Determined: open = 0.85; break;
    case Expression::Gentle: open = 0.95; break;
    }
    const QColor line = colourLine(look);
    const QColor iris = rgb(look.colours.eyes);

    p.save();
    p.translate(side * (f ? 22 : 21), 8);
    // Mirrors the drawing for the left eye, so all that follows, brow included, is written once
    // with x running outwards. Anything that must not be mirrored has to multiply by side again.
    p.scale(side, 1);

    // Height of the lid's control points, negative because up is negative: h 19 with the calm 0.78
    // gives about -14.8. The lid, its shadow, the crease and the brow all hang from this value.
    const double top = -h * open;
    QPainterPath white;
    white.moveTo(-w / 2, 2);
    white.cubicTo(-w / 4, top, w / 4, top - lift * 0.5, w / 2, -lift);
    white.cubicTo(w / 3, h * 0.55, -w / 4, h * 0.6, -w / 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 250, 248));
    p.drawPath(white);

    p.save();
    // The iris keeps its full size whatever the expression; this clip is what lets a lowered lid
    // cut off its top. The inner save and restore end the clip before the lashes, which reach
    // beyond the white.
    p.setClipPath(white);
    const double irx = w * 0.3, iry = h * 0.62;
    const QPointF ic(w * 0.04, -h * 0.05);
    QLinearGradient ig(0, ic.y() - iry, 0, ic.y() + iry);
    ig.setColorAt(0, iris.darker(230));
    ig.setColorAt(0.55, iris);
    ig.setColorAt(1, iris.lighter(150));
    p.setBrush(ig);
    p.setPen(QPen(iris.darker(260), 1.0));
    p.drawEllipse(ic, irx, iry);
    p.setPen(Qt::NoPen);
    p.setBrush(iris.darker(320));
    p.drawEllipse(ic + QPointF(0, -iry * 0.05), irx * 0.45, iry * 0.5);
    // The upper lid's shadow on the eyeball.
    QLinearGradient sg(0, top, 0, top + h * 0.5);
    sg.setColorAt(0, withAlpha(line, 120));
    sg.setColorAt(1, withAlpha(line, 0));
    p.setBrush(sg);
    p.drawRect(QRectF(-w, top - 4, 2 * w, h * 0.6));
    // Highlights stay on the same side of both eyes: the light is one lamp.
    p.setBrush(QColor(255, 255, 255, 235));
    // The sign cancels the mirroring: -0.35 * side, scaled by side, is -0.35 on the canvas for
    // either eye.
    p.drawEllipse(ic + QPointF(-irx * 0.35 * side, -iry * 0.38), irx * 0.3, iry * 0.24);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(ic + QPointF(irx * 0.35 * side, iry * 0.4), irx * 0.14, iry * 0.11);
    p.restore();

    // Upper lid and lashes: the strongest line of the face.
    QPainterPath lid;
    lid.moveTo(-w / 2 - 1, 3);
    // Uses the control points of the white's upper edge moved up by 1 and runs slightly past both
    // corners, so the thick line covers the edge of the white. Keep the two curves in step.
    lid.cubicTo(-w / 4, top - 1, w / 4, top - lift * 0.5 - 1, w / 2 + 2, -lift - 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, f ? 3.6 : 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lid);
    if (f) {
        QPainterPath flick;
        flick.moveTo(w / 2 - 2, -lift - 1);
        flick.quadTo(w / 2 + 4, -lift - 3, w / 2 + 7, -lift - 6);
        p.setPen(QPen(line, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(flick);
    }
    // Lower lash, short and faint.
    QPainterPath lower;
    lower.moveTo(w * 0.05, h * 0.5);
    lower.quadTo(w * 0.3, h * 0.45, w / 2 - 1, h * 0.05);
    p.setPen(QPen(withAlpha(line, 150), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lower);
    // Crease above the lid.
    if (open > 0.8) {
        QPainterPath crease;
        crease.moveTo(-w * 0.2, top - 4);
        crease.quadTo(w * 0.15, top - 7, w * 0.45, -lift - 5);
        p.setPen(QPen(withAlpha(colourSkin(look).darker(150), 150), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(crease);
    }

    // Brow.
    double inner = 0, outer = 0;
    // Positive values push an end of the brow down. Stern's 7 and -3 lower the inner end and raise
    // the outer one into a frown, while Gentle's -2 and 2 do the reverse.
    switch (look.expression) {
    case Expression::Stern: inner = 7; outer = -3; break;
    case Expression::Determined: inner = 5; outer = -2; break;
    case Expression::Gentle: inner = -2; outer = 2; break;
    case Expression::Cold: inner = 2; outer = -1; break;
    case Expression::Sly: inner = 2; outer = -4; break;
    case Expression::Grin: inner = -1; outer = -2; break;
    case Expression::Calm: break;
    }
    // Measured from the lid, so the brow sinks together with a narrowed eye.
    const double by = top - (f ? 13 : 10);
    QPainterPath brow;
    brow.moveTo(-w * 0.42, by + inner);
    brow.quadTo(w * 0.05, by - 5 + (inner + outer) / 2, w * 0.58, by + 2 + outer);
    const QColor browColour = mix(colourHair(look).darker(160), line, 0.3);
    p.setPen(QPen(browColour, f ? 2.6 : 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(brow);
    p.restore();
}

// The cases only choose the curve and the shared strokes at the end draw it; Grin is a filled
// shape, so it paints itself and returns early. Position follows the chin: with the chin at 68 the
// mouth line is at 47.
void paintMouth(QPainter& p, const Look& look)
{
    const Body b = bodyOf(look);
    const double y = b.chin - 21;
    const QColor skin = colourSkin(look);
    // Mixed from the skin colour, so lips stay in keeping with pale and dark faces alike.
    const QColor lip = mix(skin, QColor(190, 60, 70), 0.45).darker(125);
    QPainterPath m;
    p.setBrush(Qt::NoBrush);
    // A control point below the ends makes a smile, as in Gentle with y + 5; one above them turns
    // the corners down, as in Stern with y - 1.5.
    switch (look.expression) {
    case Expression::Gentle:
        m.moveTo(-8, y);
        m.quadTo(0, y + 5, 8, y);
        break;
    case Expression::Calm:
        m.moveTo(-7, y + 1);
        m.quadTo(0, y + 2.5, 7, y + 1);
        break;
    case Expression::Stern:
        m.moveTo(-10, y + 2);
        m.quadTo(0, y - 1.5, 10, y + 2);
        break;
    case Expression::Cold:
        m.moveTo(-6, y + 1);
        m.lineTo(6, y + 1);
        break;
    case Expression::Determined:
        m.moveTo(-9, y + 1);
        m.quadTo(0, y + 0.5, 9, y);
        break;
    case Expression::Sly:
        m.moveTo(-8, y + 1);
        // Lopsided on purpose of the pose: the end at x 11 is 4 units higher than the one at x -8.
        m.quadTo(3, y + 4, 11, y - 3);
        break;
    case Expression::Grin: {
        QPainterPath open;
        open.moveTo(-14, y - 2);
        open.quadTo(0, y - 4, 14, y - 2);
        open.quadTo(0, y + 17, -14, y - 2);
        p.setPen(QPen(colourLine(look), 1.6));
        p.setBrush(QColor(120, 30, 36));
        p.drawPath(open);
        p.save();
        // Teeth and tongue are a plain rectangle and an ellipse larger than their visible parts;
        // the open mouth's outline trims them.
        p.setClipPath(open);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 246, 240));
        p.drawRect(QRectF(-14, y - 4, 28, 6));
        p.setBrush(QColor(220, 90, 90));
        p.drawEllipse(QPointF(0, y + 12), 8, 5);
        p.restore();
        return;
    }
    }
    p.setPen(QPen(lip, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(m);
    // A hint of the lower lip.
    p.setPen(QPen(withAlpha(lip, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-3, y + 6), QPointF(3, y + 6));
}

// Stubble is a tint on the skin, whereas the other styles are hair shapes filled with fillHair.
// The face outline is needed only for the stubble's clip, as real beards may reach past the chin.
void paintBeard(QPainter& p, const Look& look, const QPainterPath& face)
{
    const Body b = bodyOf(look);
    const QColor hair = colourHair(look);
    switch (look.beard) {
    case Beard::None: return;
    case Beard::Stubble: {
        p.save();
        // Without this clip the tint, whose ellipse extends 40 below the chin, would stain the
        // neck.
        p.setClipPath(face);
        QRadialGradient g(QPointF(0, b.chin - 6), 48);
        g.setColorAt(0, withAlpha(hair, 90));
        g.setColorAt(0.6, withAlpha(hair, 60));
        g.setColorAt(1, withAlpha(hair, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, b.chin), 52, 40);
        p.restore();
        return;
    }
    case Beard::Moustache:
    case Beard::Goatee:
    case Beard::Full:
        break;
    }
    // Six units above the mouth line that paintMouth derives from the same chin, so moustache and
    // mouth keep their distance for every build.
    const double my = b.chin - 27;
    if (look.beard == Beard::Full) {
        QPainterPath beard;
        beard.moveTo(-49, 4);
        beard.cubicTo(-52, 50, -34, 92, 0, b.chin + 34);
        beard.cubicTo(34, 92, 52, 50, 49, 4);
        beard.cubicTo(40, 30, 30, 44, 18, my + 8);
        // The upper edge dips to my + 5.5 in the middle, about the height of the mouth. With the
        // chin at 68 that is 46.5 against a mouth line of 47, so the lips sit at the beard's edge.
        beard.quadTo(0, my + 3, -18, my + 8);
        beard.cubicTo(-30, 44, -40, 30, -49, 4);
        beard.closeSubpath();
        fillHair(p, look, beard, 1.8);
        p.setPen(QPen(withAlpha(hair.darker(170), 140), 1.2));
        for (int i = -3; i <= 3; ++i) {
            // Outer strands end sooner, following the beard's rounded foot: the middle one reaches
            // chin + 18 and the outermost chin + 6.
            p.drawLine(QPointF(i * 9, my + 18), QPointF(i * 10, b.chin + 18 - std::abs(i) * 4));
        }
    }
    if (look.beard == Beard::Goatee) {
        QPainterPath g;
        g.moveTo(-12, b.chin - 8);
        g.quadTo(0, b.chin - 12, 12, b.chin - 8);
        g.quadTo(8, b.chin + 16, 0, b.chin + 26);
        g.quadTo(-8, b.chin + 16, -12, b.chin - 8);
        fillHair(p, look, g, 1.5);
    }
    // Moustache: two tufts under the nose, drawn for all three styles.
    for (int s : {-1, 1}) {
        QPainterPath m;
        m.moveTo(s * 2, my - 2);
        m.cubicTo(s * 12, my - 6, s * 22, my - 2, s * 26, my + 8);
        m.cubicTo(s * 18, my + 3, s * 10, my + 3, s * 2, my + 3);
        m.closeSubpath();
        fillHair(p, look, m, 1.4);
    }
}

// Positions are fixed in head coordinates and do not follow Body, so a mark lines up with the
// eyes, which are fixed too, but not with a longer or shorter chin.
void paintMark(QPainter& p, const Look& look)
{
    const QColor line = colourLine(look);
    switch (look.mark) {
    case Mark::None: return;
    case Mark::Scar: {
        p.setPen(QPen(QColor(170, 80, 80, 200), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-36, -14), QPointF(-14, 34));
        p.setPen(QPen(QColor(150, 60, 60, 180), 1.3, Qt::SolidLine, Qt::RoundCap));
        for (int i = 1; i < 4; ++i) {
            // The stitches sit at the quarter points of the scar: for i = 2 the centre is (-25,
            // 10), halfway between its ends. If the scar moves, these numbers must move with it.
            const QPointF c(-36 + 22.0 * i / 4, -14 + 48.0 * i / 4);
            p.drawLine(c + QPointF(-5, 2), c + QPointF(5, -2));
        }
        return;
    }
    case Mark::WarPaint: {
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(rgb(look.colours.secondary).lighter(130), 220));
        for (int s : {-1, 1}) {
            QPainterPath t;
            t.moveTo(s * 16, 26);
            t.lineTo(s * 32, 24);
            t.lineTo(s * 26, 34);
            t.closeSubpath();
            p.drawPath(t);
        }
        return;
    }
    case Mark::Glasses: {
        p.setPen(QPen(rgb(look.colours.trim).darker(140), 2.0));
        p.setBrush(QColor(255, 255, 255, 40));
        // Each lens is centred within about a unit of the eye that paintEye places at x 21 or 22,
        // y 8.
        p.drawEllipse(QPointF(-22, 9), 16, 14);
        p.drawEllipse(QPointF(22, 9), 16, 14);
        p.drawLine(QPointF(-6, 6), QPointF(6, 6));
        p.drawLine(QPointF(-38, 6), QPointF(-50, 2));
        p.drawLine(QPointF(38, 6), QPointF(50, 2));
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.6));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. From 100
        // over 60 degrees is the upper left, and both lenses shine there because the light comes
        // from one side.
        p.drawArc(QRectF(-34, -2, 14, 14), 100 * 16, 60 * 16);
        p.drawArc(QRectF(10, -2, 14, 14), 100 * 16, 60 * 16);
        return;
    }
    case Mark::Mole:
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(line, 200));
        p.drawEllipse(QPointF(28, 30), 1.6, 1.6);
        return;
    case Mark::Tattoo: {
        p.setPen(QPen(QColor(150, 10, 20, 220), 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int s : {-1, 1}) {
            QPainterPath t;
            t.moveTo(s * 22, 20);
            t.quadTo(s * 26, 34, s * 20, 46);
            p.drawPath(t);
            p.drawLine(QPointF(s * 30, 18), QPointF(s * 36, 32));
        }
        return;
    }
    }
}

}  // namespace

// Works from back to front: ears, skin, shading inside the face, then eyes, nose, beard, mouth and
// mark. Hair and head-wear are not drawn here and have their own functions.
void paintHeadAndFace(QPainter& p, const Look& look)
{
    const QColor skin = colourSkin(look);
    // Ears, half hidden by the face outline.
    p.setPen(inkPen(look, 1.8));
    p.setBrush(skin.darker(106));
    // Centred on the face's widest points at x 50 and -50, so the skin painted next hides the
    // inner half of each ear.
    for (int s : {-1, 1}) p.drawEllipse(QPointF(s * 50, 8), 9, 15);

    const QPainterPath face = facePath(look);
    QRadialGradient g(QPointF(-14, -6), 88);
    g.setColorAt(0, skin.lighter(106));
    g.setColorAt(0.6, skin);
    g.setColorAt(1, skin.darker(118));
    p.setPen(inkPen(look, 2.2));
    p.setBrush(g);
    p.drawPath(face);

    p.save();
    // The shading below uses rough rectangles and ellipses that overshoot the head. The matching
    // restore must come before the beard, which may hang below the chin.
    p.setClipPath(face);
    p.setPen(Qt::NoPen);
    // Shadow of the fringe on the forehead.
    QLinearGradient fs(0, -40, 0, -6);
    fs.setColorAt(0, withAlpha(skin.darker(150), 150));
    fs.setColorAt(1, withAlpha(skin.darker(150), 0));
    p.setBrush(fs);
    p.drawRect(QRectF(-60, -60, 120, 56));
    // Soft shade down the far cheek.
    QLinearGradient cs(20, 0, 52, 0);
    cs.setColorAt(0, withAlpha(skin.darker(130), 0));
    cs.setColorAt(1, withAlpha(skin.darker(130), 110));
    p.setBrush(cs);
    p.drawRect(QRectF(20, -20, 40, 100));
    // Blush for the young and the gentle.
    if (look.age < 26 && look.expression != Expression::Cold) {
        for (int s : {-1, 1}) {
            QRadialGradient bl(QPointF(s * 28, 30), 13);
            bl.setColorAt(0, QColor(240, 120, 120, look.sex == Sex::Female ? 90 : 45));
            bl.setColorAt(1, QColor(240, 120, 120, 0));
            p.setBrush(bl);
            p.drawEllipse(QPointF(s * 28, 30), 14, 9);
        }
    }
    // Age lines.
    if (look.age >= 38) {
        p.setPen(QPen(withAlpha(skin.darker(150), 130), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int s : {-1, 1}) {
            QPainterPath fold;
            fold.moveTo(s * 12, 30);
            fold.quadTo(s * 19, 40, s * 17, 50);
            p.drawPath(fold);
        }
        if (look.age >= 50) {
            p.drawLine(QPointF(-14, -26), QPointF(14, -26));
            for (int s : {-1, 1}) p.drawLine(QPointF(s * 38, 10), QPointF(s * 44, 14));
        }
    }
    p.restore();

    paintEye(p, look, -1);
    paintEye(p, look, 1);
    // Nose: a short shadow line and a tiny tip.
    const Body b = bodyOf(look);
    QPainterPath nose;
    // Hung from the chin like the mouth: a chin at 68 gives a nose from y 24 to 36. It lies right
    // of centre, on the side away from the light.
    nose.moveTo(3, b.chin - 44);
    nose.quadTo(6, b.chin - 36, 1, b.chin - 32);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(skin.darker(165), 200), 1.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(nose);
    // The beard goes before the mouth, since a full beard would otherwise paint over the lips, and
    // the mark goes last so that scars and glasses lie on top.
    paintBeard(p, look, face);
    paintMouth(p, look);
    paintMark(p, look);
}

void paintFrontHair(QPainter& p, const Look& look)
{
    // Seeded from the look's name, so the jitter depends on that name and on the order of the
    // draws. An added or removed rng call shifts every value drawn after it.
    Rng rng(seedOf(look.name) ^ 0xF1F1);
    const Look& l = look;
    if (look.fringe == Fringe::Bald) return;

    // The cap: the upper half of the skull cap, closed by the fringe's lower
    // edge, a list of tips (x, y) with notches between them.
    struct Tip { double x, y; };
    std::vector<Tip> tips;
    double notch = -30;  // how high the notches between strands reach
    double sideLen = 30; // how far the side locks fall
    double sweep = 0;    // sideways bend of the strands
    // Each style is only data: tips listed from left to right, which the edge loop below depends
    // on, plus notch height, side lock length and sweep.
    switch (look.fringe) {
    case Fringe::Blunt:
        // Nine tips 12.5 apart run from x -50 to 50 near y -9. The notch at -13 is just 4 higher,
        // which gives an almost straight cut.
        for (int i = 0; i <= 8; ++i) tips.push_back({-50 + 12.5 * i, -9 + rng.range(-1.5, 1.5)});
        notch = -13;
        sideLen = 72;
        break;
    case Fringe::Parted:
        tips = {{-52, 14}, {-38, 4}, {-22, -6}, {-8, -16}, {8, -16}, {22, -6}, {38, 4}, {52, 14}};
        notch = -34;
        sideLen = 58;
        break;
    case Fringe::Swept:
        tips = {{-52, -4}, {-36, -12}, {-16, -6}, {4, 0}, {22, 6}, {40, 12}, {54, 22}};
        notch = -32;
        sideLen = 40;
        sweep = 8;
        break;
    case Fringe::Spiky:
        // The jitter is uneven, from -8 to 6, so tips fall between y -14 and 0, and the deep notch
        // at -36 separates them into clear strands.
        for (int i = 0; i <= 6; ++i) tips.push_back({-54 + 18.0 * i, -6 + rng.range(-8, 6)});
        notch = -36;
        sideLen = 16;
        sweep = 4;
        break;
    case Fringe::Messy:
        for (int i = 0; i <= 7; ++i) tips.push_back({-54 + 15.4 * i, -12 + rng.range(-8, 8)});
        notch = -32;
        sideLen = 20;
        sweep = -3;
        break;
    case Fringe::Slick:
        // Tips stay far up the forehead and the notch is barely higher, so the hair reads as
        // combed back. The negative side length switches the side locks off in the test below.
        tips = {{-50, -30}, {-25, -44}, {0, -38}, {25, -44}, {50, -30}};
        notch = -46;
        sideLen = -4;
        break;
    case Fringe::Bald: return;
    }

    // Side locks framing the face, their roots hidden under the cap.
    if (sideLen > 0) {
        for (int s : {-1, 1}) {
            // The two locks on a side bow in opposite directions, and the signs mirror them across
            // the face. A side length of 72 puts the outer tip at about (64, 72) and the inner one
            // at about y 45.
            strandLock(p, l, QPointF(s * 50, -44), QPointF(s * (60 + sideLen * 0.06), sideLen), 22, -s * 7);
            strandLock(p, l, QPointF(s * 42, -46), QPointF(s * 43, sideLen * 0.62), 15, s * 4);
        }
    }

    QPainterPath cap;
    cap.moveTo(-59, -14);
    // Follows the upper half of skullCap's ellipse. The negative sweep makes Qt go clockwise, over
    // the top; a positive one would go round under the chin.
    cap.arcTo(QRectF(-59, -84, 118, 136), 180, -180);  // over the top to (59, -16)
    // Fringe edge, right to left.
    QPointF prev(59, -14);
    // Goes backwards through the tips because the arc ended at the right, and the outline has to
    // return to the left without crossing itself.
    for (int i = static_cast<int>(tips.size()) - 1; i >= 0; --i) {
        const Tip t = tips[static_cast<size_t>(i)];
        // A notch lies midway between a tip and its right neighbour: tips at 25 and 50 give 37.5.
        // The rightmost tip has no neighbour, so its notch is placed 6 to its right.
        const double nx = i + 1 < static_cast<int>(tips.size()) ? (t.x + tips[static_cast<size_t>(i) + 1].x) / 2 : t.x + 6;
        const QPointF n(nx, notch + rng.range(-3, 3));
        cap.lineTo(n);
        // Only the stroke from notch to tip is curved, and sweep shifts its control point
        // sideways. The way up to the next notch is straight, which gives each strand one full and
        // one flat side.
        cap.quadTo(QPointF((n.x() + t.x) / 2 + sweep, (n.y() + t.y) / 2), QPointF(t.x, t.y));
        prev = QPointF(t.x, t.y);
    }
    cap.lineTo(-59, -14);
    cap.closeSubpath();

    // Spikes over the crown for the wild styles.
    if (look.fringe == Fringe::Spiky || look.fringe == Fringe::Messy) {
        const double h = look.fringe == Fringe::Spiky ? 26 : 12;
        for (int i = 0; i < 5; ++i) {
            // Angles 200, 235, 270, 305 and 340 degrees; with y growing downward their sines are
            // negative, so the five roots spread over the crown, with 270 at its top.
            const double a = (200 + 35 * i) * M_PI / 180;
            const QPointF root(58 * std::cos(a), -16 + 66 * std::sin(a));
            const QPointF tip = root + QPointF(std::cos(a) * h, std::sin(a) * h) + QPointF(rng.range(-8, 8), 0);
            // The root is pulled 12 units into the head so that the spike's open base vanishes in
            // the union. Joining the spikes to the cap also gives them the same outline, gradient
            // and shine clip.
            cap = cap.united(lock(root - QPointF(std::cos(a) * 12, std::sin(a) * 12), tip, 26, rng.range(-5, 5)));
        }
    }
    fillHair(p, l, cap);

    // The ring of shine across the crown.
    p.save();
    // Keeps the wide shine and the strand lines on the hair; without it they would run across the
    // forehead through the notches.
    p.setClipPath(cap);
    QPen shine(withAlpha(rgb(l.colours.hairShine), 150), 7, Qt::SolidLine, Qt::RoundCap);
    p.setPen(shine);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-48, -74, 96, 70), 40 * 16, 100 * 16);
    p.setPen(QPen(withAlpha(colourHair(l).darker(170), 140), 1.3));
    for (const Tip& t : tips) {
        QPainterPath s;
        s.moveTo(t.x * 0.5, -70);
        // Strands start at half the tip's x and spread towards it, ending 4 above the tip so they
        // stay inside the narrowing point.
        s.quadTo(t.x * 0.8 + sweep, (t.y - 70) / 2, t.x, t.y - 4);
        p.drawPath(s);
    }
    p.restore();

}

// Paints the hair that falls forward over shoulders and chest, so it belongs after the body and
// the back hair. Ends are multiples of the shoulder width, which lets them land in the same place
// on slim and broad figures. Styles without such hair do nothing.
void paintFrontLocks(QPainter& p, const Look& look)
{
    const Body b = bodyOf(look);
    switch (look.back) {
    case BackHair::Long:
    case BackHair::Wavy:
        for (int s : {-1, 1}) {
            const double sway = look.back == BackHair::Wavy ? 16 : 7;
            // Sway alternates in sign from lock to lock, so neighbours cross instead of running
            // parallel, and the side's sign mirrors the group. A shoulder of 84 ends the three at
            // about x 80, 52 and 42.
            strandLock(p, look, QPointF(s * 54, -24), QPointF(s * (b.shoulder * 0.95), 196), 26, -s * sway);
            strandLock(p, look, QPointF(s * 48, -30), QPointF(s * (b.shoulder * 0.62), 236), 30, s * sway);
            strandLock(p, look, QPointF(s * 42, -20), QPointF(s * (b.shoulder * 0.5), 176), 18, -s * sway * 0.6);
        }
        return;
    case BackHair::Plaits:
        // One plait per side, over the loose mass that paintBackHair draws for this style. The
        // drop of 210 over 8 links puts them about 26 apart.
        for (int s : {-1, 1}) braid(p, look, QPointF(s * 52, 30), QPointF(s * (b.shoulder * 0.6), 240), 24, 8);
        return;
    case BackHair::Braid:
        // A single braid, at the viewer's left only, with no mirrored partner.
        braid(p, look, QPointF(-48, 30), QPointF(-b.shoulder * 0.55, 250), 28, 9);
        return;
    default: return;
    }
}

// The behind flag splits the work into two passes, one for parts covered by the head and one for
// parts on top of it. Only the headband and bandana draw anything when it is true; None and Hood
// draw nothing in either pass.
void paintHeadwear(QPainter& p, const Look& look, bool behind)
{
    const QColor trim = rgb(look.colours.trim);
    const QColor second = rgb(look.colours.secondary);
    const QColor gold(226, 178, 72);
    switch (look.headwear) {
    case Headwear::None: return;
    case Headwear::Circlet: {
        if (behind) return;
        QPainterPath band;
        band.moveTo(-58, -24);
        band.quadTo(0, -56, 58, -24);
        p.setBrush(Qt::NoBrush);
        // The band is stroked twice along one curve: 6.5 wide in ink, then 4.2 wide in the trim
        // colour, which leaves an ink edge of about 1.15 on both sides.
        p.setPen(QPen(colourLine(look), 6.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(band);
        p.setPen(QPen(trim.lighter(115), 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(band);
        QPainterPath gem;
        gem.moveTo(0, -50);
        gem.lineTo(7, -40);
        gem.lineTo(0, -30);
        gem.lineTo(-7, -40);
        gem.closeSubpath();
        p.setPen(inkPen(look, 1.4));
        // The gem takes a lighter shade of the eye colour, tying the jewel to the face.
        p.setBrush(rgb(look.colours.eyes).lighter(120));
        p.drawPath(gem);
        return;
    }
    case Headwear::Hairpin: {
        if (behind) return;
        p.save();
        p.translate(44, -60);
        // The pin is drawn upright around its own origin and tilted as a whole, so beads and knob
        // keep their place on it.
        p.rotate(-30);
        p.setPen(inkPen(look, 1.4));
        p.setBrush(gold);
        p.drawRoundedRect(QRectF(-4, -34, 8, 62), 3, 3);
        // Dangling beads.
        p.setBrush(trim);
        for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(10 + i * 6, 20 + i * 12), 3.6, 3.6);
        p.setBrush(second.lighter(130));
        p.drawEllipse(QPointF(0, -34), 9, 9);
        p.restore();
        return;
    }
    case Headwear::Flower:
    case Headwear::FlowerCrown: {
        if (behind) return;
        const auto flower = [&](QPointF c, double r, const QColor& petal) {
            p.setPen(QPen(petal.darker(150), 1.0));
            p.setBrush(petal);
            for (int k = 0; k < 5; ++k) {
                const double a = (k * 72 - 90) * M_PI / 180;
                // Petals sit 0.6 r from the centre with radius 0.55 r, so neighbours overlap and
                // the flower reaches 1.15 r, somewhat beyond the r passed in. The first petal
                // points straight up.
                p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.6, r * 0.55, r * 0.55);
            }
            p.setBrush(QColor(250, 220, 90));
            p.drawEllipse(c, r * 0.3, r * 0.3);
        };
        if (look.headwear == Headwear::Flower) {
            flower(QPointF(-46, -50), 16, trim);
            flower(QPointF(-30, -64), 10, QColor(255, 250, 250));
        } else {
            p.setPen(QPen(QColor(80, 130, 60), 3));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(-60, -70, 120, 50), 0, 180 * 16);
            for (int k = 0; k < 7; ++k) {
                const double a = (180 - k * 30) * M_PI / 180;
                // Places seven flowers from left to right on the ellipse of the green stem drawn
                // above, 60 by 25 around (0, -45); k = 3 is the top one at (0, -70). Change the
                // stem's rectangle and these numbers together.
                const QPointF c(60 * std::cos(a), -45 - 25 * std::sin(a));
                flower(c, k % 2 ? 9 : 12, k % 2 ? QColor(255, 255, 255) : trim);
            }
        }
        return;
    }
    case Headwear::StrawHat: {
        if (behind) {
            // The hat's cord hangs down behind the head.
            return;
        }
        const QColor straw(214, 182, 120);
        QPainterPath brim;
        brim.addEllipse(QPointF(0, -58), 118, 24);
        QPainterPath crown;
        crown.moveTo(-50, -62);
        crown.quadTo(-36, -112, 0, -116);
        crown.quadTo(36, -112, 50, -62);
        crown.closeSubpath();
        // One gradient in head coordinates covers both crown and brim, so the shading continues
        // from one to the other.
        QLinearGradient g(0, -120, 0, -36);
        g.setColorAt(0, straw.lighter(115));
        g.setColorAt(1, straw.darker(130));
        p.setPen(inkPen(look, 2.0));
        p.setBrush(g);
        p.drawPath(brim);
        p.drawPath(crown);
        p.setPen(QPen(straw.darker(150), 1.0));
        // The hat's brush is still set, so each ring is a filled disc and the largest has to come
        // first, or it would cover the smaller ones. Radii go from 105 by 21.4 down to 53 by 11.
        for (int k = 1; k < 6; ++k)
            p.drawEllipse(QPointF(0, -58), 118 - k * 13, 24 - k * 2.6);
        p.setBrush(second);
        p.setPen(inkPen(look, 1.4));
        QPainterPath band;
        band.moveTo(-48, -66);
        band.quadTo(0, -58, 48, -66);
        band.lineTo(50, -60);
        band.quadTo(0, -52, -50, -60);
        band.closeSubpath();
        p.drawPath(band);
        return;
    }
    case Headwear::HornedHelm: {
        if (behind) return;
        const QColor metal = rgb(look.colours.primary).lighter(220);
        // Horns are painted before the helm, whose dome then hides their roots.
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
        // An ellipse of 60 by 70 about the same centre as the hair cap's 59 by 68, so the dome
        // just covers the cap's round outline.
        helm.arcTo(QRectF(-60, -86, 120, 140), 180, -180);
        helm.lineTo(60, -10);
        helm.lineTo(44, -22);
        // The brow edge arches up in the middle to leave the face open.
        helm.quadTo(0, -44, -44, -22);
        helm.closeSubpath();
        QLinearGradient g(-60, -86, 60, 0);
        g.setColorAt(0, metal);
        g.setColorAt(0.5, rgb(look.colours.primary).lighter(140));
        g.setColorAt(1, rgb(look.colours.primary));
        p.setPen(inkPen(look, 2.0));
        p.setBrush(g);
        p.drawPath(helm);
        p.setPen(QPen(trim, 3));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(0, -84), QPointF(0, -36));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 60, 40));
        p.drawEllipse(QPointF(0, -40), 4, 4);
        return;
    }
    case Headwear::Headband:
    case Headwear::Bandana: {
        const bool bandana = look.headwear == Headwear::Bandana;
        const QColor cloth = bandana ? second : trim;
        if (behind) {
            // Tails of the knot fluttering behind the head.
            const double s = look.figureLeft ? 1 : -1;
            // The tails fly to the side opposite the ponytail, which uses the reverse sign, so the
            // two do not tangle.
            p.setPen(inkPen(look, 1.6));
            p.setBrush(cloth.darker(115));
            for (int k = 0; k < 2; ++k) {
                QPainterPath tail;
                tail.moveTo(s * 50, -40);
                // The second tail is shorter and hangs lower: its tip is at x 112, y 38, against
                // 126 and -2 for the first.
                tail.cubicTo(s * 80, -44 + k * 20, s * 100, -20 + k * 30, s * (126 - k * 14), -2 + k * 40);
                tail.cubicTo(s * 96, -6 + k * 30, s * 80, -20 + k * 16, s * 52, -26);
                tail.closeSubpath();
                p.drawPath(tail);
            }
            return;
        }
        if (bandana) {
            QPainterPath cap;
            cap.moveTo(-60, -20);
            // The same dome as the horned helm's, a little larger than the hair cap so that the
            // cloth lies over it.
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
            // Each fold is 16 narrower and 6 lower than the one before, and together they suggest
            // cloth gathered towards the middle.
            for (int k = 0; k < 4; ++k) p.drawArc(QRectF(-40 + k * 8, -70 + k * 6, 80 - k * 16, 40), 20 * 16, 140 * 16);
            return;
        }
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
        return;
    }
    case Headwear::Crown: {
        if (behind) return;
        QPainterPath crown;
        crown.moveTo(-44, -60);
        const double xs[] = {-44, -30, -15, 0, 15, 30, 44};
        // Even k are points and odd k are valleys at y -86. The points come out at -94, -106, -106
        // and -94, so the inner pair is tallest and the centre, k = 3, is a valley above the red
        // stone.
        for (int k = 0; k < 7; ++k) crown.lineTo(xs[k], k % 2 ? -86 : -112 + std::abs(k - 3) * 6);
        crown.lineTo(44, -60);
        crown.quadTo(0, -48, -44, -60);
        crown.closeSubpath();
        QLinearGradient g(0, -112, 0, -50);
        g.setColorAt(0, gold.lighter(130));
        g.setColorAt(1, gold.darker(140));
        p.setPen(inkPen(look, 1.8));
        p.setBrush(g);
        p.drawPath(crown);
        p.setPen(inkPen(look, 1.0));
        p.setBrush(QColor(200, 30, 40));
        p.drawEllipse(QPointF(0, -66), 6, 6);
        p.setBrush(QColor(40, 100, 200));
        p.drawEllipse(QPointF(-24, -64), 4, 4);
        p.drawEllipse(QPointF(24, -64), 4, 4);
        return;
    }
    case Headwear::SilverCrown: {
        if (behind) return;
        const QColor silver(224, 228, 236);
        QPainterPath horns;
        horns.moveTo(-40, -60);
        horns.cubicTo(-90, -78, -96, -114, -72, -122);
        horns.cubicTo(-70, -102, -40, -90, 0, -86);
        horns.cubicTo(40, -90, 70, -102, 72, -122);
        // The right horn repeats the left one in reverse order with x negated, so both have to be
        // edited together.
        horns.cubicTo(96, -114, 90, -78, 40, -60);
        horns.quadTo(0, -74, -40, -60);
        horns.closeSubpath();
        QLinearGradient g(0, -124, 0, -56);
        g.setColorAt(0, silver.lighter(110));
        g.setColorAt(1, silver.darker(135));
        p.setPen(inkPen(look, 1.6));
        p.setBrush(g);
        p.drawPath(horns);
        // A fringe of silver dangles over the brow.
        p.setPen(QPen(silver.darker(120), 1.2));
        for (int k = -4; k <= 4; ++k) {
            // Dangles hang 11 apart from an arched line: the middle one starts at y -62 and the
            // outermost at -52, so the fringe drops towards the temples.
            const QPointF top(k * 11, -62 + std::abs(k) * 2.5);
            p.drawLine(top, top + QPointF(0, 16));
            p.setBrush(silver);
            p.drawEllipse(top + QPointF(0, 18), 2.6, 3.2);
        }
        return;
    }
    case Headwear::Hood: return;
    }
}

}  // namespace vm::forge::figart
