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
    p.setClipRect(r);  // logical, like every QPainter coordinate here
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

void paintPaper(QImage& canvas, const QRect& area, QColor base, std::uint32_t seed, float mottle, float grain)
{
    // The clouds are sampled at every device pixel; the specks belong to the
    // logical pixels, so the grain keeps its size at every scale.
    const int s = scaleOf(canvas);
    const QRect r = area.intersected(QRect(0, 0, canvas.width() / s, canvas.height() / s));
    const QRect d = toDevice(r, s);
    for (int y = d.top(); y <= d.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        const auto fy = static_cast<float>(sampleOf(y, s));
        for (int x = d.left(); x <= d.right(); ++x) {
            const float cloud = fractalNoise(static_cast<float>(sampleOf(x, s)) / 85.0f, fy / 85.0f, seed, 3) - 0.5f;
            const float speck = latticeValue(cellOf(x, s), cellOf(y, s), seed ^ 0x5EEDu) - 0.5f;
            const float d = 2.0f * (cloud * mottle + speck * grain);
            auto ch = [d](int v, float k) { return std::clamp(static_cast<int>(std::lround(v + d * k)), 0, 255); };
            row[x] = qRgb(ch(base.red(), 1.0f), ch(base.green(), 0.96f), ch(base.blue(), 0.86f));
        }
    }
    paintFibres(canvas, r, seed);
}

void addGrain(QImage& img, std::uint64_t seed, int amount)
{
    // One draw per logical pixel, in the same order at every scale, laid on
    // all the device pixels of that logical pixel.
    const int s = scaleOf(img);
    Rng rng(seed);
    const auto span = static_cast<std::uint64_t>(2 * amount + 1);
    auto shift = [](QRgb c, int d) {
        return qRgba(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                     std::clamp(qBlue(c) + d, 0, 255), qAlpha(c));
    };
    for (int y = 0; y < img.height() / s; ++y) {
        for (int x = 0; x < img.width() / s; ++x) {
            const int d = static_cast<int>(rng.next() % span) - amount;
            for (int j = 0; j < s; ++j) {
                auto* line = reinterpret_cast<QRgb*>(img.scanLine(y * s + j));
                for (int i = 0; i < s; ++i)
                    line[x * s + i] = shift(line[x * s + i], d);
            }
        }
    }
}

}  // namespace vm::forge::kit
