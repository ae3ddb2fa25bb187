#include "app/program.h"

#include "app/archive.h"
#include "app/archive_application.h"
#include "app/handlers/handler_table.h"
#include "app/platform_start.h"
#include "scene/picture_batch.h"
#include "scene/scene.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <optional>

namespace vm::app {

// Without a session bus, libdbus under Qt would fork dbus-launch to start
// one: a daemon that outlives the program and records its address in the
// user's home. Such a bus has no screen reader on it, so nothing is lost by
// naming a transport libdbus does not know: every connection then fails at
// once, with no process and no socket. A session bus that exists is left
// alone, so assistive technology reaches the program over it.
void keepFromLaunchingSessionBus()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

std::unique_ptr<scene::StartDoubles> startDoublesForScreen(const scene::PayloadSource& doublePayloads,
                                                           assets::PayloadLifetime lifetime,
                                                           const scene::PayloadRelease& release)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!doublePayloads || !screen || screen->devicePixelRatio() <= 1.0)
        return nullptr;
    return std::make_unique<scene::StartDoubles>(doublePayloads, lifetime, release);
}

int runProgram(char* programName, const scene::PayloadSource& payloads, std::span<const std::uint8_t> icon,
               assets::PayloadLifetime lifetime, const scene::PayloadRelease& release,
               const scene::PayloadSource& doublePayloads)
{
    static char fallbackName[] = "vellmoor-archive";
    static char* qtArgv[] = {programName ? programName : fallbackName, nullptr};
    static int qtArgc = 1;  // QApplication keeps a reference to it

    keepFromLaunchingSessionBus();  // before any other thread runs: it changes the environment
    // The window's pictures and glyphs decode on the other cores while Qt
    // starts; the thread that makes the last one gives the payload pages
    // back, the icon's among them, so the icon's reading gives none back
    // before.
    scene::PictureBatch pictures(scene::Scene::imagePayloads(payloads), lifetime, release,
                                 scene::Scene::glyphPayloads(payloads));

    ErrorBox errors;
    std::optional<PlatformStart> platformStart(std::in_place);  // no window system: our line, exit 1
    ArchiveApplication application(qtArgc, qtArgv, errors);
    platformStart.reset();
    // On a screen above ratio 1 the first paint needs the doubles of what
    // it shows: they decode while the window is made, not after.
    const auto doubles = startDoublesForScreen(doublePayloads, lifetime, release);
    if (auto error = configureApplication(icon)) {
        errors.showError(*error);
        return 1;
    }
    OwnerlessMessageBox boxes;
    ArchiveConfig config;
    config.payloads = payloads;
    config.payloadLifetime = lifetime;
    config.releasePayload = release;
    config.pictures = &pictures;
    config.doublePayloads = doublePayloads;
    config.doubles = doubles.get();
    config.handlers = handlerFor;
    config.boxes = &boxes;
    config.errors = &errors;
    return runArchive(config);
}

}  // namespace vm::app
