// The program on synthetic pictures, for the end-to-end tests. Built twice:
// as is, and with the frame picture damaged so that creating the window fails.

#include <span>

#include "app/archive.h"
#include "app/archive_application.h"
#include "synthetic_assets.h"
#include "test_handlers.h"
#if VM_REAL_HANDLERS
#include "app/handlers/handler_table.h"
#endif

int main(int argc, char** argv)
{
    static char name[] = "vellmoor-archive";
    static char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
    static int qtArgc = 1;

    vm::app::ErrorBox errors;
    vm::app::ArchiveApplication application(qtArgc, qtArgv, errors);
    if (auto error = vm::app::configureApplication({})) {
        errors.showError(*error);
        return 1;
    }
    vm::testkit::SyntheticAssets assets;
#if VM_DAMAGED_FRAME
    assets.replace("背景.Picture", {9, 'T', 'P', 'n', 'g', 'I', 'm', 'a', 'g', 'e', 0, 0, 0, 0});
#endif
    vm::app::OwnerlessMessageBox boxes;
    vm::app::ArchiveConfig config;
    config.payloads = assets.source();
#if VM_REAL_HANDLERS
    config.handlers = vm::app::handlerFor;
#else
    // Until the program's handlers are in the tree: the exit and about
    // buttons' steps, every other button only records.
    config.handlers = vm::testkit::recordingHandlers();
    vm::testkit::handlerLog().behaviour = [](vm::scene::SceneOps& ops, std::string_view handler) {
        using vm::scene::MessageAnswer;
        using vm::scene::MessageButtons;
        if (handler == "BitBtn23Click" &&
            ops.messageBox(u"谢谢您的使用！  您确定要退出吗？", u"退出确认", MessageButtons::YesNo) == MessageAnswer::Yes)
            ops.close();
        if (handler == "BitBtn28Click")
            ops.messageBox(u"本物供Vellmoor迷们收藏使用", u"作者记", MessageButtons::Ok);
    };
#endif
    config.boxes = &boxes;
    config.errors = &errors;
    return vm::app::runArchive(config);
}
