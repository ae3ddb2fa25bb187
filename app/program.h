#pragma once
// The program's whole run, from the application object to the exit code, on
// the given pictures and icon. main() passes the embedded ones; the test
// builds pass synthetic ones.

#include <cstdint>
#include <memory>
#include <span>

#include "assets/picture/picture.h"
#include "scene/payload_source.h"
#include "scene/start_doubles.h"

namespace vm::app {

// Names an unusable session bus when none is set, so nothing forks a bus
// daemon behind the user's back; call it before any other thread runs.
void keepFromLaunchingSessionBus();

// Begins making the doubles of what the window shows at start, on the other
// cores, when the primary screen's device pixel ratio is above 1 and there
// are doubles; else returns null and reads nothing. Call it once the
// application object exists (the ratio is known then), before the window.
std::unique_ptr<scene::StartDoubles> startDoublesForScreen(const scene::PayloadSource& doublePayloads,
                                                           assets::PayloadLifetime lifetime,
                                                           const scene::PayloadRelease& release);

// Hands Qt only the program's own name, never the command line.
// `lifetime` says whether the payloads' bytes live as long as the program;
// `release` is called whenever payload or icon bytes have been read;
// `doublePayloads` gives the pictures at twice the size, for screens at a
// device pixel ratio above 1 (empty: the pictures are resampled).
int runProgram(char* programName, const scene::PayloadSource& payloads, std::span<const std::uint8_t> icon,
               assets::PayloadLifetime lifetime = assets::PayloadLifetime::Transient,
               const scene::PayloadRelease& release = {}, const scene::PayloadSource& doublePayloads = {});

}  // namespace vm::app
