#pragma once
// The keyboard fixture's window seen through the scene's screen-reader view,
// with the describers a test gives it.

#include <QAccessible>

#include <memory>
#include <vector>

#include "keyboard_fixture.h"
#include "scene/announcement.h"
#include "scene/scene_accessibility.h"

namespace vm::testkit {

class ScreenReaderFixture : public KeyboardFixture {
protected:
    void TearDown() override
    {
        view.reset();
        if (recording) {
            QAccessible::installUpdateHandler(nullptr);
            recording = false;
        }
        KeyboardFixture::TearDown();
    }

    // Starts (or restarts) the view with these describers.
    void watch(scene::DescribeControl describe, scene::DescribeOutcome outcome = {})
    {
        view.reset();
        // The headless platform makes Qt's own interfaces while the fixture
        // shows the window, where a desktop without a screen reader makes
        // none; start from none, as the program does.
        std::vector<QObject*> made{window.get()};
        for (scene::ControlId id = 0; id < scene::kControlCount; ++id)
            if (scene->widget(id))
                made.push_back(scene->widget(id));
        for (QObject* o : made)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(o)));
        view = std::make_unique<scene::SceneAccessibility>(*scene, std::move(describe), std::move(outcome));
        // What the view announces, where Qt announces; a handler of our own
        // also keeps every event away from any platform bridge.
        announced().clear();
        QAccessible::installUpdateHandler(+[](QAccessibleEvent* event) {
            if (QString words = scene::announcedWords(*event); !words.isEmpty())
                announced().push_back(std::move(words));
        });
        recording = true;
    }

    static QStringList& announced()
    {
        static QStringList words;
        return words;
    }

    QAccessibleInterface* iface(QObject* o) const { return QAccessible::queryAccessibleInterface(o); }

    // The window's notification once it has said something (its last child).
    QAccessibleInterface* notice() const
    {
        QAccessibleInterface* win = iface(window.get());
        QAccessibleInterface* last = win->child(win->childCount() - 1);
        return last && last->role() == QAccessible::Notification ? last : nullptr;
    }
    // What the view last said: its last announcement where Qt announces,
    // else the words of the window's notification (the name of its one
    // child, a label); empty before it spoke.
    QString said() const
    {
        if (scene::canAnnounce())
            return announced().isEmpty() ? QString() : announced().back();
        QAccessibleInterface* words = notice() ? notice()->child(0) : nullptr;
        return words && words->role() == QAccessible::StaticText ? words->text(QAccessible::Name) : QString();
    }

    std::unique_ptr<scene::SceneAccessibility> view;
    bool recording = false;
};

}  // namespace vm::testkit
