#pragma once
// The program's own font, built into it so that its Chinese texts render on
// any machine: a subset of Noto Sans CJK SC holding the program's characters,
// renamed so the system's copy is never picked instead.
//
// Registering it wakes fontconfig and Qt's font database, which the window
// does not need at start (its one caption is pre-rendered, caption_art.h),
// so it is registered when a text in it is first asked for.

#include <QFont>

namespace vm::app {

inline constexpr const char* kUiFontFamily = "Vellmoor UI Sans";

// Registers the embedded font with Qt, once however often it is called;
// false if Qt refused it (a warning is then logged once).
bool registerUiFont();

// The font at a pixel size (11 for the window, 12 for the boxes),
// registered first. Should registration fail, Qt resolves the family to the
// system's sans-serif font, so a box still shows its text.
QFont uiFont(int pixelSize);

// The same font, not registered: for a widget that carries the font but
// draws no text in it before a box has registered it (the main window,
// whose one caption is pre-rendered). A QFont is only a request until text
// is laid out, so setting it loads nothing.
QFont uiFontUnregistered(int pixelSize);

}  // namespace vm::app
