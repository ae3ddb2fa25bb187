// The painted scenes behind the figures: a sky, a light, a far layer of
// scenery and a scatter of small things, all chosen by the roster.
#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "forge/art/figure/painter.h"
#include "forge/art/figure/variant_table.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/glow.h"
#include "forge/art/kit/motifs.h"
#include "forge/art/kit/random.h"

namespace vm::forge::figart {

using namespace kit;

namespace {

// Built anew for each call. paintParticles passes 0 for both x positions, so only the light and
// scenery painters may use figureX and lightX.
struct Frame {
    double w, h;
    double figureX;  // where the figure stands, so the light sits beside it
    double lightX;   // where the sun or moon hangs: over the name side
};

// Covers the whole frame and so has to come first; whatever was painted before it would be covered
// by the gradient.
void sky(QPainter& p, const Look& look, const Frame& f)
{
    QLinearGradient g(0, 0, 0, f.h);
    g.setColorAt(0, rgb(look.scene.top));
    g.setColorAt(1, rgb(look.scene.bottom));
    p.fillRect(QRectF(0, 0, f.w, f.h), g);
}

// Sizes follow the height: at height 400 the centre is at y 88, the disc has radius 40 and the
// glow 128. The glow goes under the disc and the dark patches over it.
void moon(QPainter& p, const Look& look, const Frame& f)
{
    const QColor light = rgb(look.scene.light);
    const QPointF c(f.lightX, f.h * 0.22);
    radialGlow(p, c, f.h * 0.32, withAlpha(light, 110));
    // The gradient centre sits up and to the left of the disc's, which makes the disc look round.
    // Its radius, 0.12 of the height, exceeds the disc's 0.1, yet the shifted centre still lets
    // the far rim darken.
    QRadialGradient g(c - QPointF(8, 8), f.h * 0.12);
    g.setColorAt(0, light.lighter(110));
    g.setColorAt(1, mix(light, rgb(look.scene.top), 0.25));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, f.h * 0.1, f.h * 0.1);
    // Faint maria.
    p.setBrush(withAlpha(rgb(look.scene.top), 40));
    p.drawEllipse(c + QPointF(-f.h * 0.03, f.h * 0.02), f.h * 0.03, f.h * 0.022);
    p.drawEllipse(c + QPointF(f.h * 0.035, -f.h * 0.025), f.h * 0.02, f.h * 0.016);
}

// Cuts a second circle out of the first instead of painting sky over it, so the glow stays visible
// in the gap. At height 400 a disc of radius 34 loses a circle of radius 32 moved 16 right and 10
// up, which leaves the lit edge at the lower left.
void crescent(QPainter& p, const Look& look, const Frame& f)
{
    const QColor light = rgb(look.scene.light);
    const QPointF c(f.lightX, f.h * 0.22);
    radialGlow(p, c, f.h * 0.28, withAlpha(light, 90));
    QPainterPath moon;
    moon.addEllipse(c, f.h * 0.085, f.h * 0.085);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(f.h * 0.04, -f.h * 0.025), f.h * 0.08, f.h * 0.08);
    p.fillPath(moon.subtracted(bite), light);
}

// There is no disc with an edge: a wide glow in the scene's colour carries a small white one, and
// the white must come second to stay bright.
void sun(QPainter& p, const Look& look, const Frame& f)
{
    const QColor light = rgb(look.scene.light);
    const QPointF c(f.lightX, f.h * 0.22);
    radialGlow(p, c, f.h * 0.45, withAlpha(light, 150));
    radialGlow(p, c, f.h * 0.12, withAlpha(QColor(255, 255, 255), 200));
}

// Centred on figureX where the other lights use lightX, so this light surrounds the figure instead
// of hanging beside it.
void lanternLight(QPainter& p, const Look& look, const Frame& f)
{
    const QColor light = rgb(look.scene.light);
    radialGlow(p, QPointF(f.figureX, f.h * 0.35), f.h * 0.7, withAlpha(light, 120));
}

using LightPainter = void (*)(QPainter&, const Look&, const Frame&);

struct Light {
    Celestial variant;
    LightPainter paint;  // null for none
};

// A null painter stands for a scene without a light; paintBackdrop tests for it before calling.
constexpr std::array<Light, kVariantCount<Celestial>> kLights = {{
    {Celestial::None, nullptr},
    {Celestial::Moon, moon},
    {Celestial::Crescent, crescent},
    {Celestial::Sun, sun},
    {Celestial::Lantern, lanternLight},
}};
static_assert(paintersCoverEveryVariant(kLights));

