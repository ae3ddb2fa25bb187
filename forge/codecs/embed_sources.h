#pragma once
// The generated sources that build the payloads into the program: for each
// set, an assembler file that .incbin's each payload file between two labels,
// and a C++ table of {key, begin, end} sorted by key for binary search. The
// pictures at scale 1 and the icon form one set; the pictures at scale 2 form
// another, in a section, pages and table of their own, so a program that
// shows only the first set never reads a page of the second.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/error.h"

namespace vm::forge {

struct EmbeddedFile {
    std::string key;             // the lookup key; empty for the icon
    std::filesystem::path path;  // absolute path of the payload file
    std::uint32_t size = 0;      // recorded so that a changed payload changes the assembler source
    std::uint32_t crc = 0;       // CRC-32 of the payload, likewise
};

struct EmbedSources {
    std::string assembly;  // for embedded_assets.s
    std::string table;     // for embedded_table.cpp
};

// Both sources for `assets` (any order; exactly one entry with an empty key:
// the icon). Fails on a path the assembler cannot quote or a repeated key.
Result<EmbedSources> makeEmbedSources(std::vector<EmbeddedFile> assets);

// Both sources for the pictures at scale 2 (any order, no icon): section
// .rodata.vm_embedded_2x, aligned to 64 KiB at both ends (the kernel's
// window for mapping the pages around a read) and bounded by the labels
// vm_embedded_2x_begin and vm_embedded_2x_end; the table kDoublePayloads.
// Fails as makeEmbedSources does, and on an entry with an empty key.
Result<EmbedSources> makeDoubleEmbedSources(std::vector<EmbeddedFile> assets);

}  // namespace vm::forge
