// picture-tool: a command-line view of the picture engine. Reads a picture
// file or an asset payload, decodes it with the program's own decoders and
// writes a PAM image, or prints what the engine knows of it.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "assets/picture/picture.h"
#include "tools/picture_tool/input.h"
#include "tools/picture_tool/pam.h"

namespace {

using vm::assets::Glyph;
using vm::assets::Picture;
using vm::assets::PictureFormat;
using vm::tool::InputKind;

// These values are the exit statuses listed in kUsage, so change both together.
constexpr int kExitOk = 0;
constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;
constexpr int kExitEmpty = 3;

// A raw string, printed exactly as it stands, line breaks and indentation included.
constexpr const char* kUsage = R"(usage: picture-tool decode [--as KIND] FILE
       picture-tool info [--as KIND] FILE
       picture-tool --help

decode  decodes FILE through the picture engine and writes it to standard
        output as a PAM image (P7, 8 bits): TUPLTYPE RGB_ALPHA for PNG
        pictures, RGB for JPEG and BMP pictures and for glyphs. A JPEG is
        decoded in full, as at its first draw.
info    prints the format, the size and the facts known without decoding.

FILE is read as
  *.png *.bmp *.jpg *.jpeg   that picture file (extension in any case);
  anything else              an asset payload: a glyph payload (u32
                             little-endian length L, then an L-byte bitmap)
                             when the file is exactly 4 + L bytes long,
                             otherwise a picture payload (a tag byte N, N
                             bytes of tag "TJPEGImage", "TPngImage" or
                             "TBitmap", then that format's layout).
--as png|bmp|jpeg|picture|glyph  reads FILE as that kind instead.

exit status: 0 written; 1 FILE could not be read or decoded (the decoder's
message on standard error); 2 usage error; 3 the picture is empty (an
unregistered tag or a length of 0): nothing is written.
)";

// Goes to standard error, because standard output may be the image that another program is
// reading.
int usageError(const std::string& message)
{
    std::fprintf(stderr, "picture-tool: %s\n%s", message.c_str(), kUsage);
    return kExitUsage;
}

// The path is only a label for the message: the callers below pass "standard output" when writing
// the image failed.
int badInput(const std::string& path, const std::string& message)
{
    std::fprintf(stderr, "picture-tool: %s: %s\n", path.c_str(), message.c_str());
    return kExitBadInput;
}

int empty(const std::string& path)
{
    std::fprintf(stderr, "picture-tool: %s: empty picture (unregistered tag or length 0), nothing written\n",
                 path.c_str());
    return kExitEmpty;
}

const char* formatName(PictureFormat format)
{
    // With no default label, a compiler can warn when a new format has no name here.
    switch (format) {
    case PictureFormat::Jpeg: return "JPEG";
    case PictureFormat::Png: return "PNG";
    case PictureFormat::Bmp: return "BMP";
    case PictureFormat::Empty: break;
    }
    return "empty";
}

// Both run functions check in the same order: a payload that cannot be read gives status 1, an
// empty one status 3, and only then does info or decode produce output.
int runGlyph(bool decode, const std::string& path, const std::vector<std::uint8_t>& payload)
{
    auto glyph = Glyph::fromPayload(payload);
    if (!glyph)
        return badInput(path, glyph.error().message);
    const Glyph& g = glyph.value();
    if (g.isEmpty())
        return empty(path);
    if (!decode) {
        // The count is taken by asking about each pixel in turn, so info takes longer on a larger
        // glyph.
        int opaque = 0;
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x)
                opaque += g.isOpaqueAt(x, y);
        std::printf("format=glyph width=%d height=%d transparent-colour=#%06X opaque-pixels=%d\n", g.width(),
                    g.height(), static_cast<unsigned>(g.transparentColor()), opaque);
        return kExitOk;
    }
    // Fills one row for writePam(); out needs room for g.width() values.
    auto readRow = [&](int y, std::uint32_t* out) {
        for (int x = 0; x < g.width(); ++x)
            out[x] = g.pixelAt(x, y);
    };
    // The false asks for an image without alpha, where runPicture() passes the picture's own
    // transparency.
    if (!vm::tool::writePam(stdout, g.width(), g.height(), false, readRow))
        return badInput("standard output", std::strerror(errno));
    return kExitOk;
}