// Rolling hills: a smooth wave line filled downward.
void hills(QPainter& p, Rng& rng, const Frame& f, double base, double amp, const QColor& c)
{
    // The outline starts and ends at the bottom corners, so the fill covers everything below the
    // wave. Layers must therefore be painted from far to near.
    QPainterPath path;
    path.moveTo(0, f.h);
    // Two numbers are drawn for each call, phase first. Adding or removing a draw shifts every
    // later random choice in the same backdrop.
    const double phase = rng.range(0, 6.28), freq = rng.range(1.2, 2.2);
    for (int i = 0; i <= 50; ++i) {
        const double x = f.w * i / 50;
        // The weights 0.6 and 0.4 add up to 1, so the line stays within amp of base: base 248 and
        // amp 24 keep it between 224 and 272. The gradient below relies on this by starting at
        // base - amp.
        path.lineTo(x, base - amp * (0.6 * std::sin(phase + freq * 6.28 * i / 50) +
                                     0.4 * std::sin(phase * 2 + freq * 13.0 * i / 50)));
    }
    path.lineTo(f.w, f.h);
    path.closeSubpath();
    QLinearGradient g(0, base - amp, 0, f.h);
    g.setColorAt(0, c.lighter(110));
    g.setColorAt(1, c.darker(130));
    p.fillPath(path, g);
}

// Everything scales with w. For w 100 the eaves reach 62 to each side at y + 5, the flat ridge
// runs 22 to each side at y - 22, and a wall 80 wide and 50 high hangs from y + 12. So y marks a
// height between ridge and eaves, not the top.
void roof(QPainter& p, double x, double y, double w, const QColor& c)
{
    QPainterPath r;
    r.moveTo(x - w * 0.62, y + w * 0.05);
    r.quadTo(x - w * 0.35, y + w * 0.02, x - w * 0.22, y - w * 0.22);
    r.lineTo(x + w * 0.22, y - w * 0.22);
    r.quadTo(x + w * 0.35, y + w * 0.02, x + w * 0.62, y + w * 0.05);
    r.lineTo(x + w * 0.45, y + w * 0.12);
    r.lineTo(x - w * 0.45, y + w * 0.12);
    r.closeSubpath();
    p.fillPath(r, c);
    p.fillRect(QRectF(x - w * 0.4, y + w * 0.12, w * 0.8, w * 0.5), c);
}

// Painted from far to near, each ridge starting lower and given less haze: 0.65, then 0.35, then
// the plain colour. The span from -10 to w + 10 puts both ends outside the picture.
void mountains(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.farColour);
    const QColor haze = rgb(look.scene.bottom);
    const double w = f.w, h = f.h;
    inkRidge(p, rng, -10, w + 10, h * 0.5, h * 0.28, h, mix(c, haze, 0.65), withAlpha(haze, 0));
    mistBand(p, rng, w, h * 0.6, h * 0.06, withAlpha(haze, 120));
    inkRidge(p, rng, -10, w + 10, h * 0.66, h * 0.2, h, mix(c, haze, 0.35), withAlpha(mix(c, haze, 0.5), 60));
    inkRidge(p, rng, -10, w + 10, h * 0.82, h * 0.14, h, c, c.darker(130));
}

// The base lines sink from 0.62 to 0.74 to 0.88 of the height while the waves flatten. Each layer
// covers the lower part of the one before, so the order of the three calls matters.
void rollingHills(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.farColour);
    const QColor haze = rgb(look.scene.bottom);
    const double h = f.h;
    hills(p, rng, f, h * 0.62, h * 0.06, mix(c, haze, 0.5));
    hills(p, rng, f, h * 0.74, h * 0.05, c);
    hills(p, rng, f, h * 0.88, h * 0.04, c.darker(115));
}

