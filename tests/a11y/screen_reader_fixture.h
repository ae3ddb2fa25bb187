#pragma once
// The keyboard fixture's window seen through the scene's screen-reader view,
// with the describers a test gives it.

#include <QAccessible>

#include <memory>
#include <vector>

#include "keyboard_fixture.h"
#include "scene/scene_accessibility.h"

namespace vm::testkit {

class ScreenReaderFixture : public KeyboardFixture {
protected:
    void TearDown() override
    {
        view.reset();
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
    }

    QAccessibleInterface* iface(QObject* o) const { return QAccessible::queryAccessibleInterface(o); }

    // The window's notification once it has said something (its last child).
    QAccessibleInterface* notice() const
    {
        QAccessibleInterface* win = iface(window.get());
        QAccessibleInterface* last = win->child(win->childCount() - 1);
        return last && last->role() == QAccessible::Notification ? last : nullptr;
    }
    // What it says: the name of its one child, a label; empty before it spoke.
    QString said() const
    {
        QAccessibleInterface* words = notice() ? notice()->child(0) : nullptr;
        return words && words->role() == QAccessible::StaticText ? words->text(QAccessible::Name) : QString();
    }

    std::unique_ptr<scene::SceneAccessibility> view;
};

}  // namespace vm::testkit
