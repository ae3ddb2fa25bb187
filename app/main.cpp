// The archive's entry point. It reads no arguments and no files: the
// pictures and the icon are built into the program.

#include "app/program.h"
#include "assets/embedded/asset_store.h"

int main(int argc, char** argv)
{
    return vm::app::runProgram(argc > 0 ? argv[0] : nullptr, vm::assets::embeddedPayload,
                               vm::assets::embeddedIcon(), vm::assets::PayloadLifetime::Static);
}
