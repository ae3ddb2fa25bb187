#pragma once
// Lettering: text as outlines, laid with a glow or an outline and shadow, and
// the named fills headings, names and hints share so they look alike
// wherever they appear.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace vm::forge::kit {

// Outline of `text` with the left end of its baseline at `origin`; `tracking`
// adds that many pixels between characters.
QPainterPath textAt(const QString& text, const QFont& font, QPointF origin, double tracking = 0.0);
// The same outline moved so that its inked bounding box is centred on `centre`.
QPainterPath textCentred(const QString& text, const QFont& font, QPointF centre, double tracking = 0.0);

// The advance width of `text` in `font`.
double textWidth(const QFont& font, const QString& text);

// Lettering: a glow of `glow` (radius, strength, spread) under the outline,
// then the outline filled with `fill`, optionally with a thin `edge` stroke.
struct Glow {
    QColor colour;
    int radius = 4;
    double strength = 0.8;
    double spread = 1.5;
};
void paintLettering(QImage& canvas, const QPainterPath& text, const QBrush& fill, const Glow& glow,
                    QColor edge = Qt::transparent, double edgeWidth = 0.0);

// Text with a dark outline and a soft drop shadow, filled with a vertical
// gradient from `fillTop` to `fillBottom`; `origin` is the baseline start.
void outlinedText(QPainter& p, const QFont& font, QPointF origin, const QString& text, const QColor& fillTop,
                  const QColor& fillBottom, const QColor& outline, double outlineWidth);

// Vertical gold leaf: light at the top, deep at the foot of the letters.
QLinearGradient goldLeaf(double top, double bottom);

// Ink that deepens from indigo to near black toward the foot of the letters.
QLinearGradient indigoInk(double top, double bottom);

}  // namespace vm::forge::kit