void rooftops(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.farColour);
    const QColor haze = rgb(look.scene.bottom);
    const double w = f.w, h = f.h;
    // The far row is scattered freely and may overlap or leave gaps, which the nearer row then
    // partly covers.
    for (int k = 0; k < 7; ++k) {
        const double x = rng.range(0, w), y = h * rng.range(0.58, 0.78), s = rng.range(60, 120);
        roof(p, x, y, s, mix(c, haze, 0.4));
    }
    // The near row is evenly spaced and only its height and size vary: at width 450 the roofs
    // stand at 30, 130, 230, 330 and 430. Their eaves span at least 136 there, so neighbours
    // overlap.
    for (int k = 0; k < 5; ++k)
        roof(p, w * (k + 0.3) / 4.5, h * rng.range(0.78, 0.86), rng.range(110, 160), c);
    // Lit windows.
    p.setPen(Qt::NoPen);
    // Windows are placed without regard to the roofs' positions; the band from 0.84 to 0.96 of the
    // height keeps them low in the picture.
    for (int k = 0; k < 12; ++k) {
        p.setBrush(withAlpha(QColor(255, 200, 120), static_cast<int>(rng.range(100, 200))));
        p.drawRect(QRectF(rng.range(0, w), h * rng.range(0.84, 0.96), 5, 7));
    }
}

void forest(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.farColour);
    const QColor haze = rgb(look.scene.bottom);
    const double w = f.w, h = f.h;
    // Layer 0 is the distant one, with hazier colour and trunks 6 to 12 wide; layer 1 has trunks
    // 14 to 26 wide and is painted over it.
    for (int layer = 0; layer < 2; ++layer) {
        const QColor tc = layer == 0 ? mix(c, haze, 0.55) : c;
        for (int k = 0; k < 9; ++k) {
            const double x = rng.range(-20, w + 20), top = h * rng.range(0.1, 0.4);
            const double tw = layer == 0 ? rng.range(6, 12) : rng.range(14, 26);
            // The trunk begins 40 below the crown's reference height and is as long as the picture
            // is high, so it runs off the bottom wherever top falls.
            p.fillRect(QRectF(x - tw / 2, top + 40, tw, h), tc.darker(120));
            // Six overlapping blobs make one crown. Each fades to zero alpha of the same colour,
            // so the foliage has soft edges and no change of hue.
            for (int b = 0; b < 6; ++b) {
                const QPointF bc(x + rng.range(-50, 50), top + rng.range(-20, 60));
                QRadialGradient g(bc, 50);
                g.setColorAt(0, tc.lighter(125));
                g.setColorAt(1, withAlpha(tc, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawEllipse(bc, 50, 40);
            }
        }
    }
    // Shafts of light.
    for (int k = 0; k < 4; ++k) {
        // A shaft is 30 wide at the top and 60 at the bottom, leaning right, and fades out on its
        // way down. The shafts come after both tree layers so that they brighten them.
        const double x = rng.range(0, w);
        QLinearGradient g(x, 0, x + 80, h);
        g.setColorAt(0, withAlpha(rgb(look.scene.light), 70));
        g.setColorAt(1, withAlpha(rgb(look.scene.light), 0));
        QPainterPath ray;
        ray.moveTo(x, 0);
        ray.lineTo(x + 30, 0);
        ray.lineTo(x + 130, h);
        ray.lineTo(x + 70, h);
        ray.closeSubpath();
        p.fillPath(ray, g);
    }
}

void bamboo(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.farColour);
    const QColor haze = rgb(look.scene.bottom);
    const double w = f.w, h = f.h;
    for (int layer = 0; layer < 2; ++layer) {
        const QColor bc = layer == 0 ? mix(c, haze, 0.6) : c;
        for (int k = 0; k < 8; ++k) {
            const double x = rng.range(0, w), sw = layer == 0 ? 6 : 11;
            // The stalk is a straight line that has moved sideways by lean at the bottom; the
            // joints below must use the same slope to sit on it.
            const double lean = rng.range(-20, 20);
            p.setPen(QPen(bc, sw, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(x, 0), QPointF(x + lean, h));
            p.setPen(QPen(bc.darker(140), 2));
            // Both the start and the step are random, so the number of draws depends on the
            // height. The same figure painted at another height gets a different arrangement, not
            // a scaled one.
            for (double y = rng.range(10, 60); y < h; y += rng.range(50, 80)) {
                // Follows the lean in proportion to the height: with lean 20 and h 400, the joint
                // at y 100 is moved 5 to the right.
                const double xx = x + lean * y / h;
                p.drawLine(QPointF(xx - sw / 2, y), QPointF(xx + sw / 2, y));
                if (rng.uniform() < 0.5) {
                    // Besides the position and rotation, the restore brings back the joint pen.
                    // Without it the pen would stay off after the first leaf and the later joints
                    // of this stalk would vanish.
                    p.save();
                    p.translate(xx, y);
                    // The added half turn sends about half of the leaves to the left; the range of
                    // 60 either way keeps them from pointing straight up or down.
                    p.rotate(rng.range(-60, 60) + (rng.uniform() < 0.5 ? 180 : 0));
                    p.setPen(Qt::NoPen);
                    p.setBrush(bc.lighter(110));
                    QPainterPath leaf;
                    leaf.moveTo(0, 0);
                    leaf.quadTo(20, -6, 44, 0);
                    leaf.quadTo(20, 6, 0, 0);
                    p.drawPath(leaf);
                    p.restore();
                }
            }
        }
    }
}

void bookShelves(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.farColour);
    const double w = f.w, h = f.h;
    for (int row = 0; row < 5; ++row) {
        // Rows are 0.2 of the height apart and each board lies 0.16 below its y. The last board
        // falls at 1.04, below the picture, so the bottom row shows only the upper part of its
        // books.
        const double y = h * (0.08 + row * 0.2);
        p.fillRect(QRectF(0, y + h * 0.16, w, 8), c.darker(140));
        double x = 0;
        while (x < w) {
            // The height is measured up from the board, so all books stand on it. At most 0.16
            // against a row distance of 0.2 keeps them clear of the books above.
            const double bw = rng.range(8, 20), bh = h * rng.range(0.11, 0.16);
            const QColor bk = mix(c, QColor::fromHsv(rng.below(360), 120, 140), 0.45);
            // One unit less than the width leaves a dark slit between neighbours. The band across
            // the spine is 5 narrower than the book, which still gives 3 for the thinnest one of
            // 8.
            p.fillRect(QRectF(x, y + h * 0.16 - bh, bw - 1, bh), bk);
            p.fillRect(QRectF(x + 2, y + h * 0.16 - bh + 6, bw - 5, 2), withAlpha(QColor(230, 200, 120), 120));
            // Moves on by at least 8 each time, so the loop ends. About one book in ten is
            // followed by a gap of 20.
            x += bw + (rng.uniform() < 0.1 ? 20 : 0);
        }
    }
    // A half-transparent veil in the sky's top colour over the whole frame dims the shelves so
    // that the figure stands out; it has to come after all the books.
    p.fillRect(QRectF(0, 0, f.w, f.h), withAlpha(rgb(look.scene.top), 110));
}

