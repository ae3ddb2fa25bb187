/*
 * Gives scene tests a real window to click and grab. SetUp() makes the window, build() puts a
 * scene on it from the synthetic payloads, and TearDown() takes both down. A test swaps payloads
 * first and then calls build(), because widget() and click() go through the scene that build()
 * makes. The blend functions at the end work out pixel values to compare with a grabbed image.
 */
#pragma once
// A scene on a 1024 x 647 white parent, built from synthetic payloads with
// recording handlers, and a host that records boxes, closes and errors.

#include <QImage>
#include <QTest>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scene/parent_view.h"
#include "scene/scene.h"
#include "tests/support/synthetic_assets.h"
#include "tests/support/test_handlers.h"

namespace vm::testkit {

struct RecordingHost final : scene::SceneHost {
    struct Box {
        std::u16string text, caption;
        scene::MessageButtons buttons;
    };
    std::vector<Box> boxes;
    std::deque<scene::MessageAnswer> answers;  // Cancelled once they run out
    int closes = 0;
    std::vector<std::string> errors;

    scene::MessageAnswer messageBox(const std::u16string& text, const std::u16string& caption,
                                    scene::MessageButtons buttons) override
    {
        boxes.push_back({text, caption, buttons});
        if (answers.empty())
            return scene::MessageAnswer::Cancelled;
        const auto a = answers.front();
        answers.pop_front();
        return a;
    }
    void close() override { ++closes; }
    void reportError(const Error& e) override { errors.push_back(e.message); }
};

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log is shared by the whole process, so a behaviour left over from an earlier test
        // would otherwise run in this one.
        handlerLog().clear();
        window = std::make_unique<scene::ParentView>(scene::ParentView::Backdrop::White);
        window->resize(1024, 647);
    }

    void TearDown() override
    {
        // The scene was built on the window, so it has to go first.
        scene.reset();
        window.reset();
        handlerLog().clear();
    }

    // Builds the scene (after any payload swaps) and shows the window.
    void build()
    {
        auto made = scene::Scene::build(*window, assets.source(), recordingHandlers(), host);
        // A fatal assertion leaves build() but not the test that called it; after a failure here,
        // scene has not been set.
        ASSERT_TRUE(made.ok()) << made.error().message;
        scene = std::move(made).value();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QWidget* widget(std::string_view name) const { return scene->widget(design::findControl(name)); }
    design::ControlId id(std::string_view name) const { return design::findControl(name); }

    QImage grab() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    void click(std::string_view name, QPoint at = {})
    {
        QWidget* w = widget(name);
        // QPoint(0, 0) counts as null, so asking for the top-left pixel clicks the centre instead.
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
    }

    // Declared before the scene and so destroyed after it: the payload source reads assets through
    // a pointer, and the scene is given host by reference.
    SyntheticAssets assets;
    RecordingHost host;
    std::unique_ptr<scene::ParentView> window;
    std::unique_ptr<scene::Scene> scene;
};

// One channel of the blending rule.
inline int blend(int beneath, int picture, int alpha)
{
    // Adding 127 rounds to the nearest level: 200 over 0 at alpha 75 is 15000 / 255 = 58.8, and
    // 15127 / 255 gives 59.
    return (beneath * (255 - alpha) + picture * alpha + 127) / 255;
}

inline std::uint32_t blendRgb(std::uint32_t beneath, std::uint32_t picture, int alpha)
{
    std::uint32_t out = 0xff000000u;
    for (int sh = 0; sh <= 16; sh += 8)
        out |= std::uint32_t(blend((beneath >> sh) & 255, (picture >> sh) & 255, alpha)) << sh;
    return out;
}

}  // namespace vm::testkit
