/*
 * Construction sets up the picture batch and then a thread that runs FcInit, which awaitFonts
 * later joins.
 */
#include "app/start_ahead.h"

#include <fontconfig/fontconfig.h>

#include "scene/scene.h"

namespace vm::app {

StartAhead::StartAhead(const scene::PayloadSource& payloads, assets::PayloadLifetime lifetime,
                       const scene::PayloadRelease& release)
    : pictures_(scene::Scene::imagePayloads(payloads), lifetime, release), fonts_([] { FcInit(); })
{
}

void StartAhead::awaitFonts()
{
    // After the first join the thread is no longer joinable, so a further call returns at once.
    if (fonts_.joinable())
        fonts_.join();
}

}  // namespace vm::app
