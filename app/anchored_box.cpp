#include "app/anchored_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace vm::app {

AnchoredMessageBox::AnchoredMessageBox(const QWidget* anchor) : anchor_(anchor)
{
    // Key presses reach the focused button first; watch the whole box.
    QApplication::instance()->installEventFilter(this);
}

void AnchoredMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);  // sizes the box to its text
    if (!anchor_ || !anchor_->isVisible() || !windowHandle())
        return;
    // The show event comes before the window is mapped, so the parent goes
    // out with the window itself: on Wayland with its toplevel's creation.
    windowHandle()->setTransientParent(anchor_->window()->windowHandle());
    const QRect over = anchor_->window()->geometry();
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(over.center());
    // Keep the whole box on the screen of the window, title bar included.
    if (const QScreen* screen = anchor_->window()->screen()) {
        const QRect avail = screen->availableGeometry();
        placed.moveLeft(
            std::clamp(placed.left(), avail.left(), std::max(avail.left(), avail.right() - placed.width())));
        placed.moveTop(std::clamp(placed.top(), avail.top(), std::max(avail.top(), avail.bottom() - placed.height())));
    }
    move(placed.topLeft());
}

bool AnchoredMessageBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (!repeat_.isRepeatedPress(*key))
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape: return true;
    default: return false;
    }
}

}  // namespace vm::app
