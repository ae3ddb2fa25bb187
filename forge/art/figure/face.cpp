// The face: ears, skin and its shading, eyes and brows, nose and mouth. How
// open the eyes are, where the brows sit and the shape of the mouth follow
// from the expression's row.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "forge/art/figure/face_marks.h"
#include "forge/art/figure/parts.h"
#include "forge/art/figure/variant_table.h"
#include "forge/art/kit/colour.h"

namespace vm::forge::figart {

using namespace kit;

namespace {

// A closed mouth's line, relative to the mouth's height y: from (x0, y + y0)
// curving towards (cx, y + cy) to (x1, y + y1).
struct MouthCurve {
    double x0, y0, cx, cy, x1, y1;
};

// What an expression does to the mouth: `y` is the mouth's line.
using MouthPainter = void (*)(QPainter& p, const Look& look, double y, const MouthCurve& curve);

// A closed mouth: the lip line and a hint of the lower lip.
void lipLine(QPainter& p, const Look& look, double y, const QPainterPath& m)
{
    const QColor lip = mix(colourSkin(look), QColor(190, 60, 70), 0.45).darker(125);
    p.setPen(QPen(lip, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(m);
    p.setPen(QPen(withAlpha(lip, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-3, y + 6), QPointF(3, y + 6));
}

void curvedMouth(QPainter& p, const Look& look, double y, const MouthCurve& c)
{
    QPainterPath m;
    m.moveTo(c.x0, y + c.y0);
    m.quadTo(c.cx, y + c.cy, c.x1, y + c.y1);
    lipLine(p, look, y, m);
}

void straightMouth(QPainter& p, const Look& look, double y, const MouthCurve&)
{
    QPainterPath m;
    m.moveTo(-6, y + 1);
    m.lineTo(6, y + 1);
    lipLine(p, look, y, m);
}

// An open grin showing the teeth and the tongue.
void grinningMouth(QPainter& p, const Look& look, double y, const MouthCurve&)
{
    QPainterPath open;
    open.moveTo(-14, y - 2);
    open.quadTo(0, y - 4, 14, y - 2);
    open.quadTo(0, y + 17, -14, y - 2);
    p.setPen(QPen(colourLine(look), 1.6));
    p.setBrush(QColor(120, 30, 36));
    p.drawPath(open);
    p.save();
    p.setClipPath(open);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 246, 240));
    p.drawRect(QRectF(-14, y - 4, 28, 6));
    p.setBrush(QColor(220, 90, 90));
    p.drawEllipse(QPointF(0, y + 12), 8, 5);
    p.restore();
}

struct Mien {
    Expression variant;
    double open;       // how far the eyes open, 1 = wide
    double lift;       // extra raise of the eyes' outer corners
    double browInner;  // brow drop at the nose end
    double browOuter;  // brow drop at the temple end
    MouthPainter mouth;
    MouthCurve curve;  // for the curved mouths
};

constexpr std::array<Mien, kVariantCount<Expression>> kMiens = {{
    {Expression::Gentle, 0.95, 0, -2, 2, curvedMouth, {-8, 0, 0, 5, 8, 0}},
    {Expression::Calm, 0.78, 0, 0, 0, curvedMouth, {-7, 1, 0, 2.5, 7, 1}},
    {Expression::Stern, 0.72, 0, 7, -3, curvedMouth, {-10, 2, 0, -1.5, 10, 2}},
    {Expression::Cold, 0.7, 2, 2, -1, straightMouth, {}},
    {Expression::Grin, 0.62, 0, -1, -2, grinningMouth, {}},
    {Expression::Determined, 0.85, 0, 5, -2, curvedMouth, {-9, 1, 0, 0.5, 9, 0}},
    {Expression::Sly, 0.72, 4, 2, -4, curvedMouth, {-8, 1, 3, 4, 11, -3}},
}};
static_assert(paintersCoverEveryVariant(kMiens));

// The size of an eye in local space, x growing away from the nose.
struct EyeShape {
    double w, h;  // width and height
    double lift;  // outer corner raised
    double top;   // y of the upper lid at its highest
};

EyeShape eyeShapeOf(const Look& look, const Mien& mien)
{
    const bool f = look.sex == Sex::Female;
    const double youth = std::clamp((30.0 - look.age) / 15.0, 0.0, 1.0);
    const double w = f ? 29 : 25;
    const double h = (f ? 19 : 14) + 4 * youth;
    double lift = f ? 3 : 1;
    lift += mien.lift;
    return {w, h, lift, -h * mien.open};
}

QPainterPath eyeWhite(const EyeShape& e)
{
    QPainterPath white;
    white.moveTo(-e.w / 2, 2);
    white.cubicTo(-e.w / 4, e.top, e.w / 4, e.top - e.lift * 0.5, e.w / 2, -e.lift);
    white.cubicTo(e.w / 3, e.h * 0.55, -e.w / 4, e.h * 0.6, -e.w / 2, 2);
    return white;
}

// The white, the iris and pupil, the lid's shadow and the highlights.
void eyeball(QPainter& p, const Look& look, const EyeShape& e, double side)
{
    const QColor iris = rgb(look.colours.eyes);
    const QPainterPath white = eyeWhite(e);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 250, 248));
    p.drawPath(white);