int runPicture(bool decode, const std::string& path, const std::vector<std::uint8_t>& payload)
{
    auto picture = Picture::fromPayload(payload);
    if (!picture)
        return badInput(path, picture.error().message);
    const Picture& p = picture.value();
    if (p.isEmpty())
        return empty(path);
    // The info branch returns before decode() is called, so a fault that only decode() would find
    // does not show here and the status is 0.
    if (!decode) {
        std::printf("format=%s width=%d height=%d transparent=%s", formatName(p.format()), p.width(), p.height(),
                    p.isTransparent() ? "yes" : "no");
        // These two facts are asked for and printed for JPEG pictures only, so the line is shorter
        // for the other formats.
        if (p.format() == PictureFormat::Jpeg)
            std::printf(" greyscale=%s several-scans=%s", p.isGreyscale() ? "yes" : "no",
                        p.hasSeveralScans() ? "yes" : "no");
        std::printf("\n");
        return kExitOk;
    }
    // decode() returns an error or nothing, so a true value means failure here, the reverse of the
    // test on fromPayload(). It runs before the first byte is written, so a picture that fails to
    // decode leaves standard output empty.
    if (auto error = p.decode())
        return badInput(path, error->message);
    if (!vm::tool::writePam(stdout, p.width(), p.height(), p.isTransparent(),
                            [&](int y, std::uint32_t* out) { p.readRow(y, out); }))
        return badInput("standard output", std::strerror(errno));
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv)
{
    // Help counts only as the sole argument and goes to standard output with status 0. In "decode
    // --help" the loop below rejects it as an unexpected argument.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return kExitOk;
    }
    if (argc < 2)
        return usageError("no command");
    const std::string_view command = argv[1];
    if (command != "decode" && command != "info")
        return usageError("unknown command '" + std::string(command) + "'");

    std::optional<InputKind> forced;
    std::optional<std::string> path;
    // The option and FILE may come in either order: "info --as glyph a.bin" and "info a.bin --as
    // glyph" mean the same. If --as is given twice, the last kind wins.
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--as") {
            // Steps on to the kind, so the loop does not take that word for FILE.
            if (++i == argc)
                return usageError("--as needs a kind");
            forced = vm::tool::kindFromName(argv[i]);
            if (!forced)
                return usageError("unknown kind '" + std::string(argv[i]) + "'");
        } else if (!path && (arg.empty() || arg[0] != '-')) {
            // Only the first argument without a leading dash gets here; a second one falls through
            // to the error. A file whose name starts with a dash has to be given with a directory,
            // as in ./-x.
            path = std::string(arg);
        } else {
            return usageError("unexpected argument '" + std::string(arg) + "'");
        }
    }
    if (!path)
        return usageError("no FILE");

    auto bytes = vm::tool::readFile(*path);
    if (!bytes)
        return badInput(*path, bytes.error().message);
    // A kind given with --as replaces detection altogether: "--as glyph a.png" ignores the
    // extension.
    const InputKind kind = forced ? *forced : vm::tool::detectKind(*path, bytes.value());
    const bool decode = command == "decode";
    // A glyph payload has no tag to name its format, so the kind has to choose the decoder here.
    // Everything else becomes a picture payload first; asPayload() returns one that already is as
    // a plain copy.
    if (kind == InputKind::GlyphPayload)
        return runGlyph(decode, *path, bytes.value());
    return runPicture(decode, *path, vm::tool::asPayload(kind, bytes.value()));
}