// Uses no random numbers; the unnamed parameter is there because the table needs the ScenePainter
// signature. The pillars stand at 0.1, 0.37, 0.64 and 0.91 of the width.
void hallPillars(QPainter& p, Rng&, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.farColour);
    const double w = f.w, h = f.h;
    for (int k = 0; k < 4; ++k) {
        const double x = w * (0.1 + k * 0.27);
        QLinearGradient g(x - 20, 0, x + 20, 0);
        // The brightest stop is at 0.4, left of the middle, which makes the flat strip look like a
        // round column lit from the left.
        g.setColorAt(0, c.lighter(150));
        g.setColorAt(0.4, c.lighter(200));
        g.setColorAt(1, c);
        p.fillRect(QRectF(x - 22, 0, 44, h), g);
        p.fillRect(QRectF(x - 26, h * 0.14, 52, 8), QColor(200, 150, 60));
        p.fillRect(QRectF(x - 26, h * 0.8, 52, 8), QColor(200, 150, 60));
    }
    // Drapes along the top.
    for (int k = 0; k < 6; ++k) {
        QPainterPath d;
        const double x = w * k / 6;
        d.moveTo(x, 0);
        // The control point is at 0.14 of the height, but a quadratic curve reaches only halfway
        // to it, so the cloth hangs to 0.07. The path is left open: the fill closes it along the
        // top edge, while the hem's pen follows just the curve.
        d.quadTo(x + w / 12, h * 0.14, x + w / 6, 0);
        p.fillPath(d, QColor(150, 20, 30));
        p.setPen(QPen(QColor(220, 170, 70), 2));
        p.setBrush(Qt::NoBrush);
        QPainterPath hem;
        hem.moveTo(x, 0);
        hem.quadTo(x + w / 12, h * 0.14, x + w / 6, 0);
        p.drawPath(hem);
    }
}

