// Beards and face marks, one row of painters per variant.
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "forge/art/figure/face_marks.h"
#include "forge/art/figure/hair_strokes.h"
#include "forge/art/figure/parts.h"
#include "forge/art/figure/variant_table.h"
#include "forge/art/kit/colour.h"

namespace vm::forge::figart {

using namespace kit;

namespace {

// y of the moustache: just under the nose.
double moustacheY(const Body& b) { return b.chin - 27; }

// Tints the jaw with a radial fade of the hair colour, centred just above the chin, instead of
// building an outline for fillHair.
void stubble(QPainter& p, const Look& look, const QPainterPath& face)
{
    const Body b = bodyOf(look);
    const QColor hair = colourHair(look);
    p.save();
    // The ellipse spreads 52 to each side and 40 below the chin, well past the jaw, so this clip
    // gives the stubble its edge. Without the restore the mouth and marks painted later would stay
    // clipped too.
    p.setClipPath(face);
    QRadialGradient g(QPointF(0, b.chin - 6), 48);
    g.setColorAt(0, withAlpha(hair, 90));
    g.setColorAt(0.6, withAlpha(hair, 60));
    g.setColorAt(1, withAlpha(hair, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, b.chin), 52, 40);
    p.restore();
}

// Two tufts under the nose; every beard but stubble ends with them.
void moustache(QPainter& p, const Look& look, const QPainterPath&)
{
    const double my = moustacheY(bodyOf(look));
    for (int s : {-1, 1}) {
        QPainterPath m;
        m.moveTo(s * 2, my - 2);
        m.cubicTo(s * 12, my - 6, s * 22, my - 2, s * 26, my + 8);
        m.cubicTo(s * 18, my + 3, s * 10, my + 3, s * 2, my + 3);
        m.closeSubpath();
        fillHair(p, look, m, 1.4);
    }
}

void goatee(QPainter& p, const Look& look, const QPainterPath& face)
{
    const Body b = bodyOf(look);
    QPainterPath g;
    g.moveTo(-12, b.chin - 8);
    g.quadTo(0, b.chin - 12, 12, b.chin - 8);
    // The point hangs 26 below the chin, outside the face outline, so nothing here clips to
    // `face`; it is only handed on to fit the shared painter signature.
    g.quadTo(8, b.chin + 16, 0, b.chin + 26);
    g.quadTo(-8, b.chin + 16, -12, b.chin - 8);
    fillHair(p, look, g, 1.5);
    moustache(p, look, face);
}

void fullBeard(QPainter& p, const Look& look, const QPainterPath& face)
{
    const Body b = bodyOf(look);
    const double my = moustacheY(b);
    QPainterPath beard;
    beard.moveTo(-49, 4);
    // Only the middle follows b.chin. The sides are fixed numbers starting at x = -49 and 49,
    // close to the face's widest points at -50 and 50, so a change to the sides of facePath has to
    // be matched here.
    beard.cubicTo(-52, 50, -34, 92, 0, b.chin + 34);
    beard.cubicTo(34, 92, 52, 50, 49, 4);
    // The upper edge passes x = 0 at my + 5.5, while paintMouth works at chin - 21, which is my +
    // 6. The mouth thus lies on the beard and shows because paintHeadAndFace paints it afterwards.
    beard.cubicTo(40, 30, 30, 44, 18, my + 8);
    beard.quadTo(0, my + 3, -18, my + 8);
    beard.cubicTo(-30, 44, -40, 30, -49, 4);
    beard.closeSubpath();
    fillHair(p, look, beard, 1.8);
    p.setPen(QPen(withAlpha(colourHair(look).darker(170), 140), 1.2));
    for (int i = -3; i <= 3; ++i) {
        // The outer strands end higher to follow the rounded bottom: the middle one at chin + 18,
        // the outermost at chin + 6.
        p.drawLine(QPointF(i * 9, my + 18), QPointF(i * 10, b.chin + 18 - std::abs(i) * 4));
    }
    moustache(p, look, face);
}

using BeardPainter = void (*)(QPainter&, const Look&, const QPainterPath& face);

struct BeardStyle {
    Beard variant;
    BeardPainter paint;  // null for none
};

// std::array zero-fills rows left out at the end, giving a null painter that draws nothing, so the
// array's size alone does not reveal a forgotten row.
constexpr std::array<BeardStyle, kVariantCount<Beard>> kBeards = {{
    {Beard::None, nullptr},
    {Beard::Stubble, stubble},
    {Beard::Moustache, moustache},
    {Beard::Goatee, goatee},
    {Beard::Full, fullBeard},
}};
static_assert(paintersCoverEveryVariant(kBeards));

void scar(QPainter& p, const Look&)
{
    p.setPen(QPen(QColor(170, 80, 80, 200), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-36, -14), QPointF(-14, 34));
    p.setPen(QPen(QColor(150, 60, 60, 180), 1.3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i < 4; ++i) {
        // Stitches sit at the quarter points of the scar, for i = 2 at (-25, 10). The 22.0 and
        // 48.0 keep the division from truncating.
        const QPointF c(-36 + 22.0 * i / 4, -14 + 48.0 * i / 4);
        p.drawLine(c + QPointF(-5, 2), c + QPointF(5, -2));
    }
}

void warPaint(QPainter& p, const Look& look)
{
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
}

void glasses(QPainter& p, const Look& look)
{
    p.setPen(QPen(rgb(look.colours.trim).darker(140), 2.0));
    p.setBrush(QColor(255, 255, 255, 40));
    // Each lens spans 16 either side of x = -22 or 22, so the bridge joins them at -6 and 6 and
    // the arms start at -38 and 38. The faint fill lets the eyes show through.
    p.drawEllipse(QPointF(-22, 9), 16, 14);
    p.drawEllipse(QPointF(22, 9), 16, 14);
    p.drawLine(QPointF(-6, 6), QPointF(6, 6));
    p.drawLine(QPointF(-38, 6), QPointF(-50, 2));
    p.drawLine(QPointF(38, 6), QPointF(50, 2));
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.6));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Both
    // glints cover 100 to 160 degrees, the upper left, and are not mirrored.
    p.drawArc(QRectF(-34, -2, 14, 14), 100 * 16, 60 * 16);
    p.drawArc(QRectF(10, -2, 14, 14), 100 * 16, 60 * 16);
}

void mole(QPainter& p, const Look& look)
{
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(colourLine(look), 200));
    p.drawEllipse(QPointF(28, 30), 1.6, 1.6);
}

