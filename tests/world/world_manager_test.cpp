/*
 * Opens the world scene on the headless engine and steps time to just before and just after the
 * moments of its opening, so the tests pin both what happens and when. Progress, selection and the
 * clear flag go into GameData before the scene loads, because the opening takes its course from
 * them. OpenWorld alone plays the logo on a first launch, while ReturnToWorld skips it. Waits
 * within a test add up, so changing one shifts the later moments it checks.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "ui/open_panel_list.h"
#include "ui/popup_ui_controller.h"
#include "world/world_manager.h"
#include "world/world_scene_test_base.h"
#include "world/world_ui_controller.h"

using Country = WorldManager::Country;
using State = Enums::DifficultyState;

namespace {
// Slots 0 to 2 stand for Normal, Expert and Master. A landmark takes the place of its medal once
// that difficulty is cleared, though both show while the landmark drops. The helpers dereference
// live controllers, so the world must be open before they are called.
class WorldOpening : public WorldSceneTest {
protected:
    static bool LogoShown() { return WorldUIController::_instance->_logoUI->activeSelf(); }
    static bool CountrySelectShown() { return MainUi()._swipeImage->activeSelf(); }
    static bool LandmarkShown(Country c, int j) { return Model(c)._landmarkObj[static_cast<size_t>(j)]->activeSelf(); }
    static bool MedalShown(Country c, int j) { return Model(c)._medalObj[static_cast<size_t>(j)]->activeSelf(); }
    static float LandmarkY(Country c, int j)
    {
        return Model(c)._landmarkObj[static_cast<size_t>(j)]->transform().localPosition().y;
    }
};
}  // namespace

TEST_F(WorldOpening, FirstOpeningPlaysTheLogoThenThePlainOpening)
{
    Select(Country::USA, State::Normal);
    SetProgress(Country::USA, State::Normal);
    OpenWorld();
    // SetUp left the flag false, which selects the logo. It is already true one frame in, with the
    // logo still up, so it marks the opening as begun, not as finished.
    EXPECT_TRUE(GameData::_isFirstLanchingAction);
    EXPECT_TRUE(LogoShown());
    StepSeconds(LOGO_SECONDS - 0.1);
    EXPECT_TRUE(LogoShown());
    EXPECT_FALSE(CountrySelectShown());
    StepSeconds(0.1);
    EXPECT_FALSE(LogoShown());
    // The plain opening: the row slides to the selected country d - 0.5 s after it starts (d = 1.5).
    StepSeconds(0.9);
    EXPECT_FALSE(CountrySelectShown());
    StepSeconds(0.2);
    EXPECT_TRUE(CountrySelectShown());
    StepSeconds(3.0);
    EXPECT_NEAR(AnchorX(), RestX(Country::USA), 0.01f);
    EXPECT_EQ(MainUi()._selectedCountryIndex, 1);
}

TEST_F(WorldOpening, ReopeningSkipsTheLogoAndOpensInOneSecond)
{
    ReturnToWorld();
    EXPECT_FALSE(LogoShown());
    // Here d is 1, so the row slides at d - 0.5 = 0.5 s; the two checks fall at 0.45 s and 0.55 s.
    StepSeconds(0.45);
    EXPECT_FALSE(CountrySelectShown());
    StepSeconds(0.1);
    EXPECT_TRUE(CountrySelectShown());
}

TEST_F(WorldOpening, FranceAnnouncementShowsOnceAndIsSaved)
{
    SetProgress(Country::USA, State::Expert);
    SetProgress(Country::China, State::Normal);
    SetProgress(Country::Japan, State::Expert);
    ReturnToWorld();
    // The saved flag and the move to France come together at about 1 s: absent at 0.95 s, present
    // at 1.05 s.
    StepSeconds(0.95);
    EXPECT_FALSE(GameData::GetIsFranceUpdateCheck());
    StepSeconds(0.1);
    EXPECT_TRUE(GameData::GetIsFranceUpdateCheck());
    EXPECT_EQ(GameData::_playerStat->_selectedCountry, Country::France);
    StepSeconds(3.0);
    EXPECT_NEAR(AnchorX(), RestX(Country::France), 0.01f);
    EXPECT_TRUE(MainUi()._countryUnlockObject->activeSelf());  // France is still locked
    EXPECT_FALSE(MainUi()._countryPlayObject->activeSelf());
    // Japan is still at Expert and France still locked, so it is the saved flag that prevents a
    // second showing.
    EXPECT_FALSE(WorldManager::IsFranceAnnouncementDue());
}

TEST_F(WorldOpening, AnnouncementIsNotDueBeforeJapanExpertOrOnceFranceIsOpen)
{
    // No scene is opened: the rule is a static query on stored data, so it can be asked again
    // after each change of progress.
    SetProgress(Country::Japan, State::Normal);
    EXPECT_FALSE(WorldManager::IsFranceAnnouncementDue());
    SetProgress(Country::Japan, State::Expert);
    EXPECT_TRUE(WorldManager::IsFranceAnnouncementDue());
    SetProgress(Country::France, State::Normal);
    EXPECT_FALSE(WorldManager::IsFranceAnnouncementDue());
}

// A first clear of Egypt at Normal: progress now Expert and USA now open.
TEST_F(WorldOpening, FirstClearOfEgyptNormalBuildsTheLandmarkAndMovesToUsa)
{
    SetProgress(Country::Egypt, State::Expert);
    SetProgress(Country::USA, State::Normal);
    Select(Country::Egypt, State::Normal);
    // This flag makes the opening play the build sequence. It is used up by the first frame, so a
    // later return does not build the landmark again.
    GameData::SetIsClearAction(1);
    ReturnToWorld();
    EXPECT_FALSE(GameData::GetIsClearAction());
    EXPECT_FALSE(LandmarkShown(Country::Egypt, 0));
    EXPECT_TRUE(MedalShown(Country::Egypt, 0));
    const float restY = -0.1f;
    // Held up high for d + 0.5 = 1.5 s, then dropped over 0.7 s.
    StepSeconds(1.45);
    EXPECT_FALSE(LandmarkShown(Country::Egypt, 0));
    StepSeconds(0.1);
    EXPECT_TRUE(LandmarkShown(Country::Egypt, 0));
    EXPECT_GT(LandmarkY(Country::Egypt, 0), 5.0f);
    EXPECT_EQ(EffectCount(CountryController::BUILD_SOUND), 0);
    // This reaches 2.15 s, just short of the landing at 1.5 + 0.7 = 2.2 s. The sound, the firework
    // and the loss of the medal belong to the landing, not to the start of the drop.
    StepSeconds(0.6);
    EXPECT_EQ(EffectCount(CountryController::BUILD_SOUND), 0);
    EXPECT_TRUE(MedalShown(Country::Egypt, 0));
    StepSeconds(0.1);
    EXPECT_EQ(EffectCount(CountryController::BUILD_SOUND), 1);
    EXPECT_FALSE(MedalShown(Country::Egypt, 0));
    EXPECT_NEAR(LandmarkY(Country::Egypt, 0), restY, 0.01f);
    EXPECT_EQ(Model(Country::Egypt)._firwork->playCount(), 1u);
    // The camera goes back after d + 3.5 s and the focus moves on 1.5 s later.
    StepSeconds(6.0 - 2.25 - 0.1);
    EXPECT_EQ(GameData::_playerStat->_selectedCountry, Country::Egypt);
    StepSeconds(0.2);
    EXPECT_EQ(GameData::_playerStat->_selectedCountry, Country::USA);
    EXPECT_TRUE(MainUi().IsUnlockActionPlaying());
    // The play button is blocked while the unlock animation runs and must be usable again by 8.7
    // s.
    EXPECT_FALSE(MainUi()._countryPlayButton->interactable);
    StepSeconds(2.6);
    EXPECT_FALSE(MainUi().IsUnlockActionPlaying());
    EXPECT_TRUE(MainUi()._countryPlayButton->interactable);
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_unlockcountry"), 1);
    StepSeconds(2.0);
    EXPECT_NEAR(AnchorX(), RestX(Country::USA), 0.01f);
}

// Clears that build a landmark but open no new country.
TEST_F(WorldOpening, MasterAndKoreaClearsBuildAndStay)
{
    // The progress is the state after the clear, one step past the cleared difficulty. The
    // landmark is the slot that the clear fills: Normal gives 0, Master gives 2.
    struct Case {
        Country country;
        State cleared;
        State progress;
        int landmark;
    };
    for (const Case& c : {Case{Country::Egypt, State::Master, State::AllClear, 2},
                          Case{Country::Korea, State::Normal, State::Expert, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.country));
        // Drops the progress that the previous pass set in memory, so that Egypt's AllClear does
        // not carry over into the Korea case.
        GameData::_playerStat.reset();
        GameData::LoadData();
        for (int32_t i = 0; i <= static_cast<int32_t>(c.country); ++i)
            SetProgress(static_cast<Country>(i), State::Expert);
        // Replaces the Expert that the loop above gave this country too; the countries before it
        // stay open.
        SetProgress(c.country, c.progress);
        Select(c.country, c.cleared);
        GameData::SetIsClearAction(1);
        ReturnToWorld();
        StepSeconds(2.3);
        EXPECT_EQ(EffectCount(CountryController::BUILD_SOUND), 1);
        EXPECT_TRUE(LandmarkShown(c.country, c.landmark));
        // Reaches 8.3 s, well past the 6 s at which the focus would have moved on to a newly
        // opened country.
        StepSeconds(6.0);
        EXPECT_EQ(GameData::_playerStat->_selectedCountry, c.country);
        EXPECT_FALSE(MainUi().IsUnlockActionPlaying());
        EXPECT_TRUE(CountrySelectShown());
        // This also clears the audio log, so the next pass counts its build sound from zero.
        Restart();
    }
}

TEST_F(WorldOpening, LandmarksStandByProgressWithoutAnimation)
{
    SetProgress(Country::Egypt, State::AllClear);
    SetProgress(Country::USA, State::Master);
    SetProgress(Country::China, State::Normal);
    ReturnToWorld();
    StepSeconds(0.1);
    // Progress names the difficulty still to be cleared, so only the slots below it are built:
    // three for AllClear, two for Master, none for Normal. UK is given no progress here and shows
    // medals alone.
    for (int j = 0; j < 3; ++j) {
        EXPECT_TRUE(LandmarkShown(Country::Egypt, j)) << j;
        EXPECT_FALSE(MedalShown(Country::Egypt, j)) << j;
        EXPECT_EQ(LandmarkShown(Country::USA, j), j < 2) << j;
        EXPECT_EQ(MedalShown(Country::USA, j), j == 2) << j;
        EXPECT_FALSE(LandmarkShown(Country::China, j)) << j;
        EXPECT_FALSE(LandmarkShown(Country::UK, j)) << j;
        EXPECT_TRUE(MedalShown(Country::UK, j)) << j;
    }
    StepSeconds(3.0);
    EXPECT_EQ(EffectCount(CountryController::BUILD_SOUND), 0);
}

TEST_F(WorldOpening, ContinueOfferFollowsTheOpeningOnlyWithASavedGame)
{
    ReturnToWorld();
    StepSeconds(2.0);
    EXPECT_FALSE(OpenPanelList::IsShown(PopupUIController::Instance));
    Restart();

    // One entry, even an empty one, makes the list count as a saved game.
    GameData::_prevData->_prevRideIndexList.Add(std::nullopt);
    ReturnToWorld();
    // The offer comes at about 1 s, after the row has started to slide: absent at 0.9 s, shown at
    // 1.1 s.
    StepSeconds(0.5 + 0.4);
    EXPECT_FALSE(OpenPanelList::IsShown(PopupUIController::Instance));
    StepSeconds(0.2);
    ASSERT_TRUE(OpenPanelList::IsShown(PopupUIController::Instance));
    Tap(PopupUIController::Instance->_cancelButton);
    // Declining throws the saved game away; a null record and an empty list both count as gone.
    EXPECT_TRUE(GameData::_prevData == nullptr || GameData::_prevData->_prevRideIndexList.Empty());
}

TEST_F(WorldOpening, SavedGameOfALockedCountryIsNotOfferedAndKept)
{
    GameData::_prevData->_prevRideIndexList.Add(std::nullopt);
    GameData::_prevData->_prevSelectedCountry = Country::Japan;
    ReturnToWorld();
    StepSeconds(2.0);
    EXPECT_FALSE(OpenPanelList::IsShown(PopupUIController::Instance));
    // Unlike a declined offer, a withheld one leaves the saved game in place.
    EXPECT_EQ(GameData::_prevData->_prevRideIndexList.Count(), 1);
    EXPECT_TRUE(engine::Log::Contains("saved game is for locked country 5"));
}

TEST_F(WorldOpening, TheWorldDriverAsksForSixtyFramesAsItWakes)
{
    // Starting from -1 lets the later 60 be traced to the driver alone. The rate is a static
    // setting, so it is put back at the end.
    engine::Application::SetTargetFrameRate(-1);
    StartPlayScene();
    Step(2);
    EXPECT_EQ(engine::Application::targetFrameRate(), -1);  // the play scene asks for nothing
    // Woken outside a scene build, the driver runs its Awake at once and nothing else.
    engine::GameObject::Create("WorldManager")->AddComponent<WorldManager>();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    engine::Application::SetTargetFrameRate(-1);
}
