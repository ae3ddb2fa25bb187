#pragma once
// What the subject painters share with the dispatcher: the character glyphs
// (painted from the figure painter's thumbnails) and the window design's
// rectangles.

#include <QImage>
#include <QRect>
#include <string_view>

#include "design/design_table.h"

namespace vm::forge {

QImage paintCharacterGlyph(std::string_view button, int scale);  // BitBtn1..22.Glyph, 50 × 50, grey

// The rectangle of a control of the window design, relative to its parent.
QRect designRect(design::ControlId control);

}  // namespace vm::forge
