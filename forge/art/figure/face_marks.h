#pragma once
// What grows on or marks a face: beards, scars, paint, glasses, moles,
// tattoos. Painted over the face, in figure space.

#include <QPainter>
#include <QPainterPath>

#include "forge/art/figure/looks.h"

namespace vm::forge::figart {

// `face` is the face outline; stubble stays inside it.
void paintBeard(QPainter& p, const Look& look, const QPainterPath& face);
void paintMark(QPainter& p, const Look& look);

}  // namespace vm::forge::figart
