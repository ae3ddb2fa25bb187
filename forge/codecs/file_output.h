#pragma once
// Writing the forge's outputs. A file whose bytes are already those to be
// written is left untouched, so that its time stamp stays and the build does
// not reassemble or relink what depends on it.

#include <filesystem>
#include <optional>
#include <span>

#include "assets/error.h"

namespace vm::forge {

// Writes `bytes` to `path` unless it already holds exactly them. Writes to a
// temporary file beside it and renames, so a failed run leaves no half file.
std::optional<Error> writeIfChanged(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Creates `dir` and its parents when missing.
std::optional<Error> makeDirectory(const std::filesystem::path& dir);

}  // namespace vm::forge
