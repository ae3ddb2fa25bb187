/*
 * Paints three kinds of ornament straight into the caller's QImage: hill ranges, blossoming
 * branches and text seals. Hills are blended pixel by pixel from seeded noise, while branches and
 * seals are drawn with QPainter. A branch takes two stages: a recursive walk draws the wood and
 * collects points, then a blossom or bud is painted at each point. The hill blending reads and
 * writes QRgb values directly in premultiplied form, so it needs a 32-bit premultiplied canvas
 * such as kit::newCanvas gives.
 */
#include "assets/forge/art/motifs.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/forge/art/fonts.h"
#include "assets/forge/art/paint_kit.h"
#include "assets/forge/art/prng.h"

namespace vm::forge::motifs {

void paintHills(QImage& canvas, const QRectF& area, const Hills& h)
{
    const QRect box = area.toAlignedRect().intersected(canvas.rect());
    for (int x = box.left(); x <= box.right(); ++x) {
        // Ridged noise: sharp peaks, rounded valleys, as brush-drawn hills.
        const double n = kit::fractalNoise(static_cast<float>(x / h.featureWidth), 0.37f, h.seed, 4);
        // Folding the noise about 0.5 forms the crests: n = 0.5 gives 1, n = 0.25 gives 0.5, and n
        // = 0 or 1 gives 0. Squaring the result in the height narrows the tops further.
        const double peak = 1.0 - std::abs(2.0 * n - 1.0);
        const double detail = kit::fractalNoise(static_cast<float>(x / (h.featureWidth * 0.25)), 1.7f, h.seed + 5u, 2);
        const double height = 0.8 * peak * peak + 0.2 * detail;
        // A height of 0.35 lies exactly on h.ridge, and greater heights move up, toward smaller y.
        // With ridge 0.5 and amplitude 0.25, height 1 puts the crest at 0.175 of the area and
        // height 0 at 0.675.
        const double ridgeY = area.top() + area.height() * (h.ridge - h.amplitude * (height - 0.35) * 2.0);
        for (int y = std::max(box.top(), static_cast<int>(ridgeY) - 2); y <= box.bottom(); ++y) {
            const double depth = y + 0.5 - ridgeY;
            // Equals the share of the pixel below the ridge line: with ridgeY = 10.25, row 10 gets
            // 0.75 and row 9 gets 0.
            const double edge = std::clamp(depth + 0.5, 0.0, 1.0);  // antialiased ridge
            if (edge <= 0.0)
                continue;
            // Dense at the ridge, thinning into mist, with a little texture.
            const double toFoot = std::clamp((area.bottom() - y) / h.mistDepth, 0.0, 1.0);
            // The exponential alone levels off at 0.2, so toFoot is what brings the wash down to
            // nothing at the foot of the area. With mistDepth 20, a pixel 10 above the foot is
            // halved.
            const double wash = (0.2 + 0.8 * std::exp(-depth / h.mistDepth)) * toFoot;
            const double grain = 0.85 + 0.3 * kit::valueNoise(x / 6.0f, y / 3.0f, h.seed + 9u);
            const double fade = h.fadeLeft > 0 ? std::clamp((x - area.left()) / h.fadeLeft, 0.0, 1.0) : 1.0;
            // Grain runs from 0.85 to 1.15 and can push the product past 1, hence the clamp before
            // the ink's own alpha is applied.
            const double a = std::clamp(h.opacity * edge * wash * grain * fade, 0.0, 1.0) * h.ink.alphaF();
            // Source-over for premultiplied pixels: the ink is weighted by a, the old pixel by 1 -
            // a, and alpha is treated as a channel whose source is 255. An opaque pixel therefore
            // stays opaque.
            auto* px = reinterpret_cast<QRgb*>(canvas.scanLine(y)) + x;
            auto over = [a](int src, int dst) { return static_cast<int>(std::lround(src * a + dst * (1 - a))); };
            *px = qRgba(over(h.ink.red(), qRed(*px)), over(h.ink.green(), qGreen(*px)),
                        over(h.ink.blue(), qBlue(*px)), over(255, qAlpha(*px)));
        }
    }
}

namespace {

// Draws a bud as one ellipse, or an open flower as five petals 72 degrees apart. Petal centres sit
// 0.55 of `size` out with a radius of 0.48, so neighbours overlap and their translucent colour
// deepens there. It changes the painter's pen and brush without restoring them.
void paintBlossom(QPainter& p, QPointF at, double size, double turn, bool open)
{
    p.setPen(Qt::NoPen);
    if (!open) {
        p.setBrush(QColor(170, 40, 52, 230));
        p.drawEllipse(at, size * 0.45, size * 0.55);
        return;
    }
    for (int k = 0; k < 5; ++k) {
        const double a = (turn + k * 72.0) * 3.14159265358979 / 180.0;
        const QPointF c = at + QPointF(std::cos(a), std::sin(a)) * size * 0.55;
        p.setBrush(QColor(214, 92, 104, 215));
        p.drawEllipse(c, size * 0.48, size * 0.48);
    }
    p.setBrush(QColor(250, 226, 220, 200));
    p.drawEllipse(at, size * 0.3, size * 0.3);
    p.setPen(QPen(QColor(120, 30, 30, 200), 0.6));
    // The half step of 36 degrees sends these lines between the petals rather than along them.
    for (int k = 0; k < 5; ++k) {
        const double a = (turn + 36 + k * 72.0) * 3.14159265358979 / 180.0;
        p.drawLine(at, at + QPointF(std::cos(a), std::sin(a)) * size * 0.45);
    }
    // The line pen must go again, or the gold centre would get a dark outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 196, 90));
    p.drawEllipse(at, size * 0.12, size * 0.12);
}

// One bough: a wavering stroke that tapers, throwing off twigs.
void paintBough(QPainter& p, Prng& rng, QPointF from, double angle, double length, double width,
                int depth, double scale, std::vector<QPointF>& tips)
{
    // Steps are about 6 pixels at scale 1, so a length of 120 gives 20; a short twig still gets
    // three and can bend.
    QPointF at = from;
    const int steps = std::max(3, static_cast<int>(length / (6 * scale)));
    for (int s = 0; s < steps; ++s) {
        // The turn accumulates from step to step, so the bough wanders instead of trembling about
        // a straight line. Sine is negated below because y grows downward in the image.
        angle += rng.range(-14, 14);
        const double rad = angle * 3.14159265358979 / 180.0;
        const QPointF next = at + QPointF(std::cos(rad), -std::sin(rad)) * (length / steps);
        const double w = width * (1.0 - 0.7 * s / steps);
        p.setPen(QPen(QColor(42, 34, 36, 225), w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, next);
        // `depth` bounds the recursion: a bough started at 2 bears twigs, those bear smaller ones,
        // and at 0 no more grow. All levels share one generator, so an added or removed draw
        // changes everything drawn after it.
        if (depth > 0 && s > 0 && rng.uniform() < 0.32) {
            const double side = rng.uniform() < 0.5 ? -1 : 1;
            paintBough(p, rng, next, angle + side * rng.range(30, 55), length * rng.range(0.3, 0.5),
                       w * 0.6, depth - 1, scale, tips);
        }
        if (rng.uniform() < 0.45)
            tips.push_back(next);
        at = next;
    }
    // The end is recorded without a chance draw, so even a twig that collected no other point
    // carries a blossom or bud.
    tips.push_back(at);
}

}  // namespace

void paintPlumBranch(QImage& canvas, QPointF root, double direction, double length,
                     std::uint32_t seed, double scale)
{
    QPainter p(&canvas);
    kit::prepare(p);
    Prng rng(seed * 7919u + 3u);
    std::vector<QPointF> tips;
    paintBough(p, rng, root, direction, length, 3.2 * scale, 2, scale, tips);
    // Blossoms wait until all the wood is drawn, otherwise later twigs would cross over them.
    for (const QPointF& t : tips) {
        const bool open = rng.uniform() < 0.7;
        const QPointF jitter(rng.range(-2, 2) * scale, rng.range(-2, 2) * scale);
        // Five petals repeat every 72 degrees, so a turn from 0 to 72 already covers every
        // orientation.
        paintBlossom(p, t + jitter, rng.range(3.2, 4.6) * scale, rng.range(0, 72), open);
    }
}

void paintSeal(QImage& canvas, const QRectF& box, const QString& text, std::uint32_t seed)
{
    {
        // The block ends this painter before the next one opens, since Qt allows one active
        // painter on an image at a time.
        QPainter p(&canvas);
        kit::prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(176, 46, 36, 225));
        p.drawRoundedRect(box, box.width() * 0.06, box.width() * 0.06);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(250, 236, 214, 230), box.width() * 0.035));
        p.drawRect(box.adjusted(box.width() * 0.08, box.width() * 0.08, -box.width() * 0.08,
                                -box.width() * 0.08));
    }
    // Columns right to left, two characters each.
    const int columns = text.size() > 2 ? 2 : 1;
    // Rounds up, so three characters still get two rows in each of two columns, with the last
    // place empty.
    const int rows = (static_cast<int>(text.size()) + columns - 1) / columns;
    const QRectF inner = box.adjusted(box.width() * 0.14, box.height() * 0.14, -box.width() * 0.14,
                                      -box.height() * 0.14);
    const double cw = inner.width() / columns;
    const double rh = inner.height() / rows;
    const QFont kai = artFont(Face::Kai, static_cast<int>(std::min(cw, rh) * 0.98));
    for (int i = 0; i < text.size(); ++i) {
        const int col = i / rows;
        const int row = i % rows;
        // Columns count from the right edge: of four characters, the third (i = 2) has col 1 and
        // row 0, the top of the left column.
        const QPointF centre(inner.right() - cw * (col + 0.5), inner.top() + rh * (row + 0.5));
        const QPainterPath ch = kit::textCentred(text.mid(i, 1), kai, centre);
        QPainter p(&canvas);
        kit::prepare(p);
        p.fillPath(ch, QColor(250, 236, 214));
        p.setPen(QPen(QColor(250, 236, 214), 0.5));
        p.drawPath(ch);
    }
    // The stamp never takes evenly: flecks of paper show through.
    QPainter p(&canvas);
    kit::prepare(p);
    Prng rng(seed);
    p.setPen(Qt::NoPen);
    // One fleck per 30 square pixels, so a 60 by 60 seal gets 120. The seed affects these flecks
    // only, not the frame or the characters.
    const int flecks = static_cast<int>(box.width() * box.height() / 30);
    for (int i = 0; i < flecks; ++i) {
        p.setBrush(QColor(240, 226, 200, static_cast<int>(rng.range(50, 150))));
        p.drawEllipse(QPointF(rng.range(box.left(), box.right()), rng.range(box.top(), box.bottom())),
                      rng.range(0.3, 1.0), rng.range(0.3, 1.0));
    }
}

}  // namespace vm::forge::motifs
