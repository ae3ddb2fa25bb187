/*
 * Puts generated bytes on disk while leaving files that are already right alone. writeIfChanged
 * first compares the target with the wanted bytes; only on a difference does it fill a sibling
 * temporary and rename that over the target. It creates no directories, so makeDirectory has to
 * run first for a new output folder. Both report failure as an Error and success as nullopt.
 */
#include "forge/codecs/file_output.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace vm::forge {
namespace {

bool holdsExactly(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A missing or unreadable target sets ec and counts as different; a size mismatch avoids
    // reading the contents.
    if (ec || size != bytes.size())
        return false;
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Where char is signed, byte 0xFF reads as -1 and would never equal 255 without the cast.
    return !in.bad() && std::equal(old.begin(), old.end(), bytes.begin(), bytes.end(),
                                   [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

}  // namespace

std::optional<Error> writeIfChanged(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    if (holdsExactly(path, bytes))
        return std::nullopt;
    std::filesystem::path temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a late write failure shows in the stream state before the
        // rename.
        out.close();
        if (!out)
            return Error{"cannot write " + temp.string()};
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec)
        return Error{"cannot rename " + temp.string() + " to " + path.string() + ": " + ec.message()};
    return std::nullopt;
}

std::optional<Error> makeDirectory(const std::filesystem::path& dir)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir))
        return Error{"cannot create the directory " + dir.string() + (ec ? ": " + ec.message() : std::string())};
    return std::nullopt;
}

}  // namespace vm::forge
