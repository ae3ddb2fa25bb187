#pragma once
// Pictures for people to look at after a build: every asset on one sheet,
// and the frame laid over a portrait as the window shows it.

#include <filesystem>
#include <optional>
#include <vector>

#include "assets/error.h"
#include "forge/pictures/made_asset.h"

namespace vm::forge {

// Writes into `dir` contact-sheet.png, every asset of `made` (one scale) in
// catalogue order, each
// decoded from its payload and drawn by the program's own picture and glyph
// rules onto a grey checkerboard (so alpha and a glyph's transparent colour
// show), scaled down to fit its cell where needed and labelled with its key;
// and frame-over-portrait.png, the window's picture area as the program
// paints it, at start (the portrait hint under the frame) and with Arvenel
// selected (the portrait under the frame), each control clipped to its
// rectangle. At scale 2 the files are contact-sheet-2x.png (cells twice the
// size) and frame-over-portrait-2x.png (every rectangle doubled).
std::optional<Error> writeContactSheets(const std::filesystem::path& dir, const std::vector<MadeAsset>& made,
                                        int scale);

}  // namespace vm::forge
