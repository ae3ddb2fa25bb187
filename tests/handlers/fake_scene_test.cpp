// The test scene itself behaves like the window where the handler tests rely
// on it: radio buttons, unchanged writes, clicks the user could not make.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/fake_scene.h"

namespace vm::testing {
namespace {

TEST(FakeScene, RadioButtonsCheckOneAtATimeAndRunHandlersOnlyWhenBecomingChecked)
{
    FakeScene scene;
    scene.click("BitBtn1");
    scene.click("BitBtn27");
    scene.clearLog();

    scene.click("RadioButton4");
    scene.click("RadioButton2");
    EXPECT_FALSE(scene.checked("RadioButton4"));
    EXPECT_TRUE(scene.checked("RadioButton2"));

    const auto runs = [&] {
        int n = 0;
        for (const SceneEvent& e : scene.events())
            n += e.kind == SceneEvent::Kind::Run;
        return n;
    };
    EXPECT_EQ(runs(), 2);
    scene.click("RadioButton2");  // already checked
    scene.setChecked(design::controlId("RadioButton2"), false);
    scene.setChecked(design::controlId("RadioButton2"), false);
    EXPECT_EQ(runs(), 2);
    EXPECT_FALSE(scene.checked("RadioButton2"));
}

TEST(FakeScene, WritesOfAnUnchangedValueAreLoggedAsNoChange)
{
    FakeScene scene;
    scene.show(design::controlId("BitBtn1"));
    scene.hide(design::controlId("BitBtn1"));
    ASSERT_EQ(scene.events().size(), 2u);
    EXPECT_FALSE(scene.events()[0].changed);
    EXPECT_TRUE(scene.events()[1].changed);
}

TEST(FakeScene, ClicksOnControlsOffTheScreenFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            FakeScene scene;
            scene.click("RadioButton1");  // on the closed panel
        },
        "not on screen");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeScene scene;
            scene.click("BitBtn1");
            scene.click("BitBtn1");  // hidden once selected
        },
        "not on screen");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeScene scene;
            scene.click("Image29");
        },
        "no click handler");
}

}  // namespace
}  // namespace vm::testing
