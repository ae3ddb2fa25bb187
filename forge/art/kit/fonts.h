#pragma once
// The typefaces the painter letters with, loaded from named Debian font
// packages so every build paints the same glyphs.

#include <QFont>

namespace vm::forge {

enum class Face {
    SerifRegular,  // Noto Serif CJK SC (fonts-noto-cjk): headings, names
    SerifBold,     // Noto Serif CJK SC Bold (fonts-noto-cjk): titles
    SansRegular,   // Noto Sans CJK SC (fonts-noto-cjk): small print
    SansBold,      // Noto Sans CJK SC Bold (fonts-noto-cjk)
    Kai,           // AR PL UKai CN (fonts-arphic-ukai): brush lettering, verse
    Hei,           // WenQuanYi Micro Hei (fonts-wqy-microhei)
};

// A font of `face` at `pixelSize` pixels, hinting off so that the outlines
// do not depend on the machine's font settings. Loads the font files on first
// use; throws std::runtime_error naming the Debian package of a missing file.
QFont artFont(Face face, int pixelSize);

}  // namespace vm::forge
