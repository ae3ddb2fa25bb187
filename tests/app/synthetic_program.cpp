// The program on synthetic pictures, for the end-to-end tests. Built twice:
// as is, and with the frame picture damaged so that creating the window fails.

#include "app/program.h"
#include "tests/support/synthetic_assets.h"

int main(int argc, char** argv)
{
    vm::testkit::SyntheticAssets assets;
#if VM_DAMAGED_FRAME
    assets.replace("背景.Picture", {9, 'T', 'P', 'n', 'g', 'I', 'm', 'a', 'g', 'e', 0, 0, 0, 0});
#endif
    return vm::app::runProgram(argc > 0 ? argv[0] : nullptr, assets.source(), {});
}
