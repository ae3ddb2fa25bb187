#pragma once
// One parametrised painter for all 22 characters, driven by their rows of
// the roster. It paints in figure space: the centre of the face at the
// origin, the face about 100 units wide, the chin near y = 66, the shoulders
// near y = 120 and the waist near y = 320; the body continues to y = 440.
// Callers place and scale the figure with the painter's transform.

#include <QImage>
#include <QPainter>

#include "forge/art/figure/looks.h"

namespace vm::forge::figart {

void paintFigure(QPainter& p, const Look& look);

// The scene behind the figure over a `width` × `height` canvas, in pixels.
// `detail` false leaves out the small scattered things (thumbnails).
void paintBackdrop(QPainter& p, const Look& look, double width, double height, bool detail);

// The 50 × 50 head-and-shoulders thumbnail of `look` at `scale`
// (paintHeadThumbnail by roster row).
QImage paintThumbnail(const Look& look, int scale);

// The snow, embers, petals... that drift in front of the figure.
void paintParticles(QPainter& p, const Look& look, double width, double height);

}  // namespace vm::forge::figart
