#pragma once
// The main window with the program's own handlers on synthetic pictures,
// the keyboard rules installed as the program installs them, shown and
// active, with a host that records boxes and closes. Handlers run through the
// recording handlers, so tests see which ran and in what order.

#include <QApplication>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/handlers/handler_table.h"
#include "app/main_window.h"
#include "scene/keyboard_focus.h"
#include "scene/scene.h"
#include "tests/support/scene_fixture.h"

namespace vm::testkit {

// Every recorded handler goes on to run the program's own.
inline void runRealHandlers()
{
    handlerLog().behaviour = [](scene::SceneOps& ops, std::string_view name) { app::handlerFor(name)(ops); };
}

class KeyboardFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        handlerLog().clear();
        runRealHandlers();
        window = std::make_unique<app::MainWindow>([this] { ++windowCloses; });
        auto made = scene::Scene::build(*window, assets.source(), recordingHandlers(), host);
        ASSERT_TRUE(made.ok()) << made.error().message;
        scene = std::move(made).value();
        keyboard = std::make_unique<scene::KeyboardFocus>(*scene);
        window->show();
        activate();
    }

    void TearDown() override
    {
        keyboard.reset();
        scene.reset();
        window.reset();
        handlerLog().clear();
    }

    void activate()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A key as the window system delivers it: to the window's focus widget.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(window->windowHandle(), key, mods); }

    design::ControlId id(std::string_view name) const { return design::findControl(name); }
    QWidget* widget(std::string_view name) const { return scene->widget(id(name)); }
    bool visible(std::string_view name) const { return scene->isVisible(id(name)); }
    bool checked(std::string_view name) const { return scene->isChecked(id(name)); }

    // The focused control's name, or "none".
    std::string focused() const
    {
        const auto f = keyboard->focused();
        return f ? std::string(design::kDesign[*f].name) : "none";
    }

    SyntheticAssets assets;
    RecordingHost host;
    int windowCloses = 0;
    std::unique_ptr<app::MainWindow> window;
    std::unique_ptr<scene::Scene> scene;
    std::unique_ptr<scene::KeyboardFocus> keyboard;
};

}  // namespace vm::testkit
