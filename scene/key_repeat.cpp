#include "scene/key_repeat.h"

#include <QGuiApplication>

namespace vm::scene {

namespace {

// Only the X11 server stamps a repeat's release and press alike; elsewhere
// (Wayland, the headless platform of the tests) isAutoRepeat is reliable,
// and synthetic events may share a time stamp without being repeats.
bool platformStampsRepeatsAlike()
{
    static const bool xcb = QGuiApplication::platformName() == QLatin1String("xcb");
    return xcb;
}

constexpr quint64 kUnknownTime = 0;

}  // namespace

KeyRepeat::KeyRepeat() : KeyRepeat(platformStampsRepeatsAlike()) {}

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
    if (!stampsAlike_ || releasedKey_ != event.key())
        return false;
    if (releasedAt_ == kUnknownTime || event.timestamp() == kUnknownTime)
        return false;
    return event.timestamp() >= releasedAt_ && event.timestamp() - releasedAt_ <= 1;
}

}  // namespace vm::scene
