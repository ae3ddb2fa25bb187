// picture-tool as a user runs it: files and payloads in, PAM out, and the
// exit status that tells the cases apart.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>

#include <sys/wait.h>
#include <fstream>
#include <ostream>
#include <string>

#include <unistd.h>

#include "tests/picture/fixtures.h"

namespace vm::test {
namespace {

// Builds input files in memory, runs the picture-tool binary on them through a shell, and compares
// its exit status, standard output and standard error with expected values. A test creates a
// Scratch directory, writes the input there and passes the returned path inside the argument
// string to runTool, which hands back what the process produced as a ToolRun. Expected images are
// built separately by pam from the same pixels that went into the input, so both sides must agree
// byte for byte. A status of -1 means the tool gave no exit code.
struct ToolRun {
    int status = -1;
    Bytes out;
    std::string err;
};

// Owns a temporary directory for one test and removes it with its contents on destruction, so
// paths from it are valid only while the object lives.
class Scratch {
public:
    Scratch()
    {
        char dir[] = "/tmp/vm-picture-tool-XXXXXX";
        // mkdtemp replaces the X characters in the array itself, so dir holds the real name
        // afterwards; on failure dir_ stays empty.
        dir_ = mkdtemp(dir) ? dir : "";
    }
    ~Scratch()
    {
        // With an empty dir_ there is no directory of ours to remove.
        if (!dir_.empty())
            std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string write(const std::string& name, const Bytes& bytes) const
    {
        const std::string path = dir_ + "/" + name;
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before the tool opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

private:
    std::string dir_;
};

// The shell splits args, so callers must put paths in single quotes. Standard error goes to a file
// and only standard output through the pipe, which keeps the two apart. Each run truncates that
// file, so one Scratch can serve several runs.
ToolRun runTool(const Scratch& scratch, const std::string& args)
{
    const std::string errPath = scratch.path("stderr.txt");
    const std::string command = std::string(PICTURE_TOOL) + " " + args + " 2>'" + errPath + "'";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::uint8_t buffer[65536];
    // Read to end of file before pclose; a tool writing more than the pipe holds would otherwise
    // not get to finish.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.insert(run.out.end(), buffer, buffer + n);
    const int raw = pclose(pipe);
    // pclose returns a wait status, not the exit code: exit 3 normally arrives as 768. Death by a
    // signal becomes -1, which matches no expected status.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream errFile(errPath);
    run.err.assign(std::istreambuf_iterator<char>(errFile), {});
    return run;
}

std::string pamHeader(int w, int h, bool alpha)
{
    return "P7\nWIDTH " + std::to_string(w) + "\nHEIGHT " + std::to_string(h) + "\nDEPTH " + (alpha ? "4" : "3") +
           "\nMAXVAL 255\nTUPLTYPE " + (alpha ? "RGB_ALPHA" : "RGB") + "\nENDHDR\n";
}

// Turns 0xAARRGGBB pixels into PAM bytes in the order R, G, B and then A: 0x80ff0000 becomes ff 00
// 00 80. Without alpha the top byte is dropped.
Bytes pam(int w, int h, bool alpha, const std::vector<std::uint32_t>& argb)
{
    const std::string header = pamHeader(w, h, alpha);
    Bytes out(header.begin(), header.end());
    for (std::uint32_t p : argb) {
        out.insert(out.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                               static_cast<std::uint8_t>(p)});
        if (alpha)
            out.push_back(static_cast<std::uint8_t>(p >> 24));
    }
    return out;
}

// Alpha runs from 0 in the first column to 255 in the last, so w must be at least 2 when alpha is
// set. Red and green are not masked: keep w to 7 and h to 9, or they spill into the next channel.
std::vector<std::uint32_t> gradient(int w, int h, bool alpha)
{
    std::vector<std::uint32_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.push_back((alpha ? static_cast<std::uint32_t>(x * 255 / (w - 1)) << 24 : 0xff000000u) |
                         static_cast<std::uint32_t>(x * 40) << 16 | static_cast<std::uint32_t>(y * 30) << 8 | 0x5a);
    return px;
}

TEST(PictureTool, DecodesFilesAndPayloadsToPam)
{
    Scratch scratch;
    const int w = 6, h = 5;
    const auto rgba = gradient(w, h, true);
    const auto rgb = gradient(w, h, false);
    std::vector<std::uint32_t> rgb24(rgb);
    for (auto& p : rgb24)
        p &= 0xffffff;
    const Bytes bmp = makeBmpFrom(w, h, rgb24);

    struct Case {
        std::string name;
        Bytes file;
        Bytes expected;
    };
    // The first column of rgba has alpha 0 but still carries colour: pixel (0,0) is expected as 00
    // 00 5a 00, so decoding must keep the colour of transparent pixels.
    const Case cases[] = {
        {"frame.png", makePng(w, h, rgba), pam(w, h, true, rgba)},
        {"FRAME.BMP", bmp, pam(w, h, false, rgb)},
        {"image1.payload", bmpPayload(bmp), pam(w, h, false, rgb)},
        {"image2.payload", pngPayload(makePng(w, h, rgba)), pam(w, h, true, rgba)},
        {"bitbtn.glyph", glyphPayload(bmp), pam(w, h, false, rgb)},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(scratch, "decode '" + scratch.write(c.name, c.file) + "'");
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(run.out, c.expected) << c.name;
        EXPECT_EQ(run.err, "") << c.name;
    }
}

// Both the bare JPEG and its tagged payload must give exactly the reference samples, with no
// tolerance.
TEST(PictureTool, JpegEqualsDjpeg)
{
    Scratch scratch;
    const Bytes jpeg = encodeJpeg(testCard(50, 37), {.jfif = false, .adobe = true});
    const auto reference = djpegFloat(jpeg);
    ASSERT_TRUE(reference.has_value());
    for (const std::string& name : {std::string("portrait.jpg"), std::string("portrait.payload")}) {
        const Bytes file = name.ends_with(".jpg") ? jpeg : jpegPayload(jpeg);
        const ToolRun run = runTool(scratch, "decode '" + scratch.write(name, file) + "'");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string header = pamHeader(50, 37, false);
        // Guards the iterator arithmetic below, which needs output longer than the header.
        ASSERT_GT(run.out.size(), header.size());
        EXPECT_EQ(std::string(run.out.begin(), run.out.begin() + static_cast<std::ptrdiff_t>(header.size())), header);
        EXPECT_EQ(Bytes(run.out.begin() + static_cast<std::ptrdiff_t>(header.size()), run.out.end()),
                  reference->samples);
    }
}

TEST(PictureTool, ExitStatusTellsTheCasesApart)
{
    Scratch scratch;
    const Bytes jpeg = encodeJpeg(testCard(32, 32));
    // Keeps the headers and 20 bytes of scan data, so the failure comes after decoding has begun.
    // The table segment appended next declares length 4, which leaves two bytes of content, too
    // few for a Huffman table.
    Bytes damaged(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(scanDataOffset(jpeg) + 20));
    damaged.insert(damaged.end(), {0xFF, 0xC4, 0x00, 0x04, 0xff, 0xff, 0xFF, 0xD9});  // a broken table

    struct Case {
        std::string name;
        std::string args;  // FILE is appended when `file` is set
        std::optional<Bytes> file;
        int status;
        std::string err;  // stderr contains it
    };
    // Status 1 is input that can't be read or decoded, 2 a wrong command line, 3 a well-formed
    // payload holding no picture. The bitmap case has 14 bytes, a full BMP file header, so its
    // signature is what fails; cut_payload has three of the four length bytes.
    const Case cases[] = {
        {"unknown_tag", "decode", tagged("TGIFImage", {1, 2, 3}), 3, "empty picture"},
        {"length_zero", "decode", jpegPayload({}), 3, "empty picture"},
        {"glyph_length_zero", "decode --as glyph", Bytes{0, 0, 0, 0}, 3, "empty picture"},
        {"damaged_jpeg.jpg", "decode", damaged, 1, "JPEG"},
        {"not_a_bitmap.bmp", "decode", Bytes{'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, "BM"},
        {"cut_payload", "decode", tagged("TBitmap", {9, 0, 0}), 1, "truncated"},
        {"missing", "decode '/nonexistent/file.png'", std::nullopt, 1, "No such file"},
        {"no_command", "", std::nullopt, 2, "usage"},
        {"bad_command", "encode x", std::nullopt, 2, "unknown command"},
        {"bad_kind", "decode --as gif x", std::nullopt, 2, "unknown kind"},
        {"no_file", "decode", std::nullopt, 2, "no FILE"},
        {"two_files", "decode a b", std::nullopt, 2, "unexpected argument"},
    };
    for (const Case& c : cases) {
        std::string args = c.args;
        if (c.file)
            args += " '" + scratch.write(c.name, *c.file) + "'";
        const ToolRun run = runTool(scratch, args);
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.name << ": " << run.err;
        // Holds for the damaged JPEG too: rows decoded before the error must not reach standard
        // output.
        EXPECT_TRUE(run.out.empty()) << c.name << " wrote " << run.out.size() << " bytes";
    }
}

TEST(PictureTool, InfoReportsHeaderFactsWithoutDecoding)
{
    Scratch scratch;
    const ToolRun run =
        runTool(scratch, "info '" + scratch.write("p.jpg", encodeJpeg(testCard(20, 10), {.progressive = true})) + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(std::string(run.out.begin(), run.out.end()),
              "format=JPEG width=20 height=10 transparent=no greyscale=no several-scans=yes\n");

    // The bottom-left pixel sets the transparent colour: (0,3) sums to 3, giving f8eded. Sums 0, 3
    // and 6 occur 1, 4 and 1 times in the 4 x 4 grid, so 6 pixels are transparent and 10 opaque.
    auto glyph = [](int x, int y) { return (x + y) % 3 == 0 ? 0xf8ededu : 0x102030u; };
    const ToolRun g = runTool(scratch, "info '" + scratch.write("g.glyph", glyphPayload(makeBmp(4, 4, glyph))) + "'");
    EXPECT_EQ(std::string(g.out.begin(), g.out.end()),
              "format=glyph width=4 height=4 transparent-colour=#F8EDED opaque-pixels=10\n");
}

}  // namespace
}  // namespace vm::test
