// The generated embedding sources and the forge's file output, on fixtures:
// awkward file names reach the assembler intact, keys reach the table byte
// for byte, and unchanged files are not rewritten.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "forge/codecs/embed_sources.h"
#include "forge/codecs/file_output.h"
#include "tests/forge/payload_files.h"

namespace vm::forge::test {
namespace {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "forge-test-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!path_.empty())
            fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void writeBytes(const fs::path& p, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Assembles the generated file with the build's assembler and extracts its
// data section: the payloads must lie there in key order, each 16-aligned.
TEST(EmbedSources, AssemblesFilesWithQuotesBackslashesAndUtf8InTheirNames)
{
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const fs::path weird = dir.path() / "a \"quoted\" \\ name 背景.Picture";
    const fs::path icon = dir.path() / "icon.ico";
    const std::vector<std::uint8_t> payload(16, 0xAB), iconBytes(16, 0x11);
    writeBytes(weird, payload);
    writeBytes(icon, iconBytes);

    const Result<EmbedSources> src = makeEmbedSources({{"背景.Picture", weird, 16, 0}, {"", icon, 16, 0}});
    ASSERT_TRUE(src) << src.error().message;
    std::ofstream(dir.path() / "e.s") << src.value().assembly;

    const std::string object = (dir.path() / "e.o").string(), data = (dir.path() / "data.bin").string();
    const std::string assemble =
        std::string(VM_ASSEMBLER) + " -c '" + (dir.path() / "e.s").string() + "' -o '" + object + "'";
    ASSERT_EQ(std::system(assemble.c_str()), 0) << assemble;
    const std::string extract =
        std::string(VM_OBJCOPY) + " -O binary --only-section=.rodata.vm_embedded '" + object + "' '" + data + "'";
    ASSERT_EQ(std::system(extract.c_str()), 0) << extract;

    std::vector<std::uint8_t> expected = iconBytes;  // the icon sorts first (empty key)
    expected.insert(expected.end(), payload.begin(), payload.end());
    EXPECT_EQ(readFile(data), expected);
}

TEST(EmbedSources, TableSpellsKeysWithEscapesThatCannotRunOn)
{
    // "背" is e8 83 8c; an \x escape would swallow a following hex digit, so
    // the table must spell it in octal: a following "A" stays a letter.
    const Result<EmbedSources> src = makeEmbedSources({{"背A.Picture", "/p/a", 1, 0}, {"", "/p/i", 1, 0}});
    ASSERT_TRUE(src);
    EXPECT_NE(src.value().table.find("\"\\350\\203\\214A.Picture\""), std::string::npos) << src.value().table;
}

TEST(EmbedSources, RejectsWhatCannotBeEmbedded)
{
    const struct {
        const char* what;
        std::vector<EmbeddedFile> files;
    } cases[] = {
        {"no icon", {{"a.Picture", "/p/a", 1, 0}}},
        {"two icons", {{"", "/p/i", 1, 0}, {"", "/p/j", 1, 0}}},
        {"a key twice", {{"", "/p/i", 1, 0}, {"a.Picture", "/p/a", 1, 0}, {"a.Picture", "/p/b", 1, 0}}},
        {"line break in a path", {{"", "/p/i", 1, 0}, {"a.Picture", "/p/a\nb", 1, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(makeEmbedSources(c.files)) << c.what;
    // The set at twice the size has no icon, and no key twice either.
    EXPECT_FALSE(makeDoubleEmbedSources({{"", "/p/i", 1, 0}}));
    EXPECT_FALSE(makeDoubleEmbedSources({{"a.Picture", "/p/a", 1, 0}, {"a.Picture", "/p/b", 1, 0}}));
    EXPECT_TRUE(makeDoubleEmbedSources({{"a.Picture", "/p/a", 1, 0}}));
}

// --- file output ------------------------------------------------------------------

TEST(FileOutput, RewritesOnlyWhenTheBytesChange)
{
    TempDir dir;
    const fs::path p = dir.path() / "sub" / "file";
    ASSERT_FALSE(makeDirectory(p.parent_path()));
    const std::vector<std::uint8_t> a = {1, 2, 3}, b = {1, 2, 4};
    ASSERT_FALSE(writeIfChanged(p, a));
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(p, past);

    ASSERT_FALSE(writeIfChanged(p, a));
    EXPECT_EQ(fs::last_write_time(p), past) << "same bytes: left untouched";
    ASSERT_FALSE(writeIfChanged(p, b));
    EXPECT_NE(fs::last_write_time(p), past);
    EXPECT_EQ(readFile(p), b);
    EXPECT_FALSE(fs::exists(p.string() + ".part"));
}

TEST(FileOutput, ReportsWhatItCannotWrite)
{
    TempDir dir;
    const fs::path file = dir.path() / "plain";
    writeBytes(file, {1});
    const auto e1 = makeDirectory(file / "below");
    ASSERT_TRUE(e1);
    EXPECT_NE(e1->message.find("plain"), std::string::npos) << e1->message;
    const auto e2 = writeIfChanged(file / "below" / "x", std::vector<std::uint8_t>{1});
    ASSERT_TRUE(e2);
    EXPECT_NE(e2->message.find("below"), std::string::npos) << e2->message;
}

}  // namespace
}  // namespace vm::forge::test
