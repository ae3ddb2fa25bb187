#include "scene/keyboard_focus.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

#include "scene/focus_mark.h"
#include "scene/parent_view.h"
#include "scene/scene.h"

namespace vm::scene {

namespace {

bool isButtonWidget(QObject* o) { return qobject_cast<QAbstractButton*>(o) != nullptr; }

}  // namespace

KeyboardFocus::KeyboardFocus(Scene& scene)
    : scene_(scene), window_(scene.window().window()), mark_(new FocusMark(scene))
{
    window_->installEventFilter(this);
    if (&scene.window() != window_)
        scene.window().installEventFilter(this);
    for (ControlId id : tabOrder())
        scene.widget(id)->installEventFilter(this);
}

KeyboardFocus::~KeyboardFocus()
{
    delete mark_;
    window_->removeEventFilter(this);
    scene_.window().removeEventFilter(this);
    for (ControlId id : tabOrder())
        scene_.widget(id)->removeEventFilter(this);
}

std::optional<ControlId> KeyboardFocus::focused() const
{
    const QWidget* f = window_->focusWidget();
    if (f == nullptr)
        return std::nullopt;
    for (ControlId id : tabOrder())
        if (scene_.widget(id) == f)
            return id;
    return std::nullopt;  // the window itself
}

FocusFlags KeyboardFocus::flags() const
{
    FocusFlags f;
    for (ControlId id = 0; id < kControlCount; ++id) {
        f.visible[id] = scene_.isVisible(id);
        f.checked[id] = kDesign[id].kind == Kind::Radio && scene_.isChecked(id);
    }
    return f;
}

void KeyboardFocus::moveFocus(std::optional<ControlId> target, Qt::FocusReason reason)
{
    if (target)
        scene_.widget(*target)->setFocus(reason);
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (watched == window_ && !focused())
            moveFocus(activationTarget(flags()), Qt::ActiveWindowFocusReason);
        return false;
    case QEvent::KeyPress: return keyPress(watched, static_cast<const QKeyEvent&>(*event));
    case QEvent::KeyRelease:
        repeat_.isRepeatedPress(static_cast<const QKeyEvent&>(*event));
        // Space is released into Qt's button handling, which clicks; no
        // other release means anything.
        return !(static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Space && isButtonWidget(watched));
    default: return false;
    }
}

bool KeyboardFocus::keyPress(QObject* watched, const QKeyEvent& key)
{
    const bool repeated = repeat_.isRepeatedPress(key);
    const Qt::KeyboardModifiers mods = key.modifiers();
    const bool alt = mods & Qt::AltModifier;
    const std::optional<ControlId> current = focused();
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (alt || (mods & Qt::ControlModifier))
            return true;
        const bool forward = key.key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
        moveFocus(tabTarget(current, forward, flags()), forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (!alt && current) {
            const bool forward = key.key() == Qt::Key_Right || key.key() == Qt::Key_Down;
            moveFocus(arrowTarget(*current, forward, flags()), Qt::TabFocusReason);
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter clicks at once; the button may hide itself in its handler.
        // One click per press: the key's auto-repeat clicks nothing, so a
        // held Enter cannot click again, nor reach a box it opened.
        if (!alt && !repeated && current && kDesign[*current].kind == Kind::BitBtn)
            static_cast<QAbstractButton*>(scene_.widget(*current))->click();
        return true;
    case Qt::Key_Space:
        // Qt's buttons press on Space and click on its release; a radio
        // button's click asks the scene to check it.
        return !isButtonWidget(watched);
    default: return true;  // Escape and every other key do nothing
    }
}

}  // namespace vm::scene
