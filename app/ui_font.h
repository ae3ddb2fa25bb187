#pragma once
// The program's own font, built into it so that its Chinese texts render on
// any machine: a subset of Noto Sans CJK SC holding the program's characters,
// renamed so the system's copy is never picked instead.

#include <QFont>

namespace vm::app {

inline constexpr const char* kUiFontFamily = "Vellmoor UI Sans";

// Registers the embedded font with Qt; false if Qt refused it.
bool registerUiFont();

// The font at a pixel size (11 for the window font, as designed).
QFont uiFont(int pixelSize);

}  // namespace vm::app
