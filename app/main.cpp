// The archive's entry point. It reads no arguments and no files: the
// pictures and the icon are built into the program.

#include "app/program.h"
#include "assets/embedded/asset_store.h"

int main(int argc, char** argv)
{
    // Once a picture is made, the pages of its payload go back to the system.
    const auto release = [] { vm::assets::releaseEmbeddedPages(); };
    // The pictures painted at twice the size are read only when a window is
    // shown at a device pixel ratio above 1.
    return vm::app::runProgram(argc > 0 ? argv[0] : nullptr, vm::assets::embeddedPayload, vm::assets::embeddedIcon(),
                               vm::assets::PayloadLifetime::Static, release, vm::assets::embeddedDoublePayload);
}
