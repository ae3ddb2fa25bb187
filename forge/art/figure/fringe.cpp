// The hair over the forehead: the cap of hair over the crown closed by the
// fringe's edge, the side locks framing the face and, for the wild styles,
// spikes over the crown. Each style is a shape: the fringe's tips, how high
// the notches between strands reach, how far the side locks fall.
#include <array>
#include <cmath>
#include <vector>

#include "forge/art/figure/hair_strokes.h"
#include "forge/art/figure/parts.h"
#include "forge/art/figure/variant_table.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/random.h"

namespace vm::forge::figart {

using namespace kit;

namespace {

struct Tip {
    double x, y;
};

struct FringeShape {
    std::vector<Tip> tips;  // left to right
    double notch;           // y the notches between the tips reach up to
    double sideLen;         // how far the side locks fall; none when <= 0
    double sweep;           // sideways bend of the strands
    double spikes;          // length of the spikes over the crown; none when 0
};

using ShapeOf = FringeShape (*)(Rng&);

FringeShape blunt(Rng& rng)
{
    FringeShape s{{}, -13, 72, 0, 0};
    for (int i = 0; i <= 8; ++i)
        s.tips.push_back({-50 + 12.5 * i, -9 + rng.range(-1.5, 1.5)});
    return s;
}

FringeShape parted(Rng&)
{
    return {{{-52, 14}, {-38, 4}, {-22, -6}, {-8, -16}, {8, -16}, {22, -6}, {38, 4}, {52, 14}}, -34, 58, 0, 0};
}

FringeShape swept(Rng&)
{
    return {{{-52, -4}, {-36, -12}, {-16, -6}, {4, 0}, {22, 6}, {40, 12}, {54, 22}}, -32, 40, 8, 0};
}

FringeShape spiky(Rng& rng)
{
    FringeShape s{{}, -36, 16, 4, 26};
    for (int i = 0; i <= 6; ++i)
        s.tips.push_back({-54 + 18.0 * i, -6 + rng.range(-8, 6)});
    return s;
}

FringeShape messy(Rng& rng)
{
    FringeShape s{{}, -32, 20, -3, 12};
    for (int i = 0; i <= 7; ++i)
        s.tips.push_back({-54 + 15.4 * i, -12 + rng.range(-8, 8)});
    return s;
}

FringeShape slick(Rng&) { return {{{-50, -30}, {-25, -44}, {0, -38}, {25, -44}, {50, -30}}, -46, -4, 0, 0}; }

struct FringeStyle {
    Fringe variant;
    ShapeOf shape;  // null for bald
};

constexpr std::array<FringeStyle, kVariantCount<Fringe>> kFringes = {{
    {Fringe::Swept, swept},
    {Fringe::Parted, parted},
    {Fringe::Blunt, blunt},
    {Fringe::Spiky, spiky},
    {Fringe::Messy, messy},
    {Fringe::Slick, slick},
    {Fringe::Bald, nullptr},
}};
static_assert(paintersCoverEveryVariant(kFringes));

// Side locks framing the face, their roots hidden under the cap.
void sideLocks(QPainter& p, const Look& l, double sideLen)
{
    for (int s : {-1, 1}) {
        strandLock(p, l, QPointF(s * 50, -44), QPointF(s * (60 + sideLen * 0.06), sideLen), 22, -s * 7);
        strandLock(p, l, QPointF(s * 42, -46), QPointF(s * 43, sideLen * 0.62), 15, s * 4);
    }
}

// The upper half of the skull cap, closed by the fringe's lower edge drawn
// right to left with a notch between each pair of tips.
QPainterPath capPath(Rng& rng, const FringeShape& shape)
{
    const std::vector<Tip>& tips = shape.tips;
    QPainterPath cap;
    cap.moveTo(-59, -14);
    cap.arcTo(QRectF(-59, -84, 118, 136), 180, -180);  // over the top to (59, -16)
    for (int i = static_cast<int>(tips.size()) - 1; i >= 0; --i) {
        const Tip t = tips[static_cast<size_t>(i)];
        const double nx =
            i + 1 < static_cast<int>(tips.size()) ? (t.x + tips[static_cast<size_t>(i) + 1].x) / 2 : t.x + 6;
        const QPointF n(nx, shape.notch + rng.range(-3, 3));
        cap.lineTo(n);
        cap.quadTo(QPointF((n.x() + t.x) / 2 + shape.sweep, (n.y() + t.y) / 2), QPointF(t.x, t.y));
    }
    cap.lineTo(-59, -14);
    cap.closeSubpath();
    return cap;
}

// Five locks standing out of the crown, `h` long.
QPainterPath withSpikes(Rng& rng, QPainterPath cap, double h)
{
    for (int i = 0; i < 5; ++i) {
        const double a = (200 + 35 * i) * M_PI / 180;
        const QPointF root(58 * std::cos(a), -16 + 66 * std::sin(a));
        const QPointF tip = root + QPointF(std::cos(a) * h, std::sin(a) * h) + QPointF(rng.range(-8, 8), 0);
        cap = cap.united(lock(root - QPointF(std::cos(a) * 12, std::sin(a) * 12), tip, 26, rng.range(-5, 5)));
    }
    return cap;
}

// The ring of shine across the crown and a strand line to each tip.
void capShine(QPainter& p, const Look& l, const QPainterPath& cap, const FringeShape& shape)
{
    p.save();
    p.setClipPath(cap);
    QPen shine(withAlpha(rgb(l.colours.hairShine), 150), 7, Qt::SolidLine, Qt::RoundCap);
    p.setPen(shine);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-48, -74, 96, 70), 40 * 16, 100 * 16);
    p.setPen(QPen(withAlpha(colourHair(l).darker(170), 140), 1.3));
    for (const Tip& t : shape.tips) {
        QPainterPath s;
        s.moveTo(t.x * 0.5, -70);
        s.quadTo(t.x * 0.8 + shape.sweep, (t.y - 70) / 2, t.x, t.y - 4);
        p.drawPath(s);
    }
    p.restore();
}

}  // namespace

void paintFrontHair(QPainter& p, const Look& look)
{
    const ShapeOf shapeOf = rowOf(kFringes, look.fringe).shape;
    if (!shapeOf)
        return;
    // Every random draw of the fringe comes from this one sequence, in order:
    // the tips, the notches, then the spikes.
    Rng rng(seedOf(castOf(look).name) ^ 0xF1F1);
    const FringeShape shape = shapeOf(rng);
    if (shape.sideLen > 0)
        sideLocks(p, look, shape.sideLen);
    QPainterPath cap = capPath(rng, shape);
    if (shape.spikes > 0)
        cap = withSpikes(rng, cap, shape.spikes);
    fillHair(p, look, cap);
    capShine(p, look, cap, shape);
}

}  // namespace vm::forge::figart
