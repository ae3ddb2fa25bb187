// Portraits and head-and-shoulders thumbnails: the same figure, placed in its
// scene with its name lettered, or cropped close on a plain ground.
#include <QLinearGradient>
#include <QSize>
#include <stdexcept>
#include <string>

#include "design/cast.h"
#include "design/catalogue.h"
#include "forge/art/figure/painter.h"
#include "forge/art/figure/portraits.h"
#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/fonts.h"
#include "forge/art/kit/glow.h"
#include "forge/art/kit/lettering.h"
#include "forge/art/kit/paper.h"
#include "forge/art/kit/random.h"
#include "forge/art/kit/seal.h"

namespace vm::forge {

namespace {

using namespace figart;
using namespace kit;

const Look& lookNamed(std::string_view character)
{
    const Look* look = findLook(character);
    if (!look)
        throw std::invalid_argument("no character named \"" + std::string(character) + "\" in the roster");
    return *look;
}

// The portrait's size is its catalogue row's: one of them is a row shorter.
QSize portraitSizeOf(const Look& look)
{
    const design::AssetEntry& entry = design::portraitAsset(castOf(look));
    return {entry.width, entry.height};
}

// The region of the portrait the frame shows: its window is 497 × 370 with
// rounded corners, and a faint haze lies over its top-left strip.
constexpr double kShownWidth = 497;
constexpr double kFigureScale = 0.84;
constexpr double kFaceY = 118;

void letterName(QPainter& p, const Look& look, double height)
{
    const QString name = QString::fromUtf8(castOf(look).name.data(), static_cast<qsizetype>(castOf(look).name.size()));
    const QString epithet =
        QString::fromUtf8(castOf(look).epithet.data(), static_cast<qsizetype>(castOf(look).epithet.size()));
    const QFont nameFont = artFont(Face::SerifBold, 44);
    const QFont epithetFont = artFont(Face::Kai, 24);
    const double nameW = textWidth(nameFont, name);
    const double epithetW = textWidth(epithetFont, epithet);
    const double blockW = std::max(nameW + 34, epithetW + 34);  // the seal follows the name
    // Keep clear of the rounded corners and the right-hand columns the frame hides.
    const double x = look.figureLeft ? kShownWidth - 24 - blockW : 26;
    const double baseline = height - 62;

    const QColor light = rgb(look.scene.light);
    const QColor ink = rgb(look.colours.line);
    // A soft dark pool behind the lettering so it reads on any scene.
    radialGlow(p, QPointF(x + blockW / 2, baseline - 4), blockW * 0.75, withAlpha(ink.darker(200), 120));
    outlinedText(p, nameFont, QPointF(x, baseline), name, QColor(255, 246, 214), mix(QColor(226, 176, 74), light, 0.2),
                 QColor(30, 18, 10), 4.0);
    // Epithet in brush lettering with a thin gold rule before it.
    const double ey = baseline + 34;
    p.setPen(QPen(QColor(226, 186, 96), 1.6));
    p.drawLine(QPointF(x, ey - 9), QPointF(x + 24, ey - 9));
    outlinedText(p, epithetFont, QPointF(x + 32, ey), epithet, QColor(250, 244, 230), QColor(236, 222, 196),
                 QColor(20, 14, 10), 3.0);
    // A seal with the epithet's first character, after the name.
    paintSeal(p, sheetSeal(QRectF(x + nameW + 8, baseline - 30, 24, 24)), epithet.left(1), artFont(Face::Kai, 16));
}

}  // namespace

QImage paintPortrait(std::string_view character, int scale)
{
    const Look& look = lookNamed(character);
    const QSize size = portraitSizeOf(look);
    const int width = size.width(), height = size.height();
    QImage img = newCanvas(width, height, scale, Qt::black, QImage::Format_ARGB32);
    {
        QPainter p(&img);
        prepare(p);
        paintBackdrop(p, look, kShownWidth, height, true);
        p.save();
        const double figureX = look.figureLeft ? kShownWidth * 0.34 : kShownWidth * 0.64;
        p.translate(figureX, kFaceY);
        p.scale(kFigureScale, kFigureScale);
        paintFigure(p, look);
        p.restore();
        paintParticles(p, look, kShownWidth, height);
        letterName(p, look, height);
        // The hidden columns on the right continue the picture's last column.
        p.end();
    }
    const int shown = static_cast<int>(kShownWidth) * scale;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = shown; x < img.width(); ++x)
            line[x] = line[shown - 1];
    }
    vignette(img, 0.35);
    addGrain(img, seedOf(castOf(look).name), 3);
    return img;
}

namespace figart {

QImage paintThumbnail(const Look& look, int scale)
{
    // Painted at four times the size and reduced, so the small features
    // (eyes, mouth) come out as smooth shapes rather than broken pixels.
    constexpr int kScale = 4, kSize = 50;
    QImage big = newCanvas(kSize * kScale, kSize * kScale, scale, Qt::black, QImage::Format_ARGB32);
    {
        QPainter p(&big);
        prepare(p);
        p.scale(kScale, kScale);
        // A plain ground that parts from the hair in brightness, so the head
        // still reads once the thumbnail is turned grey.
        const QColor hair = rgb(look.colours.hair);
        QColor top = rgb(look.scene.top), bottom = rgb(look.scene.bottom);
        const double hairLum = luminance(hair);
        const double groundLum = (luminance(top) + luminance(bottom)) / 2;
        if (std::abs(hairLum - groundLum) < 0.3) {
            const QColor toward = hairLum < 0.5 ? QColor(250, 246, 236) : QColor(16, 16, 28);
            top = mix(top, toward, 0.6);
            bottom = mix(bottom, toward, 0.6);
        }
        QLinearGradient g(0, 0, 0, kSize);
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.fillRect(QRectF(0, 0, kSize, kSize), g);
        radialGlow(p, QPointF(kSize / 2.0, kSize * 0.4), kSize * 0.5, withAlpha(rgb(look.scene.light), 60));
        p.translate(kSize / 2.0, 22);
        p.scale(0.205, 0.205);
        paintFigure(p, look);
    }
    QImage small = big.scaled(kSize * scale, kSize * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32);
    small.setDevicePixelRatio(scale);
    return small;
}

}  // namespace figart

QImage paintHeadThumbnail(std::string_view character, int scale) { return paintThumbnail(lookNamed(character), scale); }

}  // namespace vm::forge