void innLanterns(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.farColour);
    const double w = f.w, h = f.h;
    // Beams and hanging lanterns of an inn.
    p.fillRect(QRectF(0, h * 0.06, w, 14), c.darker(130));
    for (int k = 0; k < 5; ++k) {
        const double x = w * (0.08 + k * 0.22) + rng.range(-10, 10), y = h * rng.range(0.14, 0.32);
        p.setPen(QPen(c.darker(160), 1.5));
        // The cord stops 18 above the lantern's centre, 2 inside its half height of 20, so no gap
        // shows. Cord, glow and body are painted in that order, which hides the cord's end.
        p.drawLine(QPointF(x, h * 0.06), QPointF(x, y - 18));
        radialGlow(p, QPointF(x, y), 60, withAlpha(rgb(look.scene.light), 120));
        QRadialGradient g(QPointF(x - 4, y - 4), 22);
        g.setColorAt(0, QColor(255, 200, 120));
        g.setColorAt(1, QColor(190, 40, 30));
        p.setPen(QPen(QColor(60, 20, 10), 1.2));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), 16, 20);
    }
    // Counter and jars below.
    p.fillRect(QRectF(0, h * 0.8, w, h * 0.2), c.darker(150));
    // The jars come after the counter and overlap its edge: at height 400 they reach down to 334
    // while the counter begins at 320.
    for (int k = 0; k < 8; ++k) {
        const double x = rng.range(0, w);
        p.setPen(Qt::NoPen);
        p.setBrush(mix(c, QColor(60, 40, 30), 0.5));
        p.drawEllipse(QPointF(x, h * 0.78), 18, 22);
    }
}

void castleWall(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.farColour);
    const double w = f.w, h = f.h;
    QPainterPath wall;
    const double base = h * 0.7;
    wall.moveTo(0, h);
    wall.lineTo(0, base);
    // Each round adds one battlement of 24 units, 12 raised and 12 level with the wall. The last
    // may run past the right edge by less than 24, outside the picture.
    for (double x = 0; x < w; x += 24) {
        wall.lineTo(x, base - 12);
        wall.lineTo(x + 12, base - 12);
        wall.lineTo(x + 12, base);
        wall.lineTo(x + 24, base);
    }
    wall.lineTo(w, h);
    wall.closeSubpath();
    // The towers join the wall's path and are filled with it once after the loop, so they share
    // one colour without seams. Their rectangles are as long as the picture is high and run off
    // the bottom.
    for (int k = 0; k < 3; ++k) {
        const double x = w * (0.15 + 0.35 * k) + rng.range(-20, 20), top = h * rng.range(0.3, 0.45);
        wall.addRect(QRectF(x - 22, top, 44, h));
        QPainterPath spire;
        spire.moveTo(x - 28, top);
        spire.lineTo(x, top - 50);
        spire.lineTo(x + 28, top);
        spire.closeSubpath();
        wall.addPath(spire);
        // Pole and flag are painted at once, the wall later, so the wall's fill covers them
        // wherever a tower stands in front.
        p.setPen(QPen(c, 2));
        p.drawLine(QPointF(x, top - 50), QPointF(x, top - 80));
        QPainterPath flag;
        flag.moveTo(x, top - 80);
        flag.quadTo(x + 20, top - 84, x + 34, top - 74);
        flag.lineTo(x, top - 66);
        p.fillPath(flag, rgb(look.colours.secondary));
    }
    // Towers overlap the wall, and the default odd-even rule would leave holes there. With the
    // winding rule the overlaps stay filled, because wall, rectangles and spires all run
    // clockwise; a part added in the other direction could cancel out.
    wall.setFillRule(Qt::WindingFill);
    p.fillPath(wall, mix(c, rgb(look.scene.bottom), 0.25));
}

