#pragma once
// One run of the forge: paint every catalogue asset at each scale (its own
// size and twice it) and the icon, encode them, check them against each
// other, and write the payload files, the sources that embed them and, on
// request, the contact sheets.

#include <filesystem>
#include <optional>

#include "assets/error.h"

namespace vm::forge {

struct ForgeOptions {
    std::filesystem::path payloadDir;               // <key> files and MAINICON.ico; 2x/<key> files
    std::optional<std::filesystem::path> embedDir;  // embedded{,_double}_assets.s, embedded{,_double}_table.cpp
    std::optional<std::filesystem::path> sheetDir;  // contact-sheet{,-2x}.png, frame-over-portrait{,-2x}.png
};

// Needs a QGuiApplication (the painter letters with fonts). Files whose bytes
// would not change are not rewritten.
std::optional<Error> runForge(const ForgeOptions& options);

}  // namespace vm::forge
