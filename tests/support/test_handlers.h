#pragma once
// Click handlers for tests: one per handler name of the design, each
// recording its name and then running whatever the test asks of it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scene/scene.h"

namespace vm::testkit {

struct HandlerLog {
    std::vector<std::string> calls;  // handler names, in the order they ran
    // Runs inside every handler after it has recorded itself.
    std::function<void(scene::SceneOps&, std::string_view handler)> behaviour;

    void clear()
    {
        calls.clear();
        behaviour = nullptr;
    }
};

HandlerLog& handlerLog();

// Looks up the recording handler of a design handler name.
scene::HandlerLookup recordingHandlers();

}  // namespace vm::testkit
