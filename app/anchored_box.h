#pragma once
// A message box placed over the program's main window: it is a transient
// window of it, so the window manager keeps it above the main window even
// after a click there. On X11 it opens centred on that window; on Wayland,
// where a program cannot place its windows, the compositor places it by its
// parent. It has no owner in any other sense: no modality is set here, and
// the main window stays usable.
//
// It also answers only to real key presses: an auto-repeated Enter, Space or
// Escape (a key held down since before the box opened, such as the Enter
// that clicked the button asking the question) does nothing, so a held key
// can never answer a question it did not see.

#include <QMessageBox>
#include <QPointer>

#include "scene/key_repeat.h"

namespace vm::app {

class AnchoredMessageBox final : public QMessageBox {
public:
    // `anchor` may be null (no main window yet): the box then opens where
    // the window system puts it.
    explicit AnchoredMessageBox(const QWidget* anchor);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<const QWidget> anchor_;
    scene::KeyRepeat repeat_;
};

}  // namespace vm::app
