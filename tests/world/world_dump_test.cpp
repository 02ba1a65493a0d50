/*
 * Checks the world part of the state dump against a row prepared through stored progress: empty
 * without a world scene, then the focused country, the row's position and what each country shows.
 * The dump is a snapshot, so it is built again after the key press.
 */
#include <gtest/gtest.h>

#include "app/state_dump.h"
#include "world/world_scene_test_base.h"

using Country = WorldManager::Country;
using State = Enums::DifficultyState;

TEST_F(WorldSceneTest, DumpShowsTheRowAndWhatEachCountryShows)
{
    EXPECT_TRUE(StateDump::Build()["world"].is_null());  // no world scene yet
    SetProgress(Country::Egypt, State::AllClear);
    SetProgress(Country::USA, State::Expert);
    Select(Country::USA, State::Normal);
    ReturnToWorld();
    StepSeconds(3.0);
    const auto world = StateDump::Build()["world"];
    EXPECT_EQ(world["focusedCountry"], 1);
    EXPECT_NEAR(world["anchorX"].get<float>(), RestX(Country::USA), 0.01f);
    ASSERT_EQ(world["countries"].size(), 8u);
    EXPECT_EQ(world["countries"][0]["progress"], 4);
    // Landmarks follow the cleared difficulties, progress minus one: 4 gives three, 2 gives one.
    // Medals do not follow progress and stay false.
    EXPECT_EQ(world["countries"][0]["landmarks"], nlohmann::ordered_json::parse("[true, true, true]"));
    EXPECT_EQ(world["countries"][0]["medals"], nlohmann::ordered_json::parse("[false, false, false]"));
    EXPECT_EQ(world["countries"][1]["landmarks"], nlohmann::ordered_json::parse("[true, false, false]"));
    EXPECT_EQ(world["countries"][1]["playShown"], true);
    EXPECT_EQ(world["countries"][1]["unlockShown"], false);
    EXPECT_EQ(world["countries"][0]["playShown"], false);  // not focused

    Key(engine::Key::Right);
    // USA was focused, so one step right lands on index 2, which has no progress and offers its
    // unlock.
    const auto locked = StateDump::Build()["world"]["countries"][2];
    EXPECT_EQ(locked["progress"], 0);
    EXPECT_EQ(locked["unlockShown"], true);
    EXPECT_EQ(locked["playShown"], false);
}
