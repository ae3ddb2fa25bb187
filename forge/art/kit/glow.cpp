/*
 * Lays blurred silhouettes over a canvas by writing its pixels, and draws round glows through a
 * painter. For a silhouette, paintSoftShape picks the affected box, coveragePlane renders the path
 * there as one byte per pixel, blurPlane softens those bytes in place, and the result becomes the
 * opacity of a flat colour. Sizes arrive in logical pixels, but box, plane and blur work in device
 * pixels.
 */
#include "forge/art/kit/glow.h"

#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"

namespace vm::forge::kit {

namespace {

// One box-blur pass along rows (stride 1) or columns (stride width).
void boxPass(const std::uint8_t* src, std::uint8_t* dst, int count, int lines, int step, int lineStep, int radius)
{
    const int window = 2 * radius + 1;
    // Running sums make each output one subtraction, so the cost per pixel does not grow with the
    // radius.
    std::vector<int> prefix(static_cast<size_t>(count) + 1);
    for (int l = 0; l < lines; ++l) {
        const std::uint8_t* s = src + static_cast<ptrdiff_t>(l) * lineStep;
        std::uint8_t* d = dst + static_cast<ptrdiff_t>(l) * lineStep;
        prefix[0] = 0;
        for (int i = 0; i < count; ++i)
            prefix[i + 1] = prefix[i] + s[static_cast<ptrdiff_t>(i) * step];
        for (int i = 0; i < count; ++i) {
            const int lo = std::max(0, i - radius);
            const int hi = std::min(count, i + radius + 1);
            // The divisor stays the full window even where the ends cut it short, so pixels beyond
            // the plane count as zero. Half the window is added to round: with radius 1, a lone
            // 255 becomes 85 in three pixels, from (255 + 1) / 3.
            d[static_cast<ptrdiff_t>(i) * step] =
                static_cast<std::uint8_t>((prefix[hi] - prefix[lo] + window / 2) / window);
        }
    }
}

// The alpha of `path` (widened by `spread`) drawn white over `box`, a
// rectangle of device pixels at `scale`, as a one-byte plane.
std::vector<std::uint8_t> coveragePlane(const QPainterPath& path, const QRect& box, double spread, int scale)
{
    QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter m(&mask);
        prepare(m);
        // The translation comes before the scaling because the box corner is already in device
        // pixels; the other order would multiply it by the scale. The mask has a pixel ratio of 1,
        // so the scale has to be applied by hand.
        m.translate(-box.topLeft());
        if (scale != 1)
            m.scale(scale, scale);
        m.fillPath(path, Qt::white);
        if (spread > 0) {
            // Half of a stroke falls inside the path, so a pen of twice `spread` widens the
            // outline by `spread`.
            m.setPen(QPen(Qt::white, 2 * spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            m.drawPath(path);
        }
    }
    const int w = box.width();
    std::vector<std::uint8_t> plane(static_cast<size_t>(w) * box.height());
    for (int y = 0; y < box.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x)
            plane[static_cast<size_t>(y) * w + x] = static_cast<std::uint8_t>(qAlpha(row[x]));
    }
    return plane;
}

// Three passes of a box blur of `radius` over a one-byte plane: close to a
// Gaussian of sigma ~ radius.
void blurPlane(std::vector<std::uint8_t>& plane, int width, int height, int radius)
{
    if (radius <= 0)
        return;
    std::vector<std::uint8_t> tmp(plane.size());
    for (int pass = 0; pass < 3; ++pass) {
        // Rows go into `tmp` and columns come back, so each round ends with its result in `plane`.
        // For columns, neighbours are `width` bytes apart and lines one byte.
        boxPass(plane.data(), tmp.data(), width, height, 1, width, radius);
        boxPass(tmp.data(), plane.data(), height, width, width, 1, radius);
    }
}

}  // namespace

void paintSoftShape(QImage& canvas, const QPainterPath& path, QColor colour, int radius, double strength, double spread)
{
    // The box is found in logical pixels, as at scale 1, then taken to
    // device pixels, where the blur reaches `scale` times as many of them.
    const int scale = scaleOf(canvas);
    // Each of the three blur passes reaches `radius` further, and 2 more pixels leave slack.
    // Radius 2 without spread gives a margin of 8.
    const int margin = static_cast<int>(std::ceil(spread)) + 3 * radius + 2;
    const QRect box = toDevice(path.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin), scale)
                          .intersected(canvas.rect());
    if (box.isEmpty())
        return;
    const int w = box.width();
    const int h = box.height();
    std::vector<std::uint8_t> plane = coveragePlane(path, box, spread, scale);
    blurPlane(plane, w, h, radius * scale);
    // Dividing by 255 here turns a plane byte straight into opacity: at strength 0.7 in an opaque
    // colour, 128 gives about 0.35.
    const double k = strength * colour.alphaF() / 255.0;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(box.top() + y)) + box.left();
        for (int x = 0; x < w; ++x) {
            const double a = std::min(1.0, plane[static_cast<size_t>(y) * w + x] * k);
            if (a <= 0.0)
                continue;
            const QRgb d = row[x];
            // Multiplying the colour by `a` premultiplies it, as the canvas format requires. White
            // at 0.5 over a transparent pixel stores 128 in all four channels.
            auto over = [a](int src, int dst) { return static_cast<int>(std::lround(src * a + dst * (1.0 - a))); };
            row[x] = qRgba(over(colour.red(), qRed(d)), over(colour.green(), qGreen(d)), over(colour.blue(), qBlue(d)),
                           over(255, qAlpha(d)));
        }
    }
}

void radialGlow(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    g.setColorAt(0.45, withAlpha(colour, colour.alpha() / 2));
    // Alpha reaches zero exactly at the ellipse's edge, so no rim shows. The painter keeps this
    // brush and the missing pen afterwards.
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

}  // namespace vm::forge::kit
