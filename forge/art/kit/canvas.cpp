/*
 * Creates scaled canvases, sets up painters and works out coverage and darkening pixel by pixel. A
 * canvas is allocated in device pixels but drawn on in logical ones, and its device pixel ratio
 * carries the scale, which scaleOf reads back. Painters therefore need no scaling of their own,
 * while toDevice and roundedCoverage take the scale as an argument.
 */
#include "forge/art/kit/canvas.h"

#include <algorithm>
#include <cmath>

namespace vm::forge::kit {

QImage newCanvas(int width, int height, int scale, QColor fill, QImage::Format format)
{
    QImage img(width * scale, height * scale, format);
    img.setDevicePixelRatio(scale);
    img.fill(fill);
    return img;
}

int scaleOf(const QImage& canvas) { return static_cast<int>(std::lround(canvas.devicePixelRatio())); }

QRect toDevice(const QRect& logical, int scale)
{
    return {logical.x() * scale, logical.y() * scale, logical.width() * scale, logical.height() * scale};
}

QImage toStraight(const QImage& canvas) { return canvas.convertToFormat(QImage::Format_ARGB32); }

void prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPainterPath roundedRect(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

double roundedCoverage(const QRectF& r, double radius, int x, int y, int scale)
{
    // The device pixel's extent in logical units: [x0, x1) × [y0, y1).
    const double s = scale;
    // At scale 2, device pixel 3 covers 1.5 to 2.0.
    const double x0 = x / s, x1 = (x + 1) / s, y0 = y / s, y1 = (y + 1) / s;
    // Away from the corners a pixel is simply in or out.
    const bool inRect = x0 >= r.left() && x1 <= r.right() && y0 >= r.top() && y1 <= r.bottom();
    const bool outRect = x1 <= r.left() || x0 >= r.right() || y1 <= r.top() || y0 >= r.bottom();
    if (outRect)
        return 0.0;
    const bool straightX = x0 >= r.left() + radius && x1 <= r.right() - radius;
    const bool straightY = y0 >= r.top() + radius && y1 <= r.bottom() - radius;
    // Both conditions are needed: a pixel level with a straight side may still straddle the
    // rectangle's edge, and then it has to be sampled.
    if (inRect && (straightX || straightY))
        return 1.0;
    constexpr int kGrid = 5;
    int inside = 0;
    for (int j = 0; j < kGrid; ++j) {
        for (int i = 0; i < kGrid; ++i) {
            const double px = (x + (i + 0.5) / kGrid) / s;
            const double py = (y + (j + 0.5) / kGrid) / s;
            if (px < r.left() || px > r.right() || py < r.top() || py > r.bottom())
                continue;
            // The nearest point of the rectangle shrunk by `radius` is the corner circle's centre
            // near a corner, so one distance test serves everywhere. The radius must not exceed
            // half the shorter side, or clamp's bounds would cross.
            const double cx = std::clamp(px, r.left() + radius, r.right() - radius);
            const double cy = std::clamp(py, r.top() + radius, r.bottom() - radius);
            if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius)
                ++inside;
        }
    }
    // With no sample inside this is exactly 0.0, which the poem glyph compares against to find its
    // bare corners.
    return static_cast<double>(inside) / (kGrid * kGrid);
}

void vignette(QImage& img, double strength)
{
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    const double norm = 1.0 / (cx * cx + cy * cy);
    for (int y = 0; y < img.height(); ++y) {
        // The cast needs an image with 32 bits per pixel.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double dy = y + 0.5 - cy;
        for (int x = 0; x < img.width(); ++x) {
            const double dx = x + 0.5 - cx;
            const double r2 = (dx * dx + dy * dy) * norm;  // 0 centre .. 1 corner
            // The fourth power of the distance keeps the middle nearly untouched. On a square
            // image at strength 0.5, the middle of a side keeps 0.8 of its brightness and a corner
            // 0.2; the clamp stops stronger settings at black.
            const double f = std::clamp(1.0 - strength * r2 * r2 * 1.6, 0.0, 1.0);
            const QRgb c = line[x];
            line[x] = qRgba(static_cast<int>(qRed(c) * f), static_cast<int>(qGreen(c) * f),
                            static_cast<int>(qBlue(c) * f), qAlpha(c));
        }
    }
}

}  // namespace vm::forge::kit
