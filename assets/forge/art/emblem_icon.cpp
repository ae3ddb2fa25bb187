// The application icon: a round indigo badge rimmed in gold, a wanderer with
// a sword standing before a full moon over ink hills, the title "Vellmoor"
// with its cinnabar "五" seal, and "角色档案" on a ribbon beneath.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "assets/forge/art/fonts.h"
#include "assets/forge/art/lettering_styles.h"
#include "assets/forge/art/paint_kit.h"
#include "assets/forge/art/palette.h"
#include "assets/forge/art/subjects.h"

namespace vm::forge {
namespace {

using namespace palette;

// paintIcon refuses any size but 256, and the coordinates below are absolute, so changing this
// alone would not scale the picture.
constexpr int kSize = 256;
// Set above the middle of the canvas: with radius 106 the badge spans y 10 to 222, which leaves
// room below for its shadow and the ribbon's tails at y 238.
const QPointF kCentre(128, 116);
constexpr double kBadge = 106;

// The wanderer: a cloaked figure seen from behind, sword on the back.
QPainterPath wanderer()
{
    QPainterPath body;
    body.moveTo(128, 98);                                    // neck
    body.cubicTo(QPointF(112, 100), QPointF(104, 112), QPointF(102, 132));
    body.cubicTo(QPointF(98, 158), QPointF(92, 178), QPointF(86, 196));
    body.lineTo(170, 196);
    body.cubicTo(QPointF(164, 178), QPointF(158, 158), QPointF(154, 132));
    body.cubicTo(QPointF(152, 112), QPointF(144, 100), QPointF(128, 98));
    body.closeSubpath();
    QPainterPath head;
    head.addEllipse(QPointF(128, 86), 12.5, 14);
    QPainterPath topknot;
    topknot.addEllipse(QPointF(128, 70), 5.5, 5);
    QPainterPath sword;
    sword.moveTo(150, 70);
    sword.lineTo(154, 72);
    sword.lineTo(112, 150);
    sword.lineTo(108, 148);
    sword.closeSubpath();
    // Uniting gives one silhouette. Merely adding the overlapping shapes to one path would leave
    // holes where they cross, since QPainterPath fills by the odd-even rule unless told otherwise.
    return body.united(head).united(topknot).united(sword);
}

}  // namespace

QImage paintEmblemIcon()
{
    QImage c = kit::newCanvas(kSize, kSize);
    QPainterPath badge;
    badge.addEllipse(kCentre, kBadge, kBadge);
    kit::paintSoftShape(c, badge.translated(0, 4), QColor(0, 0, 0), 5, 0.55);
    {
        // This painter lives only inside the block, so it has left the image before the lettering
        // helpers receive the canvas again; Qt allows one active painter per image.
        QPainter p(&c);
        kit::prepare(p);
        QRadialGradient night(kCentre + QPointF(0, -30), 130);
        night.setColorAt(0.0, kIndigoMid);
        night.setColorAt(1.0, kIndigoNight);
        p.setPen(Qt::NoPen);
        p.setBrush(night);
        p.drawPath(badge);
        // The hills run from x 10 to 246 and down to y 240, well past the disc, and rely on this
        // clip to end at its edge.
        p.setClipPath(badge);
        // The moon and its halo.
        QRadialGradient halo(QPointF(128, 100), 90);
        halo.setColorAt(0.0, QColor(236, 211, 142, 120));
        // Same colour as the centre with zero alpha, so the halo fades out without shifting its
        // tint.
        halo.setColorAt(1.0, QColor(236, 211, 142, 0));
        p.setBrush(halo);
        p.drawEllipse(QPointF(128, 100), 90, 90);
        QRadialGradient moon(QPointF(120, 90), 60);
        moon.setColorAt(0.0, QColor(255, 246, 220));
        moon.setColorAt(1.0, QColor(230, 200, 140));
        p.setBrush(moon);
        p.drawEllipse(QPointF(128, 100), 50, 50);
        // Ink hills.
        for (int layer = 0; layer < 3; ++layer) {
            QPainterPath hills(QPointF(10, 240));
            for (int x = 10; x <= 246; x += 3) {
                // Each layer samples its own noise row and seed, so the ridges differ. They sit 16
                // lower per layer; a noise value of 0.9 in layer 0 gives y = 150 - 0.5 * 60 = 120.
                const double n = kit::fractalNoise(x / 40.0f, layer * 3.1f, 0x1C0u + layer, 3);
                hills.lineTo(x, 150 + layer * 16 - (n - 0.4) * 60);
            }
            // The loop's last x is 244, so this line carries the hill to the right edge before it
            // closes.
            hills.lineTo(246, 240);
            hills.closeSubpath();
            // Ordered back to front: the palest ridge is painted first and the darker, lower ones
            // cover its foot.
            const QColor ink[] = {QColor(70, 88, 140), QColor(40, 54, 98), QColor(18, 24, 48)};
            p.setBrush(ink[layer]);
            p.drawPath(hills);
        }
        // The wanderer against the moon.
        p.setBrush(QColor(12, 14, 26));
        p.drawPath(wanderer());
        p.setClipping(false);
        // Gold rim, double.
        p.setBrush(Qt::NoBrush);
        // A 6 wide pen on radius 103 covers 100 to 106, so the rim ends exactly on the badge's
        // edge. The thin lines that follow lie at radius 97 and 105.2, just inside the rim and
        // along its outer border.
        p.setPen(QPen(kGold, 6));
        p.drawEllipse(kCentre, kBadge - 3, kBadge - 3);
        p.setPen(QPen(kGoldLight, 1.5));
        p.drawEllipse(kCentre, kBadge - 9, kBadge - 9);
        p.setPen(QPen(kGoldDeep, 1.5));
        p.drawEllipse(kCentre, kBadge - 0.8, kBadge - 0.8);
    }
    // The title across the upper badge.
    const QPainterPath title = kit::textCentred(QStringLiteral("Vellmoor"),
                                                artFont(Face::SerifBold, 34), QPointF(118, 52));
    // The title's measured box sets both the gold gradient's range and the seal's place, so the
    // seal follows if the font changes the title's width.
    const QRectF tb = title.boundingRect();
    kit::paintSoftShape(c, title.translated(1.5, 2), QColor(5, 8, 20), 3, 1.0, 1.5);
    kit::paintLettering(c, title, styles::goldLeaf(tb.top(), tb.bottom()),
                        {kGoldLight, 4, 0.3, 1.0}, kGoldDeep, 0.8);
    const QRectF seal(tb.right() + 4, tb.top() - 3, 30, 30);
    {
        QPainter p(&c);
        kit::prepare(p);
        p.setPen(QPen(QColor(250, 232, 200), 1.2));
        p.setBrush(kCinnabar);
        p.drawRoundedRect(seal, 4, 4);
    }
    kit::paintLettering(c, kit::textCentred(QStringLiteral("五"), artFont(Face::Kai, 24), seal.center()),
                        QColor(252, 238, 212), {Qt::transparent, 0, 0, 0});

    // The ribbon with "角色档案".
    const QRectF ribbon(36, 196, 184, 44);
    QPainterPath band;
    band.moveTo(ribbon.left(), ribbon.top() + 6);
    // The control point lies 12 above the corners, which lifts the middle by half of that: the top
    // edge goes from 202 to 196. The lower edge bends alike, from 232 to 226, so the band stays 30
    // tall.
    band.quadTo(QPointF(128, ribbon.top() - 6), QPointF(ribbon.right(), ribbon.top() + 6));
    band.lineTo(ribbon.right() + 14, ribbon.bottom() - 2);
    band.lineTo(ribbon.right(), ribbon.bottom() - 8);
    band.quadTo(QPointF(128, ribbon.bottom() - 20), QPointF(ribbon.left(), ribbon.bottom() - 8));
    band.lineTo(ribbon.left() - 14, ribbon.bottom() - 2);
    band.closeSubpath();
    kit::paintSoftShape(c, band.translated(0, 3), QColor(0, 0, 0), 3, 0.5);
    {
        QPainter p(&c);
        kit::prepare(p);
        QLinearGradient red(0, ribbon.top(), 0, ribbon.bottom());
        red.setColorAt(0.0, QColor(206, 70, 54));
        red.setColorAt(1.0, kCinnabarDeep);
        p.setPen(QPen(kGoldLight, 1.6));
        p.setBrush(red);
        p.drawPath(band);
    }
    // Centred at y 212 because the arched band spans about 196 to 226 at x 128.
    const QPainterPath words = kit::textCentred(QStringLiteral("角色档案"), artFont(Face::Kai, 27),
                                                QPointF(128, 212), 5.0);
    kit::paintLettering(c, words, QColor(255, 244, 222), {QColor(90, 14, 10), 2, 0.8, 1.0});
    // paintIcon accepts only straight-alpha ARGB32 and does no conversion, so the canvas has to be
    // turned into that form here.
    return kit::toStraight(c);
}

}  // namespace vm::forge
