#pragma once
// Every text the program can show in its own window and boxes or say through
// a screen reader, gathered from the tables where each is written. The
// built-in font is cut to the characters of these texts at build time
// (list_shown_texts.cpp prints them for the cutter), and the font test
// checks that each one renders from it.

#include <string>
#include <vector>

namespace vm::app {

// The fixed texts, and the words the program puts together at run time
// (an error box's picture key, a screen reader's sentence) as their parts.
// The error messages of the picture engine are ASCII, which the font holds
// in full.
std::vector<std::u16string> shownTexts();

}  // namespace vm::app
