// Theme poems: the protagonist's world painted across the top, fading into
// paper where four lines of verse stand in brush lettering, right to left.
// The sheet has rounded corners, cut softly into its alpha.
#include <QLinearGradient>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "design/cast.h"
#include "forge/art/figure/painter.h"
#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/fonts.h"
#include "forge/art/kit/glow.h"
#include "forge/art/kit/lettering.h"
#include "forge/art/kit/motifs.h"
#include "forge/art/kit/paper.h"
#include "forge/art/kit/random.h"
#include "forge/art/kit/seal.h"
#include "forge/art/sheets/sheets.h"
#include "forge/art/subjects.h"

namespace vm::forge {

namespace {

using namespace figart;
using namespace kit;

constexpr int kWidth = 442, kHeight = 624;
constexpr double kSceneHeight = 330;
constexpr double kSceneDrop = 34;
constexpr double kVerseTop = 316;
constexpr double kVerseCell = 40;

// The rounded corners and the rim of the sheet. The corner radius and the
// softness of its edge give transparent corners whose first 52 pixels of the
// top row and left column are clear, and a one-pixel rim of alpha 232 along
// the straight edges. A sheet whose control reaches the detail panel's right
// edge keeps that edge opaque.
constexpr double kCornerRadius = 66.5;
constexpr double kCornerSoftness = 2.0;
constexpr int kRimAlpha = 232;

bool reachesPanelEdge(const design::Protagonist& t)
{
    const design::ControlDesign& sheet = design::kDesign[static_cast<std::size_t>(t.poem.picture)];
    return sheet.left + sheet.width >= designRect(sheet.parent).width();
}

QString utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Works in logical units; the rim is the outermost logical pixel, every
// device pixel of it.
void cutCorners(QImage& img, bool opaqueRightEdge)
{
    const int s = scaleOf(img);
    const int w = img.width() / s, h = img.height() / s;
    const double r = kCornerRadius;
    for (int dy = 0; dy < img.height(); ++dy) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(dy));
        const int y = cellOf(dy, s);
        const double py = centreOf(dy, s);
        const double cy = py < r ? r : (py > h - r ? h - r : -1);
        for (int dx = 0; dx < img.width(); ++dx) {
            const int x = cellOf(dx, s);
            const double px = centreOf(dx, s);
            const double cx = px < r ? r : (px > w - r ? w - r : -1);
            double cover = 1.0;
            if (cx >= 0 && cy >= 0) {
                const double d = std::hypot(px - cx, py - cy);
                cover = std::clamp((r - d) / kCornerSoftness + 0.5, 0.0, 1.0);
            }
            int alpha = static_cast<int>(std::lround(cover * 255));
            const bool rim = x == 0 || y == 0 || y == h - 1 || (x == w - 1 && !opaqueRightEdge);
            if (rim)
                alpha = std::min(alpha, kRimAlpha);
            line[dx] = (line[dx] & 0x00FFFFFFu) | (static_cast<QRgb>(alpha) << 24);
        }
    }
}

void paperFibres(QPainter& p, Rng& rng, const QColor& ink)
{
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 220; ++k) {
        const QPointF a(rng.range(0, kWidth), rng.range(kVerseTop - 40, kHeight));
        const double len = rng.range(6, 22), ang = rng.range(0, M_PI);
        p.setPen(QPen(withAlpha(ink, static_cast<int>(rng.range(10, 26))), rng.range(0.5, 1.1)));
        p.drawLine(a, a + QPointF(std::cos(ang), std::sin(ang)) * len);
    }
}

void heading(QPainter& p, const design::Protagonist& t)
{
    // "<name> 主题诗": the name in serif capitals, the word in brush lettering.
    const std::string_view text = t.poem.heading;
    const std::size_t space = text.find(' ');
    const QString name = utf8(text.substr(0, space));
    const QString word = utf8(text.substr(space + 1));
    const QFont nameFont = artFont(Face::SerifBold, 34);
    const QFont wordFont = artFont(Face::Kai, 40);
    const double gap = 12;
    const double total = textWidth(nameFont, name) + gap + textWidth(wordFont, word);
    const double x = (kWidth - total) / 2, baseline = 72;
    const QColor gold(236, 196, 110);
    radialGlow(p, QPointF(kWidth / 2.0, baseline - 12), total * 0.7, withAlpha(rgb(t.colours.ink), 110));
    outlinedText(p, nameFont, QPointF(x, baseline), name, QColor(255, 250, 232), gold, rgb(t.colours.ink).darker(150),
                 4);
    outlinedText(p, wordFont, QPointF(x + textWidth(nameFont, name) + gap, baseline + 1), word, QColor(255, 250, 232),
                 gold, rgb(t.colours.ink).darker(150), 4);
    // A short rule under the heading.
    p.setPen(QPen(withAlpha(gold, 200), 1.6));
    p.drawLine(QPointF(kWidth / 2.0 - total / 2, baseline + 16), QPointF(kWidth / 2.0 + total / 2, baseline + 16));
    p.setBrush(gold);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(kWidth / 2.0, baseline + 16), 3.5, 3.5);
}

