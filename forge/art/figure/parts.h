#pragma once
// The pieces the figure painter assembles, each in figure space (see
// painter.h). Each family of parts is painted through a table with one row
// per variant (variant_table.h).

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include "forge/art/figure/looks.h"

namespace vm::forge::figart {

// Measurements that follow from a character's sex and build.
struct Body {
    double shoulder;  // half-width at the shoulder tips
    double neck;      // half-width of the neck
    double jaw;       // half-width of the jaw below the cheeks
    double chin;      // y of the chin
};
Body bodyOf(const Look& look);

QColor colourSkin(const Look& look);
QColor colourHair(const Look& look);
QColor colourLine(const Look& look);

// Line art: a pen in the character's line colour.
QPen inkPen(const Look& look, double width);

// Hair (back_hair.cpp, fringe.cpp).
void paintBackHair(QPainter& p, const Look& look);
void paintFrontLocks(QPainter& p, const Look& look);  // long hair falling over the chest
void paintFrontHair(QPainter& p, const Look& look);

// The face and what is on it (face.cpp, face_marks.cpp).
QPainterPath facePath(const Look& look);
void paintHeadAndFace(QPainter& p, const Look& look);

// Head-wear (headwear.cpp): `behind` paints the piece behind the head.
void paintHeadwear(QPainter& p, const Look& look, bool behind);

// Body and costume (costume.cpp).
void paintNeck(QPainter& p, const Look& look);
void paintBody(QPainter& p, const Look& look);

// Props (props.cpp): slung weapons behind the body, held things in
// front of it.
void paintPropBehind(QPainter& p, const Look& look);
void paintPropInFront(QPainter& p, const Look& look);
void paintHand(QPainter& p, const Look& look, QPointF at, double angleDegrees, double size);

}  // namespace vm::forge::figart
