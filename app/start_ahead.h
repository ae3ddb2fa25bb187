#pragma once
// Work the program begins before its application object, so that it runs
// while Qt starts: the window's pictures decode on the other cores, and
// fontconfig loads its configuration and the caches of the system's fonts,
// which the built-in font's registration would otherwise wait for.

#include <thread>

#include "assets/picture/picture.h"
#include "scene/payload_source.h"
#include "scene/picture_batch.h"

namespace vm::app {

class StartAhead {
public:
    // Call before any other thread runs and before the application object.
    // `release` gives the payloads' pages back once the pictures are made.
    StartAhead(const scene::PayloadSource& payloads, assets::PayloadLifetime lifetime,
               const scene::PayloadRelease& release);

    // Waits until fontconfig is loaded; call before the first font is
    // registered, so Qt never loads it a second time beside this one.
    void awaitFonts();

    // The window's pictures, for Scene::build to take.
    scene::PictureBatch& pictures() { return pictures_; }

private:
    scene::PictureBatch pictures_;
    std::jthread fonts_;
};

}  // namespace vm::app
