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
//
// A time stamp of 0 is no time at all: while a screen reader listens to the
// keyboard, Qt's accessibility bridge hands every key on again stamped 0,
// and a release and the next press of such keys say nothing about their
// distance. Only real stamps are compared.

#include <QKeyEvent>

namespace vm::scene {

class KeyRepeat {
public:
    // Watches keys as the running platform stamps them.
    KeyRepeat();
    // Watches keys as a server that does (true) or does not stamp a repeat's
    // release and press alike.
    explicit KeyRepeat(bool serverStampsRepeatsAlike) : stampsAlike_(serverStampsRepeatsAlike) {}

    // Feed every key press and release of the watched widgets, in order.
    // True when this event is a press made by auto-repeat.
    bool isRepeatedPress(const QKeyEvent& event);

private:
    bool stampsAlike_;
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

}  // namespace vm::scene
