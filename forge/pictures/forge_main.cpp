// asset-forge: paints and encodes the archive's pictures at build time.
//
//   asset-forge PAYLOAD_DIR [--embed-sources DIR] [--contact-sheets DIR]
//
// Writes one payload file per catalogue key plus MAINICON.ico into
// PAYLOAD_DIR and one per key, painted at twice the size, into PAYLOAD_DIR/2x;
// the generated embedding sources of both sets into the --embed-sources
// directory; and the contact sheets and frame composites of both scales into
// the --contact-sheets directory. Exit status 0 on success; 1 with a message
// on standard error on any failure, which fails the build; 2 on bad usage.

#include <cstdio>
#include <string_view>

#include "forge/offscreen/offscreen_app.h"
#include "forge/pictures/forge.h"

namespace {

int usage()
{
    std::fputs("usage: asset-forge PAYLOAD_DIR [--embed-sources DIR] [--contact-sheets DIR]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    vm::forge::ForgeOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--embed-sources" && i + 1 < argc)
            options.embedDir = argv[++i];
        else if (arg == "--contact-sheets" && i + 1 < argc)
            options.sheetDir = argv[++i];
        else if (!arg.starts_with("-") && options.payloadDir.empty())
            options.payloadDir = argv[i];
        else
            return usage();
    }
    if (options.payloadDir.empty())
        return usage();

    const vm::forge::OffscreenApp app(argv);
    if (const auto error = vm::forge::runForge(options)) {
        std::fprintf(stderr, "asset-forge: %s\n", error->message.c_str());
        return 1;
    }
    return 0;
}