void lake(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.farColour);
    const QColor haze = rgb(look.scene.bottom);
    const double w = f.w, h = f.h;
    // The ridge ends at 0.62 of the height, exactly where the water starts; change both together
    // to keep the shore closed.
    inkRidge(p, rng, -10, w + 10, h * 0.55, h * 0.16, h * 0.62, mix(c, haze, 0.3), c);
    QLinearGradient water(0, h * 0.62, 0, h);
    water.setColorAt(0, mix(c, haze, 0.5));
    water.setColorAt(1, c.darker(150));
    p.fillRect(QRectF(0, h * 0.62, w, h * 0.38), water);
    // The moon's broken reflection.
    p.setPen(Qt::NoPen);
    // Fourteen strokes go down from 0.64 to 0.965 of the height while their alpha falls from 160
    // to 30. They lie around lightX, under the place where the moon or sun is painted, and are
    // drawn whichever light the scene has.
    for (int k = 0; k < 14; ++k) {
        const double y = h * (0.64 + k * 0.025);
        p.setBrush(withAlpha(rgb(look.scene.light), 160 - k * 10));
        p.drawRoundedRect(QRectF(f.lightX - rng.range(10, 40), y, rng.range(30, 80), 3), 1.5, 1.5);
    }
    // Lotus leaves.
    for (int k = 0; k < 6; ++k) {
        const QPointF c2(rng.range(0, w), h * rng.range(0.75, 0.98));
        p.setBrush(QColor(40, 90, 70, 220));
        p.drawEllipse(c2, 26, 8);
        // Every second leaf gets a blossom, so three of the six do. It is painted right after its
        // own leaf, so a later leaf may cover it.
        if (k % 2 == 0) {
            p.setBrush(QColor(245, 180, 200));
            p.drawEllipse(c2 + QPointF(0, -8), 6, 9);
        }
    }
}

void dunes(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.farColour);
    const QColor haze = rgb(look.scene.bottom);
    const double w = f.w, h = f.h;
    hills(p, rng, f, h * 0.6, h * 0.05, mix(c, haze, 0.5));
    hills(p, rng, f, h * 0.76, h * 0.07, c);
    // Dead trees.
    p.setPen(QPen(c.darker(200), 3, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 2; ++k) {
        const double x = rng.range(0, w), y = h * 0.72;
        p.drawLine(QPointF(x, y), QPointF(x + 4, y - 60));
        p.drawLine(QPointF(x + 3, y - 40), QPointF(x + 24, y - 64));
        p.drawLine(QPointF(x + 2, y - 30), QPointF(x - 18, y - 50));
    }
}

using ScenePainter = void (*)(QPainter&, Rng&, const Look&, const Frame&);

// There is no null painter here as there is for lights and particles: paintBackdrop calls the
// row's painter without a test, so each FarLayer needs a real function.
struct Scenery {
    FarLayer variant;
    ScenePainter paint;
};

constexpr std::array<Scenery, kVariantCount<FarLayer>> kScenery = {{
    {FarLayer::Mountains, mountains},
    {FarLayer::Hills, rollingHills},
    {FarLayer::Rooftops, rooftops},
    {FarLayer::Forest, forest},
    {FarLayer::Bamboo, bamboo},
    {FarLayer::Shelves, bookShelves},
    {FarLayer::Pillars, hallPillars},
    {FarLayer::Lanterns, innLanterns},
    {FarLayer::Castle, castleWall},
    {FarLayer::Lake, lake},
    {FarLayer::Dunes, dunes},
}};
static_assert(paintersCoverEveryVariant(kScenery));

// Sets only a brush. The flakes have no outline because paintParticles switches the pen off before
// calling, and the other filled particles depend on that too.
void snow(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.particleColour);
    for (int k = 0; k < 120; ++k) {
        const double r = rng.range(0.8, 3.0);
        p.setBrush(withAlpha(c, static_cast<int>(rng.range(120, 230))));
        p.drawEllipse(QPointF(rng.range(0, f.w), rng.range(0, f.h)), r, r);
    }
}

void embers(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.particleColour);
    for (int k = 0; k < 70; ++k) {
        const QPointF at(rng.range(0, f.w), rng.range(0, f.h));
        radialGlow(p, at, rng.range(3, 8), withAlpha(c, 200));
    }
}

void petals(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.particleColour);
    for (int k = 0; k < 40; ++k) {
        // Each petal gets its own saved state, as translate and rotate would otherwise add up from
        // one petal to the next.
        p.save();
        p.translate(rng.range(0, f.w), rng.range(0, f.h));
        p.rotate(rng.range(0, 360));
        p.setBrush(withAlpha(c, static_cast<int>(rng.range(150, 230))));
        p.drawEllipse(QPointF(0, 0), rng.range(3, 6), rng.range(1.5, 3));
        p.restore();
    }
}

// Serves both Fireflies and Motes; only the alpha differs, 210 against 110. The upper fifth of the
// picture gets no centres.
void glowingMotes(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.particleColour);
    for (int k = 0; k < 40; ++k) {
        const QPointF at(rng.range(0, f.w), rng.range(f.h * 0.2, f.h));
        radialGlow(p, at, rng.range(3, 9), withAlpha(c, look.scene.particles == Particles::Motes ? 110 : 210));
    }
}

