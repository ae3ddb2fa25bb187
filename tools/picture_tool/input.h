#pragma once
// What picture-tool reads: a picture file (.png, .bmp, .jpg, .jpeg) or an
// asset payload in one of the four layouts, and how it tells them apart.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/error.h"

namespace vm::tool {

enum class InputKind { PngFile, BmpFile, JpegFile, PicturePayload, GlyphPayload };

// "png", "bmp", "jpeg" (or "jpg"), "picture", "glyph"; nullopt otherwise.
std::optional<InputKind> kindFromName(std::string_view name);

// The kind of `path` holding `bytes`: by extension (case ignored) for picture
// files; otherwise a glyph payload when its u32le length is exactly the rest
// of the file, else a picture payload (whose first bytes are a tag, which
// never reads as such a length).
InputKind detectKind(std::string_view path, const std::vector<std::uint8_t>& bytes);

// The bytes of `path`; files over 1 GiB are refused.
Result<std::vector<std::uint8_t>> readFile(const std::string& path);

// A picture file wrapped in its payload layout, so it takes the same road
// through the engine as an embedded asset.
std::vector<std::uint8_t> asPayload(InputKind kind, const std::vector<std::uint8_t>& file);

}  // namespace vm::tool
