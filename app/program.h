#pragma once
// The program's whole run, from the application object to the exit code, on
// the given pictures and icon. main() passes the embedded ones; the test
// builds pass synthetic ones.

#include <cstdint>
#include <span>

#include "scene/payload_source.h"

namespace vm::app {

// Hands Qt only the program's own name, never the command line.
int runProgram(char* programName, const scene::PayloadSource& payloads, std::span<const std::uint8_t> icon);

}  // namespace vm::app
