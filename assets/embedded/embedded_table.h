#pragma once
// The tables the forge generates (embedded_table.cpp, embedded_double_table.cpp):
// every payload built into the program, between the labels of the generated
// assembler files.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vm::assets::embedded {

struct EmbeddedEntry {
    std::string_view key;
    const std::uint8_t* begin;
    const std::uint8_t* end;
};

// Sorted by key (std::string_view order), no key twice.
extern const EmbeddedEntry kPayloads[];
extern const std::size_t kPayloadCount;

// MAINICON.ico; its key is empty.
extern const EmbeddedEntry kIcon;

// The pictures at scale 2: sorted by key, no key twice.
extern const EmbeddedEntry kDoublePayloads[];
extern const std::size_t kDoublePayloadCount;

}  // namespace vm::assets::embedded
