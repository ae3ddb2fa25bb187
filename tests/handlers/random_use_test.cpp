// Long random sessions: the user clicks whatever is on screen, message boxes
// are answered at random and sometimes see further clicks while open. After
// every click the program must be in a state the design allows.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "design/cast.h"
#include "tests/support/fake_scene.h"
#include "tests/support/panel_model.h"

namespace vm::testing {
namespace {

// Controls with a click handler that are on screen now.
std::vector<std::string> clickable(const FakeScene& scene)
{
    std::vector<std::string> out;
    for (int id = 0; id < design::kControlCount; ++id)
        if (!design::kDesign[id].clickHandler.empty() && scene.onScreen(id))
            out.push_back(std::string(design::kDesign[id].name));
    return out;
}

// Empty when the selection invariants hold, else what is wrong.
std::string selectionProblem(const FakeScene& scene, bool everSelected)
{
    int portraits = 0, hiddenButtons = 0, ownButtonHidden = 0;
    for (const design::CastMember& c : design::kCast) {
        portraits += scene.flag(c.portrait);
        hiddenButtons += !scene.flag(c.button);
        ownButtonHidden += scene.flag(c.portrait) && !scene.flag(c.button);
    }
    if (portraits != (everSelected ? 1 : 0))
        return std::to_string(portraits) + " portraits visible";
    if (hiddenButtons != portraits || ownButtonHidden != portraits)
        return "hidden character buttons do not match the selection";
    return {};
}

TEST(RandomUse, EveryClickLeavesAnAllowedState)
{
    // Controls that no handler ever changes.
    const std::vector<std::string> fixed = {"Image29",  "背景",     "Image1",   "Image2",  "Image3",
                                            "BitBtn23", "BitBtn25", "BitBtn26", "BitBtn28"};
    for (unsigned seed : {1u, 2u, 3u, 20110707u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        FakeScene scene;
        scene.answerUnscriptedBoxes([&](const BoxCall& box) {
            FakeScene::BoxScript script;
            script.answer = box.buttons == MessageButtons::YesNo ? (rng() % 2 ? MessageAnswer::Yes : MessageAnswer::No)
                                                                 : MessageAnswer::Ok;
            if (scene.openBoxes() < 3 && rng() % 3 == 0)
                script.whileOpen = [&](FakeScene& s) {
                    for (unsigned clicks = 1 + rng() % 3; clicks > 0; --clicks) {
                        const auto options = clickable(s);
                        s.click(options[rng() % options.size()]);
                    }
                };
            return script;
        });

        bool everSelected = false;
        for (int step = 0; step < 3000; ++step) {
            const auto options = clickable(scene);
            const std::string target = options[rng() % options.size()];
            scene.click(target);
            // Once a portrait shows, one must show for the rest of the run.
            for (const design::CastMember& c : design::kCast)
                everSelected = everSelected || scene.flag(c.portrait);
            scene.clearLog();

            ASSERT_EQ(selectionProblem(scene, everSelected), "") << "step " << step << ", " << target;
            const auto panel = readPanel(scene);
            ASSERT_TRUE(std::holds_alternative<PanelState>(panel))
                << "step " << step << ", " << target << ": " << std::get<std::string>(panel);
            for (const std::string& name : fixed)
                ASSERT_TRUE(scene.flag(name)) << name << " at step " << step;
        }
    }
}

}  // namespace
}  // namespace vm::testing
