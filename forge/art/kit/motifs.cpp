/*
 * Paints landscape motifs from noise or seeded draws. paintHills blends straight into the image's
 * 32-bit pixels, one column at a time, and takes its shape from stateless noise; the others draw
 * through a QPainter. paintPlumBranch grows a recursive bough that collects tips, then sets a
 * blossom or bud near each one. Bough, blossoms, ridge and mist take their numbers from an Rng in
 * sequence, so adding, dropping or moving one draw changes everything painted after it from the
 * same generator.
 */
#include "forge/art/kit/motifs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/noise.h"

namespace vm::forge::kit {

void paintHills(QImage& canvas, const QRectF& area, const Hills& h)
{
    // Walks device pixels; x and y are the logical points that stand for
    // them, and the ridge is antialiased over one device pixel.
    const int s = scaleOf(canvas);
    // Clipping to the canvas keeps the scanLine writes below in bounds.
    const QRect box = toDevice(area.toAlignedRect(), s).intersected(canvas.rect());
    for (int dx = box.left(); dx <= box.right(); ++dx) {
        const double x = sampleOf(dx, s);
        // Ridged noise: sharp peaks, rounded valleys, as brush-drawn hills.
        const double n = fractalNoise(static_cast<float>(x / h.featureWidth), 0.37f, h.seed, 4);
        // The fold puts the crest at n = 0.5, where peak is 1; n = 0.25 or 0.75 gives 0.5, which
        // squares to 0.25 and so widens the valleys.
        const double peak = 1.0 - std::abs(2.0 * n - 1.0);
        const double detail = fractalNoise(static_cast<float>(x / (h.featureWidth * 0.25)), 1.7f, h.seed + 5u, 2);
        const double height = 0.8 * peak * peak + 0.2 * detail;
        // A height of 0.35 lies on the ridge line. In an area 100 high from y = 0, with ridge 0.5
        // and amplitude 0.25, height 1 reaches y = 17.5 and height 0 sinks to 67.5.
        const double ridgeY = area.top() + area.height() * (h.ridge - h.amplitude * (height - 0.35) * 2.0);
        // Starts two logical pixels above the ridge so that its soft edge is not cut off.
        for (int dy = std::max(box.top(), static_cast<int>(ridgeY * s) - 2 * s); dy <= box.bottom(); ++dy) {
            const double y = sampleOf(dy, s);
            const double depth = centreOf(dy, s) - ridgeY;
            // Depth in device pixels: a pixel centred on the ridge is half covered, one half a
            // pixel higher not at all.
            const double edge = std::clamp(depth * s + 0.5, 0.0, 1.0);  // antialiased ridge
            if (edge <= 0.0)
                continue;
            // Dense at the ridge, thinning into mist, with a little texture.
            const double toFoot = std::clamp((area.bottom() - y) / h.mistDepth, 0.0, 1.0);
            // The wash is about 0.49 one mistDepth below the ridge and levels off toward 0.2;
            // toFoot then takes it to zero at the area's bottom edge.
            const double wash = (0.2 + 0.8 * std::exp(-depth / h.mistDepth)) * toFoot;
            const double grain =
                0.85 + 0.3 * valueNoise(static_cast<float>(x) / 6.0f, static_cast<float>(y) / 3.0f, h.seed + 9u);
            const double fade = h.fadeLeft > 0 ? std::clamp((x - area.left()) / h.fadeLeft, 0.0, 1.0) : 1.0;
            // The ink's own alpha is applied after the clamp, so it caps the result.
            const double a = std::clamp(h.opacity * edge * wash * grain * fade, 0.0, 1.0) * h.ink.alphaF();
            auto* px = reinterpret_cast<QRgb*>(canvas.scanLine(dy)) + dx;
            auto over = [a](int src, int dst) { return static_cast<int>(std::lround(src * a + dst * (1 - a))); };
            *px = qRgba(over(h.ink.red(), qRed(*px)), over(h.ink.green(), qGreen(*px)), over(h.ink.blue(), qBlue(*px)),
                        over(255, qAlpha(*px)));
        }
    }
}

namespace {

void paintBlossom(QPainter& p, QPointF at, double size, double turn, bool open)
{
    p.setPen(Qt::NoPen);
    if (!open) {
        // A closed bud is a single red oval.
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
    for (int k = 0; k < 5; ++k) {
        // The extra 36 degrees put the stamens midway between petals, which stand 72 apart.
        const double a = (turn + 36 + k * 72.0) * 3.14159265358979 / 180.0;
        p.drawLine(at, at + QPointF(std::cos(a), std::sin(a)) * size * 0.45);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 196, 90));
    p.drawEllipse(at, size * 0.12, size * 0.12);
}

// One bough: a wavering stroke that tapers, throwing off twigs.
void paintBough(QPainter& p, Rng& rng, QPointF from, double angle, double length, double width, int depth, double scale,
                std::vector<QPointF>& tips)
{
    QPointF at = from;
    // Steps are about 6 pixels times scale, and at least three: length 100 at scale 1 gives 16
    // steps of 6.25.
    const int steps = std::max(3, static_cast<int>(length / (6 * scale)));
    for (int s = 0; s < steps; ++s) {
        angle += rng.range(-14, 14);
        const double rad = angle * 3.14159265358979 / 180.0;
        // The sine is negated because y grows downward while 90 degrees means up.
        const QPointF next = at + QPointF(std::cos(rad), -std::sin(rad)) * (length / steps);
        // Tapers toward 30% of the width; the last of 16 steps is at about 34%.
        const double w = width * (1.0 - 0.7 * s / steps);
        p.setPen(QPen(QColor(42, 34, 36, 225), w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, next);
        // Each twig gets a smaller depth, which ends the recursion. The first step throws none, so
        // twigs do not sprout at the root.
        if (depth > 0 && s > 0 && rng.uniform() < 0.32) {
            const double side = rng.uniform() < 0.5 ? -1 : 1;
            paintBough(p, rng, next, angle + side * rng.range(30, 55), length * rng.range(0.3, 0.5), w * 0.6, depth - 1,
                       scale, tips);
        }
        if (rng.uniform() < 0.45)
            tips.push_back(next);
        at = next;
    }
    // The end of the bough is always a tip, so even a bare one bears something.
    tips.push_back(at);
}

}  // namespace

void paintPlumBranch(QImage& canvas, QPointF root, double direction, double length, std::uint32_t seed, double scale)
{
    QPainter p(&canvas);
    prepare(p);
    Rng rng(seed * 7919u + 3u);
    std::vector<QPointF> tips;
    paintBough(p, rng, root, direction, length, 3.2 * scale, 2, scale, tips);
    // Blossoms wait until all the wood is drawn, so no later twig crosses them.
    for (const QPointF& t : tips) {
        const bool open = rng.uniform() < 0.7;
        const QPointF jitter(rng.range(-2, 2) * scale, rng.range(-2, 2) * scale);
        paintBlossom(p, t + jitter, rng.range(3.2, 4.6) * scale, rng.range(0, 72), open);
    }
}

void inkRidge(QPainter& p, Rng& rng, double x0, double x1, double baseY, double height, double bottom,
              const QColor& top, const QColor& foot)
{
    // Midpoint displacement over 2^6 segments gives a natural skyline.
    constexpr int kSegments = 64;
    std::vector<double> ys(kSegments + 1, baseY);
    ys[0] = baseY - rng.range(0, height * 0.5);
    ys[kSegments] = baseY - rng.range(0, height * 0.5);
    double amp = height;
    // Each pass fills the midpoints between points already set, 32 first, then 16 and 48, down to
    // the odd ones. The range leans upward, since a smaller y is higher, and the shift shrinks:
    // height 40 gives 40, 22, then 12.1.
    for (int step = kSegments; step > 1; step /= 2) {
        for (int i = step / 2; i < kSegments; i += step)
            ys[i] = (ys[i - step / 2] + ys[i + step / 2]) / 2 - rng.range(-0.35, 0.65) * amp;
        amp *= 0.55;
    }
    QPainterPath path;
    path.moveTo(x0, bottom);
    // Points that fall below bottom are held on it, so the outline cannot cross its own foot.
    for (int i = 0; i <= kSegments; ++i)
        path.lineTo(x0 + (x1 - x0) * i / kSegments, std::min(ys[i], bottom));
    path.lineTo(x1, bottom);
    path.closeSubpath();
    // The smallest y is the highest point, so the top colour starts at the actual summit.
    const double peak = std::min(bottom, *std::min_element(ys.begin(), ys.end()));
    QLinearGradient g(0, peak, 0, bottom);
    g.setColorAt(0, top);
    g.setColorAt(1, foot);
    p.fillPath(path, g);
}

void mistBand(QPainter& p, Rng& rng, double width, double y, double spread, const QColor& colour)
{
    // Set outside the save below, so the caller's painter is left without a pen.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const double cx = rng.range(-0.1, 1.1) * width;
        const double cy = y + rng.range(-spread, spread);
        const double rx = rng.range(0.25, 0.5) * width;
        const double ry = rng.range(0.3, 0.8) * spread + 6;
        QRadialGradient g(QPointF(cx, cy), rx);
        g.setColorAt(0, colour);
        // Fading to the same colour at zero alpha keeps the rim from changing hue.
        g.setColorAt(1, withAlpha(colour, 0));
        p.save();
        p.translate(cx, cy);
        // Squashing a circle about its centre flattens the gradient with it. A spread of 30 gives
        // ry from 15 to 30.
        p.scale(1.0, ry / rx);
        p.translate(-cx, -cy);
        p.setBrush(g);
        p.drawEllipse(QPointF(cx, cy), rx, rx);
        p.restore();
    }
}

}  // namespace vm::forge::kit
