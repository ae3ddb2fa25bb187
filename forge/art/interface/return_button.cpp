// The return button: a blue lacquer disc with a gold ring and "返回". Image3
// is the disc with a soft edge on a transparent ground; the button's glyph is
// that same picture on white, white being its transparent colour.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "forge/art/interface/interface.h"
#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/fonts.h"
#include "forge/art/kit/glow.h"
#include "forge/art/kit/key_colour.h"
#include "forge/art/kit/lettering.h"
#include "forge/art/kit/palette.h"

namespace vm::forge {
namespace {

constexpr int kSize = 45;
constexpr double kCentre = kSize / 2.0;
constexpr double kSolid = 18.6;  // fully opaque within this radius
constexpr double kFade = 23.4;   // fully transparent beyond this radius

// Opacity of the disc's soft edge at distance d from the centre.
int edgeAlpha(double d)
{
    if (d <= kSolid)
        return 255;
    if (d >= kFade)
        return 0;
    const double t = (kFade - d) / (kFade - kSolid);
    return std::clamp(static_cast<int>(std::lround(255.0 * t * t * (3 - 2 * t))), 0, 255);
}

}  // namespace

QImage paintReturnUnderlay(int scale)
{
    QImage c = kit::newCanvas(kSize, kSize, scale, QColor(30, 62, 150));
    const QPointF centre(kCentre, kCentre);
    {
        QPainter p(&c);
        kit::prepare(p);
        QRadialGradient lacquer(centre + QPointF(-5, -7), 26);
        lacquer.setColorAt(0.0, QColor(118, 168, 240));
        lacquer.setColorAt(0.55, QColor(44, 92, 190));
        lacquer.setColorAt(1.0, QColor(22, 46, 118));
        p.setPen(Qt::NoPen);
        p.setBrush(lacquer);
        p.drawRect(QRect(0, 0, kSize, kSize));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette::kGoldLight, 1.4));
        p.drawEllipse(centre, 16.4, 16.4);
        p.setPen(QPen(QColor(236, 211, 142, 90), 0.8));
        p.drawEllipse(centre, 14.2, 14.2);
    }
    const QPainterPath word =
        kit::textCentred(QStringLiteral("返回"), artFont(Face::Kai, 13), centre + QPointF(0, 0.5), 0.0);
    kit::paintLettering(c, word, QColor(255, 250, 238), {QColor(10, 20, 60), 1, 1.2, 0.8}, QColor(255, 250, 238), 0.5);

    QImage img = kit::toStraight(c);
    for (int y = 0; y < kSize * scale; ++y)
        for (int x = 0; x < kSize * scale; ++x) {
            const double d = std::hypot(kit::centreOf(x, scale) - kCentre, kit::centreOf(y, scale) - kCentre);
            const QRgb v = img.pixel(x, y);
            img.setPixel(x, y, qRgba(qRed(v), qGreen(v), qBlue(v), edgeAlpha(d)));
        }
    return img;
}

QImage paintReturnGlyph(int scale)
{
    const QImage disc = paintReturnUnderlay(scale);
    QImage glyph = key_colour::over(disc, qRgb(255, 255, 255));
    key_colour::keepOnly(glyph, 0xFFFFFF, [&disc](int x, int y) { return qAlpha(disc.pixel(x, y)) == 0; });
    return glyph;
}

}  // namespace vm::forge
