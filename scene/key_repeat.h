#pragma once
// Tells a key's physical presses from the presses its auto-repeat makes, so
// that one press of Enter clicks once however long it is held.
//
// Qt marks the repeats it recognises (QKeyEvent::isAutoRepeat). On X11 the
// server sends each repeat as a release and a press stamped with the same
// time, and Qt recognises the pair only when the press is already queued
// behind the release; on a busy machine it is not yet, and the repeat comes
// through as an ordinary release and press. No hand lifts and presses a key
// again within a millisecond, so such a press counts as a repeat as well.

#include <QKeyEvent>

namespace vm::scene {

class KeyRepeat {
public:
    // Feed every key press and release of the watched widgets, in order.
    // True when this event is a press made by auto-repeat.
    bool isRepeatedPress(const QKeyEvent& event);

private:
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

}  // namespace vm::scene
