// Auto-repeat recognition by the events' own marks and time stamps, fed as
// the X11 server and Qt's accessibility bridge deliver them.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <vector>

#include "scene/key_repeat.h"

namespace {

struct Key {
    QEvent::Type type;
    int key;
    quint64 stamp;
    bool autoRepeat = false;
};

// Hands `repeat` the event `k` describes; true when it is taken for a repeat.
bool feed(vm::scene::KeyRepeat& repeat, const Key& k)
{
    QKeyEvent e(k.type, k.key, Qt::NoModifier, QString(), k.autoRepeat);
    e.setTimestamp(k.stamp);
    return repeat.isRepeatedPress(e);
}

struct Case {
    const char* what;
    bool stampsAlike;
    std::vector<Key> keys;
    bool lastIsRepeat;
};

constexpr auto kPress = QEvent::KeyPress;
constexpr auto kRelease = QEvent::KeyRelease;

TEST(KeyRepeat, TellsRepeatsFromPresses)
{
    const std::vector<Case> cases = {
        {"marked by Qt", false, {{kPress, Qt::Key_Return, 100}, {kPress, Qt::Key_Return, 140, true}}, true},
        {"X11 repeat, pair not recognised",
         true,
         {{kPress, Qt::Key_Return, 100}, {kRelease, Qt::Key_Return, 500}, {kPress, Qt::Key_Return, 500}},
         true},
        {"X11 repeat, a millisecond apart",
         true,
         {{kRelease, Qt::Key_Return, 500}, {kPress, Qt::Key_Return, 501}},
         true},
        {"a new press", true, {{kRelease, Qt::Key_Return, 500}, {kPress, Qt::Key_Return, 560}}, false},
        {"another key at once", true, {{kRelease, Qt::Key_Space, 500}, {kPress, Qt::Key_Return, 500}}, false},
        {"same stamp off X11", false, {{kRelease, Qt::Key_Return, 500}, {kPress, Qt::Key_Return, 500}}, false},
        // What a screen reader's key listener hands back through Qt's bridge:
        // every event stamped 0. Each press is a press of its own.
        {"unknown times",
         true,
         {{kPress, Qt::Key_Return, 0}, {kRelease, Qt::Key_Return, 0}, {kPress, Qt::Key_Return, 0}},
         false},
        {"unknown release", true, {{kRelease, Qt::Key_Return, 0}, {kPress, Qt::Key_Return, 1}}, false},
        {"unknown press", true, {{kRelease, Qt::Key_Return, 1}, {kPress, Qt::Key_Return, 0}}, false},
        {"marked, unknown time", true, {{kRelease, Qt::Key_Return, 0}, {kPress, Qt::Key_Return, 0, true}}, true},
        {"press before the release", true, {{kRelease, Qt::Key_Return, 500}, {kPress, Qt::Key_Return, 499}}, false},
    };
    for (const Case& c : cases) {
        vm::scene::KeyRepeat repeat(c.stampsAlike);
        bool last = false;
        for (const Key& k : c.keys)
            last = feed(repeat, k);
        EXPECT_EQ(last, c.lastIsRepeat) << c.what;
    }
}

}  // namespace
