#pragma once
// The frame and the 22 character glyphs both need every character's head
// thumbnail; painting each once saves a second pass over all 22 figures.

#include <QImage>
#include <string_view>

namespace vm::forge {

// paintHeadThumbnail(character, scale) as Format_ARGB32, painted on first
// request and then kept for the life of the process. Safe to call from
// several threads.
const QImage& cachedHeadThumbnail(std::string_view character, int scale);

}  // namespace vm::forge
