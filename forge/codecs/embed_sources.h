#pragma once
// The two generated sources that build the payloads into the program: an
// assembler file that .incbin's each payload file between two labels, and a
// C++ table of {key, begin, end} sorted by key for binary search.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/error.h"

namespace vm::forge {

struct EmbeddedFile {
    std::string key;              // the lookup key; empty for the icon
    std::filesystem::path path;   // absolute path of the payload file
    std::uint32_t size = 0;       // recorded so that a changed payload changes the assembler source
    std::uint32_t crc = 0;        // CRC-32 of the payload, likewise
};

struct EmbedSources {
    std::string assembly;  // for embedded_assets.s
    std::string table;     // for embedded_table.cpp
};

// Both sources for `assets` (any order; exactly one entry with an empty key:
// the icon). Fails on a path the assembler cannot quote or a repeated key.
Result<EmbedSources> makeEmbedSources(std::vector<EmbeddedFile> assets);

}  // namespace vm::forge
