/*
 * Forwards each event to Qt and turns a std::exception that escapes into an error box, returning
 * false.
 */
#include "app/archive_application.h"

#include <exception>

namespace vm::app {

bool ArchiveApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        errors_.showError(Error{e.what()});
    }
    return false;
}

}  // namespace vm::app
