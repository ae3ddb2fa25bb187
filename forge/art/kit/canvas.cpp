#include "forge/art/kit/canvas.h"

#include <algorithm>

namespace vm::forge::kit {

QImage newCanvas(int width, int height, QColor fill, QImage::Format format)
{
    QImage img(width, height, format);
    img.fill(fill);
    return img;
}

QImage toStraight(const QImage& canvas)
{
    return canvas.convertToFormat(QImage::Format_ARGB32);
}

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

double roundedCoverage(const QRectF& r, double radius, int x, int y)
{
    // Away from the corners a pixel is simply in or out.
    const bool inRect = x >= r.left() && x + 1 <= r.right() && y >= r.top() && y + 1 <= r.bottom();
    const bool outRect = x + 1 <= r.left() || x >= r.right() || y + 1 <= r.top() || y >= r.bottom();
    if (outRect)
        return 0.0;
    const bool straightX = x >= r.left() + radius && x + 1 <= r.right() - radius;
    const bool straightY = y >= r.top() + radius && y + 1 <= r.bottom() - radius;
    if (inRect && (straightX || straightY))
        return 1.0;
    constexpr int kGrid = 5;
    int inside = 0;
    for (int j = 0; j < kGrid; ++j) {
        for (int i = 0; i < kGrid; ++i) {
            const double px = x + (i + 0.5) / kGrid;
            const double py = y + (j + 0.5) / kGrid;
            if (px < r.left() || px > r.right() || py < r.top() || py > r.bottom())
                continue;
            const double cx = std::clamp(px, r.left() + radius, r.right() - radius);
            const double cy = std::clamp(py, r.top() + radius, r.bottom() - radius);
            if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius)
                ++inside;
        }
    }
    return static_cast<double>(inside) / (kGrid * kGrid);
}

void vignette(QImage& img, double strength)
{
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    const double norm = 1.0 / (cx * cx + cy * cy);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double dy = y + 0.5 - cy;
        for (int x = 0; x < img.width(); ++x) {
            const double dx = x + 0.5 - cx;
            const double r2 = (dx * dx + dy * dy) * norm;  // 0 centre .. 1 corner
            const double f = std::clamp(1.0 - strength * r2 * r2 * 1.6, 0.0, 1.0);
            const QRgb c = line[x];
            line[x] = qRgba(static_cast<int>(qRed(c) * f), static_cast<int>(qGreen(c) * f),
                            static_cast<int>(qBlue(c) * f), qAlpha(c));
        }
    }
}

}  // namespace vm::forge::kit
