#pragma once
// The frame and the 22 character glyphs both need every character's head
// thumbnail; painting each once saves a second pass over all 22 figures.

#include <QImage>
#include <string_view>

namespace vm::forge {

// paintHeadThumbnail(character) as Format_ARGB32, painted on first request
// and then kept for the life of the process.
const QImage& cachedHeadThumbnail(std::string_view character);

}  // namespace vm::forge