    p.save();
    p.setClipPath(white);
    const double irx = e.w * 0.3, iry = e.h * 0.62;
    const QPointF ic(e.w * 0.04, -e.h * 0.05);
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
    QLinearGradient sg(0, e.top, 0, e.top + e.h * 0.5);
    sg.setColorAt(0, withAlpha(colourLine(look), 120));
    sg.setColorAt(1, withAlpha(colourLine(look), 0));
    p.setBrush(sg);
    p.drawRect(QRectF(-e.w, e.top - 4, 2 * e.w, e.h * 0.6));
    // Highlights stay on the same side of both eyes: the light is one lamp.
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(ic + QPointF(-irx * 0.35 * side, -iry * 0.38), irx * 0.3, iry * 0.24);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(ic + QPointF(irx * 0.35 * side, iry * 0.4), irx * 0.14, iry * 0.11);
    p.restore();
}

// The upper lid and lashes (the strongest line of the face), the lower lash
// and, for open eyes, the crease above the lid.
void lids(QPainter& p, const Look& look, const EyeShape& e, double open)
{
    const bool f = look.sex == Sex::Female;
    const QColor line = colourLine(look);
    QPainterPath lid;
    lid.moveTo(-e.w / 2 - 1, 3);
    lid.cubicTo(-e.w / 4, e.top - 1, e.w / 4, e.top - e.lift * 0.5 - 1, e.w / 2 + 2, -e.lift - 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, f ? 3.6 : 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lid);
    if (f) {
        QPainterPath flick;
        flick.moveTo(e.w / 2 - 2, -e.lift - 1);
        flick.quadTo(e.w / 2 + 4, -e.lift - 3, e.w / 2 + 7, -e.lift - 6);
        p.setPen(QPen(line, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(flick);
    }
    // Lower lash, short and faint.
    QPainterPath lower;
    lower.moveTo(e.w * 0.05, e.h * 0.5);
    lower.quadTo(e.w * 0.3, e.h * 0.45, e.w / 2 - 1, e.h * 0.05);
    p.setPen(QPen(withAlpha(line, 150), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lower);
    if (open > 0.8) {
        QPainterPath crease;
        crease.moveTo(-e.w * 0.2, e.top - 4);
        crease.quadTo(e.w * 0.15, e.top - 7, e.w * 0.45, -e.lift - 5);
        p.setPen(QPen(withAlpha(colourSkin(look).darker(150), 150), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(crease);
    }
}

void brow(QPainter& p, const Look& look, const EyeShape& e, const Mien& mien)
{
    const bool f = look.sex == Sex::Female;
    const double inner = mien.browInner, outer = mien.browOuter;
    const double by = e.top - (f ? 13 : 10);
    QPainterPath path;
    path.moveTo(-e.w * 0.42, by + inner);
    path.quadTo(e.w * 0.05, by - 5 + (inner + outer) / 2, e.w * 0.58, by + 2 + outer);
    const QColor browColour = mix(colourHair(look).darker(160), colourLine(look), 0.3);
    p.setPen(QPen(browColour, f ? 2.6 : 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
}

// One eye with its brow; `side` is -1 for the figure's right eye (viewer's
// left) and +1 for the other. The eye is drawn mirrored on the right.
void paintEye(QPainter& p, const Look& look, double side)
{
    const Mien& mien = rowOf(kMiens, look.expression);
    const EyeShape e = eyeShapeOf(look, mien);
    p.save();
    p.translate(side * (look.sex == Sex::Female ? 22 : 21), 8);
    p.scale(side, 1);
    eyeball(p, look, e, side);
    lids(p, look, e, mien.open);
    brow(p, look, e, mien);
    p.restore();
}

// Inside the face outline: the fringe's shadow, the far cheek's shade, a
// blush for the young and lines for the old.
void skinShading(QPainter& p, const Look& look, const QPainterPath& face)
{
    const QColor skin = colourSkin(look);
    p.save();
    p.setClipPath(face);
    p.setPen(Qt::NoPen);
    QLinearGradient fs(0, -40, 0, -6);
    fs.setColorAt(0, withAlpha(skin.darker(150), 150));
    fs.setColorAt(1, withAlpha(skin.darker(150), 0));
    p.setBrush(fs);
    p.drawRect(QRectF(-60, -60, 120, 56));
    QLinearGradient cs(20, 0, 52, 0);
    cs.setColorAt(0, withAlpha(skin.darker(130), 0));
    cs.setColorAt(1, withAlpha(skin.darker(130), 110));
    p.setBrush(cs);
    p.drawRect(QRectF(20, -20, 40, 100));
    if (look.age < 26 && look.expression != Expression::Cold) {
        for (int s : {-1, 1}) {
            QRadialGradient bl(QPointF(s * 28, 30), 13);
            bl.setColorAt(0, QColor(240, 120, 120, look.sex == Sex::Female ? 90 : 45));
            bl.setColorAt(1, QColor(240, 120, 120, 0));
            p.setBrush(bl);
            p.drawEllipse(QPointF(s * 28, 30), 14, 9);
        }
    }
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
            for (int s : {-1, 1})
                p.drawLine(QPointF(s * 38, 10), QPointF(s * 44, 14));
        }
    }
    p.restore();
}

void paintMouth(QPainter& p, const Look& look)
{
    p.setBrush(Qt::NoBrush);
    const Mien& mien = rowOf(kMiens, look.expression);
    mien.mouth(p, look, bodyOf(look).chin - 21, mien.curve);
}

}  // namespace

QPainterPath facePath(const Look& look)
{
    const Body b = bodyOf(look);
    const double chinHalf = look.sex == Sex::Female ? 8 : 14;
    QPainterPath path;
    path.moveTo(-50, -12);
    path.cubicTo(-50, 18, -b.jaw - 8, 38, -chinHalf, b.chin - 5);
    path.quadTo(0, b.chin + 2, chinHalf, b.chin - 5);
    path.cubicTo(b.jaw + 8, 38, 50, 18, 50, -12);
    path.arcTo(QRectF(-50, -74, 100, 124), 0, 180);
    path.closeSubpath();
    return path;
}

void paintHeadAndFace(QPainter& p, const Look& look)
{
    const QColor skin = colourSkin(look);
    // Ears, half hidden by the face outline.
    p.setPen(inkPen(look, 1.8));
    p.setBrush(skin.darker(106));
    for (int s : {-1, 1})
        p.drawEllipse(QPointF(s * 50, 8), 9, 15);

    const QPainterPath face = facePath(look);
    QRadialGradient g(QPointF(-14, -6), 88);
    g.setColorAt(0, skin.lighter(106));
    g.setColorAt(0.6, skin);
    g.setColorAt(1, skin.darker(118));
    p.setPen(inkPen(look, 2.2));
    p.setBrush(g);
    p.drawPath(face);
    skinShading(p, look, face);

    paintEye(p, look, -1);
    paintEye(p, look, 1);
    // Nose: a short shadow line and a tiny tip.
    const Body b = bodyOf(look);
    QPainterPath nose;
    nose.moveTo(3, b.chin - 44);
    nose.quadTo(6, b.chin - 36, 1, b.chin - 32);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(skin.darker(165), 200), 1.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(nose);
    paintBeard(p, look, face);
    paintMouth(p, look);
    paintMark(p, look);
}

}  // namespace vm::forge::figart