void tattoo(QPainter& p, const Look&)
{
    p.setPen(QPen(QColor(150, 10, 20, 220), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int s : {-1, 1}) {
        QPainterPath t;
        t.moveTo(s * 22, 20);
        t.quadTo(s * 26, 34, s * 20, 46);
        p.drawPath(t);
        p.drawLine(QPointF(s * 30, 18), QPointF(s * 36, 32));
    }
}

using MarkPainter = void (*)(QPainter&, const Look&);

struct MarkStyle {
    Mark variant;
    MarkPainter paint;  // null for none
};

constexpr std::array<MarkStyle, kVariantCount<Mark>> kMarks = {{
    {Mark::None, nullptr},
    {Mark::Scar, scar},
    {Mark::WarPaint, warPaint},
    {Mark::Glasses, glasses},
    {Mark::Mole, mole},
    {Mark::Tattoo, tattoo},
}};
static_assert(paintersCoverEveryVariant(kMarks));

}  // namespace

void paintBeard(QPainter& p, const Look& look, const QPainterPath& face)
{
    if (const BeardPainter paint = rowOf(kBeards, look.beard).paint)
        paint(p, look, face);
}

// Called last in paintHeadAndFace, so a mark lies over the eyes, beard and mouth.
void paintMark(QPainter& p, const Look& look)
{
    if (const MarkPainter paint = rowOf(kMarks, look.mark).paint)
        paint(p, look);
}

}  // namespace vm::forge::figart
