/*
 * Builds the about text and runs both boxes through SceneOps, so these handlers keep no state of
 * their own.
 */
#include "app/handlers/exit_about.h"

namespace vm::app {

std::u16string aboutText()
{
    std::u16string text;
    for (std::size_t i = 0; i < kAboutLines.size(); ++i) {
        // The break goes before each line but the first, so an empty entry still yields its empty
        // line.
        if (i != 0)
            text += u"\r\n";
        text += kAboutLines[i];
    }
    return text;
}

void askToExit(scene::SceneOps& ops)
{
    const auto answer =
        ops.messageBox(std::u16string(kExitQuestion), std::u16string(kExitCaption), scene::MessageButtons::YesNo);
    // Cancelled counts as No.
    if (answer == scene::MessageAnswer::Yes)
        ops.close();
}

void showAboutBox(scene::SceneOps& ops)
{
    ops.messageBox(aboutText(), std::u16string(kAboutCaption), scene::MessageButtons::Ok);
}

}  // namespace vm::app
