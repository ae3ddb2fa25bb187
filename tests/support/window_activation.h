#pragma once
// Which top-level window has the keyboard, set the way the window system
// sets it: by asking for a window's activation and waiting for it. "None of
// the program's windows" is another program's window being active; a small
// stand-in window, made on first use and kept for the run, plays that one.

#include <QPointer>
#include <QTest>
#include <QWidget>

namespace vm::test {

// Activates `window`, or with nullptr the stand-in for another program's
// window; false if the window system never made it active.
inline bool activateAsWindowSystem(QWidget* window)
{
    if (window == nullptr) {
        static QPointer<QWidget> elsewhere;
        if (!elsewhere) {
            elsewhere = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
            elsewhere->setGeometry(-100, -100, 10, 10);
            elsewhere->show();
        }
        window = elsewhere;
    }
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

}  // namespace vm::test
