#pragma once
// Pictures for people to look at after a build: every asset on one sheet,
// and the frame laid over a portrait as the window shows it.

#include <filesystem>
#include <optional>
#include <vector>

#include <QImage>

#include "assets/error.h"
#include "assets/forge/made_asset.h"

namespace vm::forge {

// All assets in catalogue order, each decoded from its payload, scaled down
// to fit its cell where needed, on a grey checkerboard (glyphs with their
// transparent colour cleared) and labelled with its key.
QImage contactSheet(const std::vector<MadeAsset>& made);

// The start state (portrait hint under the frame) above a selected portrait
// (Arvenel) under the frame, both at the window's coordinates.
QImage frameOverPortrait(const std::vector<MadeAsset>& made);

// Writes contact-sheet.png and frame-over-portrait.png into `dir`.
std::optional<Error> writeContactSheets(const std::filesystem::path& dir, const std::vector<MadeAsset>& made);

}  // namespace vm::forge
