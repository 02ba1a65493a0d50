/*
 * Plays one clear through both scenes and follows its result: the play scene stores the progress,
 * the world shows it as a new landmark and then moves on to USA. The steps depend on each other,
 * since the world's clear action comes from the game just won.
 */
#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/scene_names.h"
#include "engine/core/engine.h"
#include "play_ui/result_ui_controller.h"
#include "ui/open_panel_list.h"
#include "world/world_scene_test_base.h"

using Country = WorldManager::Country;
using State = Enums::DifficultyState;

// The whole loop from a prepared board: Egypt Normal cleared for real, back to the world, the landmark
// built, and USA offered next.
TEST_F(WorldSceneTest, ClearingEgyptNormalInThePlaySceneBuildsItsLandmarkInTheWorld)
{
    GameData::SetIsTutorialClear(1);
    GameData::_isFirstLanchingAction = true;  // the world opened earlier in this run
    SetCountry(Country::Egypt, State::Normal);
    StartPlayScene();
    // Two equal tiles touch in the first row, so a single Left merges them and reaches the goal.
    SetBoard(FromRows({{{7, 7, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    StepSeconds(0.5);
    Key(engine::Key::Left);
    StepSeconds(4.0);
    ASSERT_TRUE(OpenPanelList::IsShown(ResultUIController::Instance));
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[0], State::Expert);
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[1], State::Normal);

    Tap(ResultUIController::Instance->_goToWorldButton);
    Step();
    ASSERT_EQ(engine::Engine::Instance().ActiveSceneName(), SceneNames::WORLD_SCENE);
    // The progress is already stored, but the landmark stays hidden until its building starts; it
    // shows by 1.55 seconds and the sound follows by 2.25.
    EXPECT_FALSE(Model(Country::Egypt)._landmarkObj[0]->activeSelf());
    StepSeconds(1.55);
    EXPECT_TRUE(Model(Country::Egypt)._landmarkObj[0]->activeSelf());
    EXPECT_EQ(EffectCount(CountryController::BUILD_SOUND), 0);
    StepSeconds(0.7);
    EXPECT_EQ(EffectCount(CountryController::BUILD_SOUND), 1);
    StepSeconds(4.0);
    EXPECT_EQ(GameData::_playerStat->_selectedCountry, Country::USA);
    EXPECT_TRUE(MainUi().IsUnlockActionPlaying());
    StepSeconds(3.0);
    Tap(MainUi()._countryPlayButton);
    StepSeconds(1.0);
    EXPECT_EQ(GameData::_playerStat->_selectedCountry, Country::USA);
}
