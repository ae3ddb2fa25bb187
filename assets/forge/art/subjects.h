#pragma once
// What the subject painters share with the dispatcher: the character glyphs
// (painted from the figure painter's thumbnails) and the window design's
// rectangles.

#include <QImage>
#include <QRect>
#include <string_view>

namespace vm::forge {

QImage paintCharacterGlyph(std::string_view button);  // BitBtn1..22.Glyph, 50 × 50, grey

// The rectangle of a control of the window design, by name, relative to its
// parent; throws for an unknown name.
QRect designRect(std::string_view control);

}  // namespace vm::forge
