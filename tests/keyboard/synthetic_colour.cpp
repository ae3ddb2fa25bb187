// Prints the flat colour of each synthetic picture named on the command line
// ("Arvenel4.Picture"), as rrggbb, one a line.

#include <cstdio>

#include "tests/support/synthetic_assets.h"

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        std::printf("%06x\n", vm::testkit::SyntheticAssets::colourOf(argv[i]) & 0xffffffu);
    return 0;
}
