#pragma once
// The keyboard on the main window. Tab and Shift+Tab walk the tab stops,
// the arrow keys walk the controls of one parent, Enter clicks the focused
// bitmap button (once per press, never on auto-repeat), Space clicks it or checks the focused radio button (Qt's
// own button handling, which clicks on release), Escape and every other key
// do nothing. When the window becomes active with no control focused, the
// first tab stop takes the focus. The focus mark shows where the focus is.
//
// Qt's own traversal is not used: it follows widget focus policies and skips
// controls differently (covered character buttons, radio buttons that are
// tab stops only while checked), so every move is decided here from the
// design table and the scene's flags.

#include <QObject>

#include <optional>

#include "scene/focus_order.h"
#include "scene/key_repeat.h"

class QKeyEvent;
class QWidget;

namespace vm::scene {

class FocusMark;
class Scene;

class KeyboardFocus final : public QObject {
public:
    // Watches the scene's window and windowed controls until destroyed; must
    // not outlive the scene.
    explicit KeyboardFocus(Scene& scene);
    ~KeyboardFocus() override;

    // The focused control of the window, or nullopt when none is (the window
    // itself then keeps the keyboard).
    std::optional<ControlId> focused() const;
    FocusFlags flags() const;
    // The ring that shows which control has the focus.
    const FocusMark& mark() const { return *mark_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key is handled here (and goes no further).
    bool keyPress(QObject* watched, const QKeyEvent& key);
    void moveFocus(std::optional<ControlId> target, Qt::FocusReason reason);

    Scene& scene_;
    QWidget* window_;
    FocusMark* mark_;  // a child of the window, deleted with this
    KeyRepeat repeat_;
};

}  // namespace vm::scene
