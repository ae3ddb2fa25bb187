#pragma once
// Errors that reach the run loop, and a failure while the main window is
// made, are shown in an error box titled with the application title.

#include <QPointer>
#include <QWidget>

#include <string>
#include <string_view>

#include "assets/error.h"

namespace vm::app {

// The application title: the program file's name without its folder, cut at
// its first full stop, every character after the first in lower case
// ("/opt/Vellmoor-Archive.bin" gives "Vellmoor-archive").
std::u16string applicationTitle(std::u16string_view programPath);

// The message as the error box shows it: a full stop is added when the last
// character's code is greater than that of the full stop.
std::u16string withFullStop(std::u16string message);

class ErrorPresenter {
public:
    virtual ~ErrorPresenter() = default;
    // Shows the error and returns once the user has closed the box.
    virtual void showError(const Error& error) = 0;
    // The main window, once it exists: boxes open over it.
    virtual void anchorTo(const QWidget* /*mainWindow*/) {}
};

// The real one: a modal box with an error icon and one OK button, centred
// over the main window and kept above it.
class ErrorBox final : public ErrorPresenter {
public:
    void showError(const Error& error) override;
    void anchorTo(const QWidget* mainWindow) override { anchor_ = mainWindow; }

private:
    QPointer<const QWidget> anchor_;
};

}  // namespace vm::app
