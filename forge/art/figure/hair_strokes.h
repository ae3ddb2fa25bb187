#pragma once
// Strokes of hair shared by the hair styles, the beards and the braids, in
// figure space.

#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include "forge/art/figure/looks.h"

namespace vm::forge::figart {

// Fills `path` with the hair gradient (light from the upper left, darker
// towards the ends) and outlines it in ink `lineWidth` wide.
void fillHair(QPainter& p, const Look& look, const QPainterPath& path, double lineWidth = 2.2);

// A tapering lock of hair from `root` to `tip`, `width` wide at the root,
// swaying sideways by `bow` in a gentle S.
QPainterPath lock(QPointF root, QPointF tip, double width, double bow);

// A lock with a darker strand line down its middle and a glint near the root.
void strandLock(QPainter& p, const Look& look, QPointF root, QPointF tip, double width, double bow);

// A plait of `links` links from `from` to `to`, tied and ending in a tuft.
void braid(QPainter& p, const Look& look, QPointF from, QPointF to, double width, int links);

QPainterPath ellipsePath(QPointF c, double rx, double ry);

// The silhouette of the hair mass over the skull, the same for every style.
QPainterPath skullCap();

}  // namespace vm::forge::figart
