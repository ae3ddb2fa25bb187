#include "forge/art/kit/paper.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "forge/art/kit/canvas.h"
#include "forge/art/kit/noise.h"
#include "forge/art/kit/random.h"

namespace vm::forge::kit {

namespace {

// Long faint fibres, as in hand-made paper.
void paintFibres(QImage& canvas, const QRect& r, std::uint32_t seed)
{
    QPainter p(&canvas);
    prepare(p);
    p.setClipRect(r);
    Rng rng(seed * 2654435761u + 17u);
    const int fibres = r.width() * r.height() / 9000;
    for (int i = 0; i < fibres; ++i) {
        const QPointF a(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
        const double ang = rng.range(0.0, 6.2832);
        const double len = rng.range(6.0, 22.0);
        const QPointF b = a + QPointF(std::cos(ang) * len, std::sin(ang) * len);
        const QPointF c = (a + b) / 2 + QPointF(rng.range(-4, 4), rng.range(-4, 4));
        QPainterPath fibre(a);
        fibre.quadTo(c, b);
        const bool dark = rng.uniform() < 0.6;
        p.setPen(QPen(dark ? QColor(120, 90, 50, 22) : QColor(255, 255, 255, 40), 0.8));
        p.drawPath(fibre);
    }
}

}  // namespace

void paintPaper(QImage& canvas, const QRect& area, QColor base, std::uint32_t seed, float mottle,
                float grain)
{
    const QRect r = area.intersected(canvas.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const float cloud = fractalNoise(x / 85.0f, y / 85.0f, seed, 3) - 0.5f;
            const float speck = latticeValue(x, y, seed ^ 0x5EEDu) - 0.5f;
            const float d = 2.0f * (cloud * mottle + speck * grain);
            auto ch = [d](int v, float k) {
                return std::clamp(static_cast<int>(std::lround(v + d * k)), 0, 255);
            };
            row[x] = qRgb(ch(base.red(), 1.0f), ch(base.green(), 0.96f), ch(base.blue(), 0.86f));
        }
    }
    paintFibres(canvas, r, seed);
}

void addGrain(QImage& img, std::uint64_t seed, int amount)
{
    Rng rng(seed);
    const auto span = static_cast<std::uint64_t>(2 * amount + 1);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int d = static_cast<int>(rng.next() % span) - amount;
            const QRgb c = line[x];
            line[x] = qRgba(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                            std::clamp(qBlue(c) + d, 0, 255), qAlpha(c));
        }
    }
}

}  // namespace vm::forge::kit
