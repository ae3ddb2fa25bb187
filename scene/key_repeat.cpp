#include "scene/key_repeat.h"

#include <QGuiApplication>

namespace vm::scene {

namespace {

// Only the X11 server stamps a repeat's release and press alike; elsewhere
// (Wayland, the headless platform of the tests) isAutoRepeat is reliable,
// and synthetic events may share a time stamp without being repeats.
bool stampsRepeatsAlike()
{
    static const bool xcb = QGuiApplication::platformName() == QLatin1String("xcb");
    return xcb;
}

}  // namespace

bool KeyRepeat::isRepeatedPress(const QKeyEvent& event)
{
    if (event.type() == QEvent::KeyRelease) {
        releasedKey_ = event.key();
        releasedAt_ = event.timestamp();
        return false;
    }
    if (event.type() != QEvent::KeyPress)
        return false;
    if (event.isAutoRepeat())
        return true;
    const bool sameMoment = releasedKey_ == event.key() && event.timestamp() - releasedAt_ <= 1;
    return stampsRepeatsAlike() && sameMoment;
}

}  // namespace vm::scene