void verse(QPainter& p, const design::Protagonist& t)
{
    const QFont font = artFont(Face::Kai, 40);
    const QColor ink = rgb(t.colours.ink);
    const double cell = kVerseCell, top = kVerseTop, spacing = 66;
    const double firstX = kWidth / 2.0 + 1.5 * spacing;  // the first line stands on the right
    // Faint ruling between the columns, as on letter paper.
    p.setPen(QPen(withAlpha(rgb(t.colours.main), 70), 1.0));
    for (int i = 0; i <= 4; ++i) {
        const double x = firstX + spacing / 2 - i * spacing;
        p.drawLine(QPointF(x, top - 14), QPointF(x, top + 7 * cell + 10));
    }
    p.setFont(font);
    for (int i = 0; i < 4; ++i) {
        const QString line = utf8(t.poem.verse[static_cast<std::size_t>(i)]);
        const double x = firstX - i * spacing;
        for (int k = 0; k < line.size(); ++k) {
            const QRectF box(x - cell / 2, top + k * cell, cell, cell);
            // A faint wet halo under each stroke, then the ink itself.
            p.setPen(withAlpha(rgb(t.colours.main), 60));
            p.drawText(box.translated(0.8, 1.2), Qt::AlignCenter, line.mid(k, 1));
            p.setPen(ink);
            p.drawText(box, Qt::AlignCenter, line.mid(k, 1));
        }
    }
    // The seal beside the last line.
    const double sealX = firstX - 3 * spacing - spacing / 2 - 40;
    paintSeal(p, sheetSeal(QRectF(sealX, top + 7 * cell - 40, 30, 30)), utf8(t.poem.verse[0]).left(1),
              artFont(Face::Kai, 20));
}

}  // namespace

QImage paintThemePoem(std::string_view protagonist, int scale)
{
    const design::Protagonist* theme = design::findProtagonist(protagonist);
    const Look* look = findLook(protagonist);
    if (!theme || !look)
        throw std::invalid_argument("no theme poem for \"" + std::string(protagonist) + "\": not a protagonist");
    const QColor paper = rgb(theme->colours.paper);
    QImage img = newCanvas(kWidth, kHeight, scale, paper, QImage::Format_ARGB32);
    {
        QPainter p(&img);
        prepare(p);
        // The scene hangs a little below the top edge, so its moon or sun
        // clears the heading; above it the sky's own top colour continues.
        p.fillRect(QRectF(0, 0, kWidth, kSceneDrop + 1), rgb(look->scene.top));
        p.save();
        p.setClipRect(QRectF(0, kSceneDrop, kWidth, kSceneHeight));
        p.translate(0, kSceneDrop);
        paintBackdrop(p, *look, kWidth, kSceneHeight, true);
        paintParticles(p, *look, kWidth, kSceneHeight);
        p.restore();
        // The scene dissolves into the paper like ink into wet silk.
        const double fadeTop = kVerseTop - 96, fadeBottom = kVerseTop + 8;
        QLinearGradient fade(0, fadeTop, 0, fadeBottom);
        fade.setColorAt(0, withAlpha(paper, 0));
        fade.setColorAt(1, paper);
        p.fillRect(QRectF(0, fadeTop, kWidth, kHeight - fadeTop), fade);
        Rng rng(seedOf(protagonist) ^ 0x9E77);
        mistBand(p, rng, kWidth, fadeTop + 40, 30, withAlpha(paper, 160));
        paperFibres(p, rng, rgb(theme->colours.ink));
        // Distant ridges in pale wash along the foot of the sheet.
        inkRidge(p, rng, -10, kWidth + 10, kHeight - 40, 40, kHeight, withAlpha(rgb(theme->colours.main), 50),
                 withAlpha(rgb(theme->colours.main), 10));
        heading(p, *theme);
        verse(p, *theme);
        // A gold border inside the rounded edge.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(214, 172, 86, 210), 2.0));
        p.drawRoundedRect(QRectF(11, 11, kWidth - 22, kHeight - 22), kCornerRadius - 12, kCornerRadius - 12);
        p.setPen(QPen(withAlpha(rgb(theme->colours.ink), 120), 1.0));
        p.drawRoundedRect(QRectF(16, 16, kWidth - 32, kHeight - 32), kCornerRadius - 17, kCornerRadius - 17);
    }
    addGrain(img, seedOf(protagonist) ^ 0x7A, 3);
    cutCorners(img, reachesPanelEdge(*theme));
    return img;
}

}  // namespace vm::forge
