#include "app/shell.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace vm::app {

MessageAnswer Shell::messageBox(const std::u16string& text, const std::u16string& caption, MessageButtons buttons)
{
    if (ending_)
        return MessageAnswer::Cancelled;
    return boxes_.ask(text, caption, buttons);
}

void Shell::close()
{
    // Posted, not run: the window stays until the loop takes the request.
    // Taken inside a box's wait, it ends that wait and every outer one too;
    // their handlers see Cancelled and the outermost loop then ends.
    QMetaObject::invokeMethod(
        &context_,
        [this] {
            ending_ = true;
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

}  // namespace vm::app