void rain(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.particleColour);
    // Rain is drawn as lines and must set a pen itself, since paintParticles has switched it off.
    // The caller's restore puts the old one back.
    p.setPen(QPen(withAlpha(c, 90), 1.1));
    for (int k = 0; k < 140; ++k) {
        // Drops slant to the left as they fall, so starting points reach 60 beyond the right edge
        // and 20 above the top, which keeps those borders from looking empty.
        const QPointF at(rng.range(0, f.w + 60), rng.range(-20, f.h));
        p.drawLine(at, at + QPointF(-10, 26));
    }
}

void leaves(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.particleColour);
    for (int k = 0; k < 24; ++k) {
        p.save();
        p.translate(rng.range(0, f.w), rng.range(0, f.h));
        p.rotate(rng.range(0, 360));
        p.setBrush(withAlpha(c, 210));
        QPainterPath leaf;
        leaf.moveTo(-8, 0);
        leaf.quadTo(0, -5, 8, 0);
        leaf.quadTo(0, 5, -8, 0);
        p.drawPath(leaf);
        p.restore();
    }
}

// Limited to the upper 0.6 of the height, so that the stars stay in the sky.
void stars(QPainter& p, Rng& rng, const Look& look, const Frame& f)
{
    const QColor c = rgb(look.scene.particleColour);
    for (int k = 0; k < 90; ++k) {
        const double r = rng.range(0.5, 1.6);
        p.setBrush(withAlpha(c, static_cast<int>(rng.range(100, 255))));
        p.drawEllipse(QPointF(rng.range(0, f.w), rng.range(0, f.h * 0.6)), r, r);
    }
}

struct Drift {
    Particles variant;
    ScenePainter paint;  // null for none
};

// Two variants may share a painter, as Fireflies and Motes do; such a painter has to read
// look.scene.particles to tell them apart.
constexpr std::array<Drift, kVariantCount<Particles>> kDrifts = {{
    {Particles::None, nullptr},
    {Particles::Snow, snow},
    {Particles::Embers, embers},
    {Particles::Petals, petals},
    {Particles::Fireflies, glowingMotes},
    {Particles::Rain, rain},
    {Particles::Leaves, leaves},
    {Particles::Stars, stars},
    {Particles::Motes, glowingMotes},
}};
static_assert(paintersCoverEveryVariant(kDrifts));

}  // namespace

// Paints from back to front: sky, light, scenery, then a glow behind the figure. Without detail
// only the sky and a slightly stronger glow remain, 90 instead of 70.
void paintBackdrop(QPainter& p, const Look& look, double width, double height, bool detail)
{
    // Seeded from the character's name, so one character gets the same scene on each run.
    // paintParticles mixes in another constant and has its own generator, so draws added here do
    // not move its particles.
    Rng rng(seedOf(castOf(look).name) ^ 0xBAC4D209ull);
    // Figure and light stand on opposite sides: at width 500 a left figure is at 170 with its
    // light at 390, a right one at 320 with its light at 100.
    const double figureX = look.figureLeft ? width * 0.34 : width * 0.64;
    const Frame f{width, height, figureX, look.figureLeft ? width * 0.78 : width * 0.2};
    p.save();
    sky(p, look, f);
    if (detail) {
        // The light precedes the scenery so that mountains or roofs can cover it.
        if (const LightPainter light = rowOf(kLights, look.scene.celestial).paint)
            light(p, look, f);
        rowOf(kScenery, look.scene.far).paint(p, rng, look, f);
    }
    // The light that sets the figure off from its world.
    radialGlow(p, QPointF(figureX, height * 0.42), height * 0.55, withAlpha(rgb(look.scene.light), detail ? 70 : 90));
    p.restore();
}

// Kept apart from paintBackdrop so that the caller chooses when the particles are laid over the
// picture. It must get the same width and height for the two to match.
void paintParticles(QPainter& p, const Look& look, double width, double height)
{
    Rng rng(seedOf(castOf(look).name) ^ 0x5C477E5ull);
    const Frame f{width, height, 0, 0};
    p.save();
    // The drift painters rely on this, and rain overrides it. The enclosing save and restore keep
    // both from reaching the caller's painter.
    p.setPen(Qt::NoPen);
    if (const ScenePainter drift = rowOf(kDrifts, look.scene.particles).paint)
        drift(p, rng, look, f);
    p.restore();
}

}  // namespace vm::forge::figart
