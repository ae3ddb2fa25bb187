#pragma once
// The ownerless message box: text, caption, OK or Yes/No, no owner, no icon,
// the first button the default. Asking blocks only the caller, in a nested
// event loop; the main window stays usable and its clicks run their handlers
// inside that wait.

#include <QPointer>
#include <QWidget>

#include <string>

#include "scene/scene_ops.h"

namespace vm::app {

using scene::MessageAnswer;
using scene::MessageButtons;

// Where the program's boxes go. Tests put a scripted presenter here to answer
// boxes ahead of time, or to act while a box is "open".
class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    // Returns the button that closed the box, or Cancelled when it went away
    // without one (closed by the window system, or the program is ending).
    virtual MessageAnswer ask(const std::u16string& text, const std::u16string& caption, MessageButtons buttons) = 0;
    // The main window, once it exists: boxes open over it.
    virtual void anchorTo(const QWidget* /*mainWindow*/) {}
};

// The real box, on QMessageBox with Chinese button labels and the program's
// own font, centred over the main window and kept above it (AnchoredMessageBox).
class OwnerlessMessageBox final : public MessageBoxPresenter {
public:
    MessageAnswer ask(const std::u16string& text, const std::u16string& caption, MessageButtons buttons) override;
    void anchorTo(const QWidget* mainWindow) override { anchor_ = mainWindow; }

private:
    QPointer<const QWidget> anchor_;
};

}  // namespace vm::app
