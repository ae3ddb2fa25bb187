#pragma once
// Character portraits and head-and-shoulders thumbnails. Both images are
// Format_ARGB32, opaque, painted at `scale` (1, or 2 for twice the linear
// size) with that device pixel ratio.

#include <QImage>
#include <string_view>

namespace vm::forge {

// The portrait of `character` ("Arvenel", "Mirel", ...) at its catalogue size
// (500 × 371, one of them 500 × 370), opaque. Only its top-left 497 × 370 is
// ever shown. Throws std::invalid_argument for a name that is not a character.
QImage paintPortrait(std::string_view character, int scale = 1);

// The 50 × 50 opaque colour head-and-shoulders thumbnail of `character`, the
// picture the background frame shows under the character's button. The
// button's glyph is the grey version of this same picture.
QImage paintHeadThumbnail(std::string_view character, int scale = 1);

}  // namespace vm::forge
