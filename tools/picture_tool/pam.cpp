/*
 * Streams an image as a text header followed by binary rows, holding just one row in memory while
 * it pulls pixels from the callback.
 */
#include "tools/picture_tool/pam.h"

#include <string>
#include <vector>

namespace vm::tool {

bool writePam(std::FILE* out, int width, int height, bool withAlpha,
              const std::function<void(int, std::uint32_t*)>& readRow)
{
    const int depth = withAlpha ? 4 : 3;
    const std::string header = "P7\nWIDTH " + std::to_string(width) + "\nHEIGHT " + std::to_string(height) +
                               "\nDEPTH " + std::to_string(depth) + "\nMAXVAL 255\nTUPLTYPE " +
                               (withAlpha ? "RGB_ALPHA" : "RGB") + "\nENDHDR\n";
    if (std::fwrite(header.data(), 1, header.size(), out) != header.size())
        return false;
    // Reused for every row, so a pixel that readRow leaves unset keeps the previous row's value.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width));
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * depth);
    for (int y = 0; y < height; ++y) {
        readRow(y, pixels.data());
        std::uint8_t* p = row.data();
        // Shifts make the output independent of host byte order: 0x80FF4020 becomes FF 40 20, then
        // 80 with alpha.
        for (const std::uint32_t v : pixels) {
            *p++ = static_cast<std::uint8_t>(v >> 16);
            *p++ = static_cast<std::uint8_t>(v >> 8);
            *p++ = static_cast<std::uint8_t>(v);
            if (withAlpha)
                *p++ = static_cast<std::uint8_t>(v >> 24);
        }
        if (std::fwrite(row.data(), 1, row.size(), out) != row.size())
            return false;
    }
    // Flushing brings errors from still-buffered bytes into the result; the stream stays open.
    return std::fflush(out) == 0;
}

}  // namespace vm::tool
