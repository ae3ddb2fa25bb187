#pragma once
// The payload files the build's forge run wrote (VM_PAYLOAD_DIR, set by
// CMake), and the parts of a payload as its layout defines them.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/catalogue.h"

namespace vm::forge::test {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path);

inline std::filesystem::path payloadDir() { return VM_PAYLOAD_DIR; }
inline std::vector<std::uint8_t> payloadFile(std::string_view key) { return readFile(payloadDir() / key); }

// The payload files of the set painted at `scale`: PAYLOAD_DIR at 1,
// PAYLOAD_DIR/2x at 2.
inline std::filesystem::path payloadDirAt(int scale)
{
    return scale == 1 ? payloadDir() : payloadDir() / (std::to_string(scale) + "x");
}
inline std::vector<std::uint8_t> payloadFileAt(std::string_view key, int scale)
{
    return readFile(payloadDirAt(scale) / key);
}

// A payload split by its layout: the tag (empty for a glyph), the length
// field when the layout has one, and the stream (the bytes after the tag and
// length). `error` tells what does not fit the layout.
struct PayloadParts {
    std::string tag;
    bool hasLength = false;
    std::uint32_t length = 0;
    std::span<const std::uint8_t> stream;
    std::string error;
};

PayloadParts splitPayload(design::Format format, std::span<const std::uint8_t> payload);

// Test names may hold only ASCII letters, digits and underscores.
std::string testNameOf(std::string_view key);

}  // namespace vm::forge::test
