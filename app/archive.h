#pragma once
// The program from start to end, given what it runs on: where the pictures
// come from, the handlers, and where boxes and errors go. main() passes the
// real ones; tests pass their own (a damaged payload, scripted answers).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "app/error_box.h"
#include "app/message_box.h"
#include "scene/payload_source.h"
#include "scene/scene.h"

namespace vm::app {

class MainWindow;

struct ArchiveConfig {
    scene::PayloadSource payloads;
    // Static when the payloads are built into the program.
    assets::PayloadLifetime payloadLifetime = assets::PayloadLifetime::Transient;
    // Called whenever payload bytes have been read (see PayloadRelease).
    scene::PayloadRelease releasePayload;
    // The image controls' pictures, when their making was begun earlier
    // (see Scene::build); null to make them with the window.
    scene::PictureBatch* pictures = nullptr;
    // The payloads at twice the size, read only when the window is shown at
    // a device pixel ratio above 1; empty when there are none.
    scene::PayloadSource doublePayloads;
    // The doubles of what shows at start, when their making was begun
    // earlier (see startDoublesForScreen); null to read them at the first
    // paint above ratio 1.
    scene::StartDoubles* doubles = nullptr;
    scene::HandlerLookup handlers;
    MessageBoxPresenter* boxes = nullptr;
    ErrorPresenter* errors = nullptr;
    // Called once the window has been shown, before the run loop starts.
    std::function<void(MainWindow&, scene::Scene&)> shown;
};

// Creates the main window and its scene, shows it and runs the event loop
// until Close. Returns the exit code: 0 after a close, 1 when the window
// cannot be created (the error has then been shown). Needs a QApplication.
int runArchive(const ArchiveConfig& config);

// Application-wide settings made once before runArchive: the style and the
// application icon (an .ico file; empty for none), which goes to `release`
// once read. Fails when the icon cannot be read. The built-in font is not
// registered here but when a box first needs it (ui_font.h).
std::optional<Error> configureApplication(std::span<const std::uint8_t> icon,
                                          const scene::PayloadRelease& release = {});

}  // namespace vm::app
