/*
 * Stamps seals in layers: the inked square, an optional border line inside it, then the legend.
 * The two paintSeal overloads draw through the caller's painter, and sheetSeal supplies
 * proportions for them. paintWornSeal works on an image instead, adding outlined characters in
 * columns and then random flecks over ink and legend alike.
 */
#include "forge/art/kit/seal.h"

#include <QPainterPath>
#include <algorithm>

#include "forge/art/kit/canvas.h"
#include "forge/art/kit/colour.h"
#include "forge/art/kit/fonts.h"
#include "forge/art/kit/lettering.h"
#include "forge/art/kit/random.h"

namespace vm::forge::kit {

namespace {

// The legend of a worn seal: columns of up to two characters, right to left.
void paintColumns(QImage& canvas, const QRectF& box, const QString& text)
{
    // Up to two characters share one column. Four make two columns of two; three also make two
    // rows, with the left column one short.
    const int columns = text.size() > 2 ? 2 : 1;
    const int rows = (static_cast<int>(text.size()) + columns - 1) / columns;
    const QRectF inner =
        box.adjusted(box.width() * 0.14, box.height() * 0.14, -box.width() * 0.14, -box.height() * 0.14);
    const double cw = inner.width() / columns;
    const double rh = inner.height() / rows;
    // Sized by the tighter side of a cell, so a character fits both ways.
    const QFont kai = artFont(Face::Kai, static_cast<int>(std::min(cw, rh) * 0.98));
    for (int i = 0; i < text.size(); ++i) {
        // Fills down a column before moving left: with two rows, character 2 lands at the top of
        // the left column.
        const int col = i / rows;
        const int row = i % rows;
        const QPointF centre(inner.right() - cw * (col + 0.5), inner.top() + rh * (row + 0.5));
        const QPainterPath ch = textCentred(text.mid(i, 1), kai, centre);
        QPainter p(&canvas);
        prepare(p);
        p.fillPath(ch, QColor(250, 236, 214));
        p.setPen(QPen(QColor(250, 236, 214), 0.5));
        p.drawPath(ch);
    }
}

// The stamp never takes evenly: flecks of paper show through.
void paintFlecks(QImage& canvas, const QRectF& box, std::uint32_t seed)
{
    QPainter p(&canvas);
    prepare(p);
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    // One fleck per 30 square units: a box of 60 by 60 gets 120.
    const int flecks = static_cast<int>(box.width() * box.height() / 30);
    for (int i = 0; i < flecks; ++i) {
        p.setBrush(QColor(240, 226, 200, static_cast<int>(rng.range(50, 150))));
        p.drawEllipse(QPointF(rng.range(box.left(), box.right()), rng.range(box.top(), box.bottom())),
                      rng.range(0.3, 1.0), rng.range(0.3, 1.0));
    }
}

}  // namespace

void paintSeal(QPainter& p, const Seal& seal)
{
    // Pen and brush are left changed here; the overload with a legend saves and restores them
    // around this call.
    p.setPen(seal.edge);
    p.setBrush(seal.ink);
    p.drawRoundedRect(seal.box, seal.radius, seal.radius);
    if (seal.border.style() == Qt::NoPen)
        return;
    const double d = seal.borderInset;
    p.setPen(seal.border);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(seal.box.adjusted(d, d, -d, -d), seal.borderRadius, seal.borderRadius);
}

void paintSeal(QPainter& p, const Seal& seal, const QString& legend, const QFont& font)
{
    p.save();
    paintSeal(p, seal);
    // The legend takes the border's pen, so the seal needs a border that draws.
    p.setPen(seal.border);
    p.setFont(font);
    p.drawText(seal.box, Qt::AlignCenter, legend);
    p.restore();
}

Seal sheetSeal(const QRectF& box)
{
    const double w = box.width();
    return {
        box, w * 0.12, rgb(0xB0241B), QPen(Qt::NoPen), w * 0.1, w * 0.06, QPen(rgb(0xF6E7D2), std::max(1.0, w * 0.05))};
}

void paintWornSeal(QImage& canvas, const QRectF& box, const QString& text, std::uint32_t seed)
{
    {
        // This painter must close before paintColumns opens its own, as an image takes only one
        // active painter at a time.
        QPainter p(&canvas);
        prepare(p);
        const double w = box.width();
        paintSeal(p, {box, w * 0.06, QColor(176, 46, 36, 225), QPen(Qt::NoPen), w * 0.08, 0.0,
                      QPen(QColor(250, 236, 214, 230), w * 0.035)});
    }
    paintColumns(canvas, box, text);
    paintFlecks(canvas, box, seed);
}

}  // namespace vm::forge::kit
