#include "app/program.h"

#include "app/archive.h"
#include "app/archive_application.h"
#include "app/handlers/handler_table.h"

namespace vm::app {

int runProgram(char* programName, const scene::PayloadSource& payloads, std::span<const std::uint8_t> icon,
               assets::PayloadLifetime lifetime)
{
    static char fallbackName[] = "vellmoor-archive";
    static char* qtArgv[] = {programName ? programName : fallbackName, nullptr};
    static int qtArgc = 1;  // QApplication keeps a reference to it

    ErrorBox errors;
    ArchiveApplication application(qtArgc, qtArgv, errors);
    if (auto error = configureApplication(icon)) {
        errors.showError(*error);
        return 1;
    }
    OwnerlessMessageBox boxes;
    ArchiveConfig config;
    config.payloads = payloads;
    config.payloadLifetime = lifetime;
    config.handlers = handlerFor;
    config.boxes = &boxes;
    config.errors = &errors;
    return runArchive(config);
}

}  // namespace vm::app
