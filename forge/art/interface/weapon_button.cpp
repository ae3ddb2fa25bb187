// The weapon button: a dark indigo panel with a drawn sword and "武器" in gold.
// Image2 is the panel with transparent rounded corners; the button's glyph is
// the same picture on white. Three pure white pixels glint on the blade:
// white is the glyph's transparent colour, so the face shows through there.
#include <QLinearGradient>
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

constexpr int kWidth = 144;
constexpr int kHeight = 35;
constexpr double kRadius = 12.0;
constexpr QPoint kGlint[] = {{41, 14}, {42, 14}, {43, 13}};  // along the blade's bright edge

// A straight sword lying across the panel's left end, point up and right.
void paintSword(QImage& c)
{
    QPainter p(&c);
    kit::prepare(p);
    p.translate(31, 18.5);
    p.rotate(-18);
    // Blade.
    QPainterPath blade;
    blade.moveTo(-6, -2.2);
    blade.lineTo(20, -2.2);
    blade.lineTo(26, 0);
    blade.lineTo(20, 2.2);
    blade.lineTo(-6, 2.2);
    blade.closeSubpath();
    QLinearGradient steel(0, -2.2, 0, 2.2);
    steel.setColorAt(0.0, QColor(238, 242, 250));
    steel.setColorAt(0.5, QColor(170, 182, 204));
    steel.setColorAt(1.0, QColor(98, 110, 136));
    p.setPen(QPen(QColor(20, 24, 40), 0.6));
    p.setBrush(steel);
    p.drawPath(blade);
    // Guard, grip and pommel.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kGold);
    p.drawRoundedRect(QRectF(-8, -5.5, 2.6, 11), 1, 1);
    p.setBrush(QColor(120, 40, 32));
    p.drawRect(QRectF(-17, -1.6, 9, 3.2));
    p.setBrush(palette::kGoldLight);
    p.drawEllipse(QPointF(-18.5, 0), 2.2, 2.2);
    // Tassel.
    p.setPen(QPen(palette::kCinnabar, 1.0));
    p.drawLine(QPointF(-18.5, 2), QPointF(-21, 9));
    p.drawLine(QPointF(-18.5, 2), QPointF(-18, 10));
}

}  // namespace

QImage paintWeaponUnderlay(int scale)
{
    QImage c = kit::newCanvas(kWidth, kHeight, scale, palette::kIndigoNight);
    const QRectF panel(0, 0, kWidth, kHeight);
    {
        QPainter p(&c);
        kit::prepare(p);
        QLinearGradient ink(0, 0, 0, kHeight);
        ink.setColorAt(0.0, palette::kIndigoMid);
        ink.setColorAt(0.45, palette::kIndigo);
        ink.setColorAt(1.0, palette::kIndigoNight);
        p.fillRect(QRect(0, 0, kWidth, kHeight), ink);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette::kGold, 1.2));
        p.drawPath(kit::roundedRect(panel.adjusted(2.6, 2.6, -2.6, -2.6), kRadius - 2.6));
    }
    paintSword(c);
    const QPainterPath word = kit::textCentred(QStringLiteral("武器"), artFont(Face::Kai, 21), QPointF(88, 17.5), 12.0);
    const QRectF wb = word.boundingRect();
    kit::paintSoftShape(c, word.translated(0.8, 1.2), QColor(5, 8, 20), 1, 1.0, 0.5);
    kit::paintLettering(c, word, kit::goldLeaf(wb.top(), wb.bottom()), {Qt::transparent, 0, 0, 0},
                        QColor(255, 236, 170), 0.4);

    QImage img = kit::toStraight(c);
    // Nothing pure white but the glint.
    key_colour::keepOnly(img, 0xFFFFFF, [](int, int) { return false; });
    for (const QPoint& g : kGlint)
        for (int j = 0; j < scale; ++j)
            for (int i = 0; i < scale; ++i)
                img.setPixel(g.x() * scale + i, g.y() * scale + j, qRgb(255, 255, 255));
    for (int y = 0; y < kHeight * scale; ++y)
        for (int x = 0; x < kWidth * scale; ++x) {
            const int a = static_cast<int>(std::lround(255.0 * kit::roundedCoverage(panel, kRadius, x, y, scale)));
            const QRgb v = img.pixel(x, y);
            img.setPixel(x, y, qRgba(qRed(v), qGreen(v), qBlue(v), a));
        }
    return img;
}

QImage paintWeaponGlyph(int scale)
{
    const QImage panel = paintWeaponUnderlay(scale);
    QImage glyph = key_colour::over(panel, qRgb(255, 255, 255));
    key_colour::keepOnly(glyph, 0xFFFFFF, [&panel](int x, int y) {
        const QRgb v = panel.pixel(x, y);
        return qAlpha(v) == 0 || v == 0xFFFFFFFFu;
    });
    return glyph;
}

}  // namespace vm::forge
