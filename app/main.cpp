// The archive's entry point. It reads no arguments and hands none to Qt:
// Qt sees only the program's own name.

#include "app/archive.h"
#include "app/archive_application.h"
#include "app/handlers/handler_table.h"
#include "assets/embedded/asset_store.h"

int main(int argc, char** argv)
{
    static char name[] = "vellmoor-archive";
    static char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
    static int qtArgc = 1;

    vm::app::ErrorBox errors;
    vm::app::ArchiveApplication application(qtArgc, qtArgv, errors);
    if (auto error = vm::app::configureApplication(vm::assets::embeddedIcon())) {
        errors.showError(*error);
        return 1;
    }
    vm::app::OwnerlessMessageBox boxes;
    vm::app::ArchiveConfig config;
    config.payloads = vm::assets::embeddedPayload;
    config.handlers = vm::app::handlerFor;
    config.boxes = &boxes;
    config.errors = &errors;
    return vm::app::runArchive(config);
}
