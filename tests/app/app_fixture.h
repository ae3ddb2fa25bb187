#pragma once
// Runs the whole program in-process on synthetic payloads and recording
// handlers, with boxes and errors that tests answer or inspect.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/archive.h"
#include "app/main_window.h"
#include "tests/support/synthetic_assets.h"
#include "tests/support/test_handlers.h"

namespace vm::testkit {

// Answers boxes ahead of time; each answer may act first, as the user could
// while the box is open.
struct ScriptedBoxes final : app::MessageBoxPresenter {
    struct Asked {
        std::u16string text, caption;
        scene::MessageButtons buttons;
    };
    using Answer = std::function<scene::MessageAnswer()>;
    std::vector<Asked> asked;
    std::deque<Answer> answers;

    scene::MessageAnswer ask(const std::u16string& text, const std::u16string& caption,
                             scene::MessageButtons buttons) override
    {
        asked.push_back({text, caption, buttons});
        if (answers.empty())
            return scene::MessageAnswer::Cancelled;
        Answer a = std::move(answers.front());
        answers.pop_front();
        return a();
    }
};

struct RecordingErrors final : app::ErrorPresenter {
    std::vector<std::string> shown;
    void showError(const Error& e) override { shown.push_back(e.message); }
};

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override { handlerLog().clear(); }
    void TearDown() override { handlerLog().clear(); }

    // Runs the program; `whenShown` runs from the event loop once it has started.
    int run(std::function<void()> whenShown, app::MessageBoxPresenter* boxes = nullptr)
    {
        app::ArchiveConfig config;
        config.payloads = assets.source();
        config.handlers = handlers;
        config.boxes = boxes ? boxes : &scripted;
        config.errors = &errors;
        config.shown = [this, whenShown](app::MainWindow& w, scene::Scene& s) {
            window = &w;
            scene = &s;
            QTimer::singleShot(0, &w, whenShown);
        };
        const int code = app::runArchive(config);
        window = nullptr;
        scene = nullptr;
        return code;
    }

    QWidget* widget(std::string_view name) const { return scene->widget(design::findControl(name)); }
    design::ControlId id(std::string_view name) const { return design::findControl(name); }
    void click(std::string_view name) { QTest::mouseClick(widget(name), Qt::LeftButton); }

    SyntheticAssets assets;
    scene::HandlerLookup handlers = recordingHandlers();
    ScriptedBoxes scripted;
    RecordingErrors errors;
    app::MainWindow* window = nullptr;
    scene::Scene* scene = nullptr;
};

// The open message box whose window title is `caption`, or nullptr.
inline QMessageBox* openBox(const QString& caption)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->windowTitle() == caption)
            return box;
    return nullptr;
}

}  // namespace vm::testkit
