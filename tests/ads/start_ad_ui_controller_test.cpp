/*
 * Plays the start of a new game in simulated time and checks the offer to begin with the best
 * building found so far. A test stores the found tier, starts the play scene, steps past a delay
 * of about half a second and then answers with yes, no or the back key. Results are read from the
 * open panels, the tiers on the board and the undo count. Platform and ad SDK are static state, so
 * a test picks them before the scene starts and TearDown resets them. EndRun separates two games
 * inside one test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ads/admob_manager.h"
#include "ads/start_ad_ui_controller.h"
#include "board/block_controller.h"
#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/house_ad_sdk.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "locale/localization_manager.h"
#include "play_ui/block_view_controller.h"
#include "play_ui/play_ui_scene.h"
#include "progress/game_manager.h"
#include "scenes/in_game_scene.h"
#include "ui/android_back_button_manager.h"
#include "ui/loading_ui_controller.h"
#include "ui/open_panel_list.h"
#include "ui/popup_ui_controller.h"

using Country = WorldManager::Country;
using Difficulty = Enums::DifficultyState;
using Mode = engine::HouseAdSdk::Mode;
using Platform = engine::Application::RuntimePlatform;

namespace {
class StartOffer : public PlayUiTest {
protected:
    void TearDown() override
    {
        // The base class tears down first, while the SDK and platform the test picked are still in
        // place; only then are they reset for the next test in this process.
        PlayUiTest::TearDown();
        engine::AdSdk::SetInstance(nullptr);
        engine::Application::SetPlatform(Platform::Desktop);
    }
    // A new game in a country where the best building found is of this tier.
    void StartWithFound(int32_t foundTier, Country country = Country::USA, Difficulty difficulty = Difficulty::Normal)
    {
        SetCountry(country, difficulty);
        // The found tiers are a list indexed by the country's enum value. It has to be written
        // before StartPlayScene, because the offer is worked out from it.
        GameData::_playerStat->_countryFoundTier.Set(static_cast<int32_t>(country), foundTier);
        GameData::ClearPrevData();  // not the board of an earlier run: that would be a continued game
        StartPlayScene();
    }
    void UseSdk(Mode mode)
    {
        // The SDK goes in before the manager is asked for. Asking here, and not at the tap on yes,
        // gives the manager time to load a video while the scene starts.
        engine::AdSdk::SetInstance(std::make_unique<engine::HouseAdSdk>(mode));
        AdmobManager::GetSharedInstance();
    }
    // Ends every object, as between two runs of the game.
    static void EndRun()
    {
        // The manager is fetched only for the effect of creating it; with the scene registered
        // again, the next StartPlayScene finds both.
        engine::Engine::Instance().Shutdown();
        GameManager::GetSharedInstance();
        InGameScene::Register();
    }
    // Dereferences the instance unchecked, so call it only after the play scene has started.
    static StartAdUIController& Offer() { return *StartAdUIController::Instance; }
    static bool Shown() { return OpenPanelList::IsShown(StartAdUIController::Instance); }
    // Matches the default country and difficulty of StartWithFound; a test that passes others
    // needs its own landmark.
    static int Landmark() { return World_Constans::GetCountryLandmarkTier(Country::USA, Difficulty::Normal); }
    int BlocksOfTier(int32_t tier) const
    {
        int count = 0;
        for (int32_t t : BoardTiers()) count += t == tier;
        return count;
    }
};
}  // namespace

// Never at 5 or below; from 6 up the best tier, but never the landmark itself.
TEST_F(StartOffer, TheOfferedTierFollowsTheBestFoundBelowTheLandmark)
{
    const int landmark = Landmark();
    // An empty optional means no offer. The cases lie on both sides of each limit: 5 gives
    // nothing, 6 gives 6, and a find on the landmark or three above it gives the tier just below
    // the landmark.
    const struct {
        int found;
        std::optional<int> offered;
    } cases[] = {{0, std::nullopt},        {5, std::nullopt},           {6, 6}, {landmark - 1, landmark - 1},
                 {landmark, landmark - 1}, {landmark + 3, landmark - 1}};
    for (const auto& c : cases) {
        StartWithFound(c.found);
        // The two steps bracket the delay: 0.45 s is still too early, 0.45 + 0.3 = 0.75 s is past
        // it.
        StepSeconds(0.45);
        EXPECT_FALSE(Shown()) << c.found << ": not before half a second";
        StepSeconds(0.3);
        EXPECT_EQ(Shown(), c.offered.has_value()) << c.found;
        if (c.offered) {
            // The tier kept for placing and the tier of the block drawn on the panel are separate
            // values, so both are compared.
            EXPECT_EQ(Offer()._selectedTier, *c.offered);
            EXPECT_EQ(Offer()._buildingInfoBlock->GetTier(), *c.offered);
        }
        EndRun();
    }
}

TEST_F(StartOffer, ItWaitsForAPlayerWhoHasFinishedTheTutorial)
{
    GameData::SetIsTutorialClear(0);
    StartWithFound(7);
    StepSeconds(1.0);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(GameData::GetIsTutorialClear());  // the tutorial came instead
}

TEST_F(StartOffer, ItNamesTheBuildingAndItsLevel)
{
    StartWithFound(7);
    StepSeconds(1.0);
    const std::string name = LocalizationManager::GetSharedInstance()->GetBuildingName(Country::USA, 7);
    // With an empty name the expected sentence could still match a panel that lacks the name too.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(Offer()._contentsText->text,
              "Watch a video to start this game with your best building, " + name + " (Level 7)?");
}

// The best building on offer is a find: by night it is brightened as the HUD's is, never a dark silhouette.
TEST_F(StartOffer, ItsBuildingKeepsItsDaylightColoursByNight)
{
    engine::Clock::SetFixedStart(engine::DateTime(2026, 12, 25, 22, 0, 0));
    StartWithFound(7);
    StepSeconds(1.0);
    // Released before the first ASSERT, which leaves the test at once on failure and would pass
    // the fixed night on to later tests.
    engine::Clock::SetFixedStart(std::nullopt);
    ASSERT_TRUE(Shown());
    const BlockController* block = Offer()._buildingInfoBlock;
    const glm::vec4 tint =
        block->GetTierAnchor(7)->FindChild("Body")->GetComponent<engine::MeshRenderer>()->material.GetColor("_Color");
    EXPECT_NEAR(tint.r, block->_originColor.r * BlockViewController::MAX_NIGHT_BOOST, 1e-3f);
}

TEST_F(StartOffer, OnTheDesktopYesPlacesTheBuildingAtOnceAndNoChangesNothing)
{
    StartWithFound(8);
    StepSeconds(1.0);
    const int states = Board().GetPrevStateCount();
    // Counted while the offer is open and holds one entry of its own; closing it must take exactly
    // that one away.
    const size_t backEntries = AndroidBackButtonManager::GetSharedInstance()->_backButtonEventList.size();
    Tap(Offer()._yesButton);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(BlocksOfTier(8), 1);
    EXPECT_EQ(Board().GetPrevStateCount(), states + 1);  // the undo sees it
    EXPECT_FALSE(OpenPanelList::IsShown(LoadingUIController::Instance));
    EXPECT_EQ(AndroidBackButtonManager::GetSharedInstance()->_backButtonEventList.size(), backEntries - 1);

    // The yes has used up this game's offer, so the no needs a fresh run.
    EndRun();
    StartWithFound(8);
    StepSeconds(1.0);
    const Tiers board = BoardTiers();
    Tap(Offer()._noButton);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(BoardTiers(), board);
}

TEST_F(StartOffer, OnAPhoneTheBuildingComesWithTheVideoOnly)
{
    engine::Application::SetPlatform(Platform::Android);
    UseSdk(Mode::Instant);
    StartWithFound(8);
    StepSeconds(1.5);
    Tap(Offer()._yesButton);
    // Straight after the tap only the loading panel is up; the block must wait until the video has
    // ended.
    EXPECT_TRUE(OpenPanelList::IsShown(LoadingUIController::Instance));
    EXPECT_EQ(BlocksOfTier(8), 0);
    StepSeconds(1.0);
    EXPECT_EQ(BlocksOfTier(8), 1);
    EXPECT_FALSE(OpenPanelList::IsShown(LoadingUIController::Instance));
    EXPECT_TRUE(Logged("ad_show", "ad_type", "start_building"));
}

TEST_F(StartOffer, OnAPhoneWithoutAVideoTheErrorShowsAndNothingIsPlaced)
{
    engine::Application::SetPlatform(Platform::Android);
    UseSdk(Mode::NoFill);
    StartWithFound(8);
    StepSeconds(1.5);
    Tap(Offer()._yesButton);
    StepSeconds(0.5);
    EXPECT_EQ(BlocksOfTier(8), 0);
    EXPECT_FALSE(OpenPanelList::IsShown(LoadingUIController::Instance));
    EXPECT_TRUE(OpenPanelList::IsShown(PopupUIController::Instance));
}

TEST_F(StartOffer, TheBackKeyDeclines)
{
    StartWithFound(8);
    StepSeconds(1.0);
    Key(engine::Key::Escape);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(BlocksOfTier(8), 0);
}

TEST_F(StartOffer, AContinuedGameIsNotOfferedIt)
{
    StartWithFound(8);
    // Made before the offer's delay has run out, so the offer still appears and is declined below.
    Key(engine::Key::Right);  // a move: the board has two states to continue from
    StepSeconds(1.0);
    ASSERT_GT(Board().GetPrevStateCount(), 1);
    Tap(Offer()._noButton);
    EndRun();

    // Not StartWithFound, which clears the stored board and would turn this into a new game.
    StartPlayScene();
    StepSeconds(1.0);
    EXPECT_FALSE(Shown());
}
