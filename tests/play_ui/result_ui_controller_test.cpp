/*
 * Drives the result screen through simulated touches, key presses and stepped time, then reads
 * back the camera, buttons, music, log and scene. A test opens a board first, because the screen,
 * the camera and the background are reached through static instances belonging to the running play
 * scene. It then shows the screen with SetOnUI or SetOnClearUI and steps the clock before
 * checking, since fades, the drag delay and scene loading take time. Expected values depend on
 * that order: a check made earlier or later meets a different stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "audio/audio_manager.h"
#include "data/game_data.h"
#include "data/scene_names.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/services/analytics.h"
#include "engine/services/game_service.h"
#include "engine/services/system_language.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "play/background_manager.h"
#include "play/in_game_camera_controller.h"
#include "play/play_scene_manager.h"
#include "play_ui/play_ui_scene.h"
#include "play_ui/result_ui_controller.h"
#include "scenes/in_game_scene.h"
#include "ui/android_back_button_manager.h"
#include "ui/loading_ui_controller.h"
#include "ui/open_panel_list.h"

using Difficulty = Enums::DifficultyState;
using Country = WorldManager::Country;

namespace {
// The highest tier is 3, which the world scene test expects to find logged as max_tier, so the two
// must change together.
const Tiers BOARD = FromRows({{{1, 2, 0, 0}, {0, 3, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});

class Result : public PlayUiTest {
protected:
    void Start(Difficulty difficulty, const Tiers& board = BOARD) { OpenOn(Country::Egypt, difficulty, board); }
    // A horizontal drag across the board, between the two cards.
    void Drag(float dx)
    {
        // Starting half the distance back centres the stroke on x = 270: a dx of 200 runs from 170
        // to 370, and a negative dx starts on the right.
        const glm::vec2 from(270.0f - 0.5f * dx, 480.0f);
        Press(from);
        // Eight equal moves, 25 pixels each for a dx of 200. The finger stays down afterwards, so
        // a test can look at the screen mid-drag; EndDrag must follow.
        for (int i = 1; i <= 8; ++i) MoveTo(from + glm::vec2(dx * static_cast<float>(i) / 8.0f, 0.0f));
    }
    void EndDrag() { Release({270.0f, 480.0f}); }
    // The camera pivot's turn about the vertical axis, in degrees.
    static float CameraYaw()
    {
        // Turns the forward axis by the pivot's rotation and takes the angle of its x and z parts:
        // (0, 0, 1) reads 0 degrees, and about (-0.71, 0, 0.71) reads -45, the resting view.
        const glm::vec3 f = InGameCameraController::_instance->_mainCamAnchor->rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        return glm::degrees(std::atan2(f.x, f.z));
    }
    static ResultUIController& Screen() { return *ResultUIController::Instance; }
    static bool Shown(const engine::Button* b) { return b->gameObject()->activeSelf(); }
    static float BgmVolume()
    {
        // The sources are indexed by country, so this reads Egypt's music and suits tests opened
        // through Start.
        return AudioManager::_bgmAudioSourceList.at(static_cast<size_t>(Country::Egypt))->volume();
    }
};
}  // namespace

TEST_F(Result, DraggingTurnsTheCameraAtMostThirtyDegreesAndNotInTheFirstMoments)
{
    Start(Difficulty::Normal);
    const float rest = CameraYaw();
    EXPECT_NEAR(rest, -45.0f, 1e-3f);
    Screen().SetOnUI();
    StepSeconds(1.0);
    Drag(200.0f);
    EndDrag();
    EXPECT_NEAR(CameraYaw(), rest, 1e-3f);  // not yet: 1.6 s have not passed
    EXPECT_EQ(Screen()._contents->anchoredPosition.x, 0.0f);

    // With the second already stepped this makes at least 1.7 s, just past the 1.6 s during which
    // drags are ignored.
    StepSeconds(0.7);
    // About 0.72, turning the content's scroll units into the distance the finger must travel, so
    // that the next drag is worth ten degrees.
    const float scale = 960.0f / 1334.0f;
    Drag(10.0f * ResultUIController::SCROLL_PER_DEGREE * scale);
    EXPECT_NEAR(CameraYaw(), rest + 10.0f, 0.05f);
    EXPECT_TRUE(Screen()._isDrag);
    EXPECT_EQ(Screen()._shareButtonCanvasGroup->alpha, 0.0f);  // steps aside while the finger is down
    EndDrag();
    // Brackets the button's fade: partly back after 0.25 s, fully back by 0.55 s.
    StepSeconds(0.25);
    EXPECT_GT(Screen()._shareButtonCanvasGroup->alpha, 0.3f);
    EXPECT_LT(Screen()._shareButtonCanvasGroup->alpha, 0.7f);
    StepSeconds(0.3);
    EXPECT_EQ(Screen()._shareButtonCanvasGroup->alpha, 1.0f);

    // The second stroke is twice as long because it starts with the camera at +30 and has to cross
    // the whole range to reach -30.
    for (float dx : {900.0f, -1800.0f}) {
        Drag(dx);
        EndDrag();
        EXPECT_NEAR(CameraYaw(), rest + (dx > 0 ? 30.0f : -30.0f), 1e-3f) << dx;
    }
    // Content pushed past the end in any way still turns the camera no further.
    Screen()._contents->anchoredPosition.x = 5000.0f;
    // Called directly with content far out of range, so the limit has to hold in the handler
    // itself and not just in the dragging.
    Screen().OnScrollValueChanged();
    EXPECT_NEAR(CameraYaw(), rest + 30.0f, 1e-3f);
}

struct ClearCase {
    Difficulty difficulty;
    bool isWithContinue;
    const char* subtitle;
    // True expects the restart button and no continue button; false expects the reverse.
    bool restart;
    bool fireworks;
};

class ClearForm : public Result, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearForm, ShowsTheLandmarkAndTheWayOn)
{
    const ClearCase& c = GetParam();
    Start(c.difficulty);
    Screen().SetOnClearUI(c.isWithContinue);
    StepSeconds(0.5);
    EXPECT_TRUE(OpenPanelList::IsShown(&Screen()));
    EXPECT_EQ(Screen()._titleText->text, "Egypt Tour Results");
    EXPECT_EQ(Screen()._subtitleText->text, c.subtitle);
    EXPECT_EQ(Shown(Screen()._restartButton), c.restart);
    EXPECT_EQ(Shown(Screen()._continueButton), !c.restart);
    EXPECT_EQ(BackgroundManager::_instance->_fireworkObj->activeSelf(), c.fireworks);
}

// Continue is offered only for a Master clear that allows it: the Normal case passes true and
// still gets restart. Fireworks belong to the Master clear without continue.
INSTANTIATE_TEST_SUITE_P(
    Result, ClearForm,
    ::testing::Values(ClearCase{Difficulty::Normal, true, "Landmark complete: Luxor Temple!", true, false},
                      ClearCase{Difficulty::Expert, false, "Landmark complete: Great Sphinx!", true, false},
                      ClearCase{Difficulty::Master, true, "Landmark complete: Great Pyramid of Giza!", false, false},
                      ClearCase{Difficulty::Master, false, "Egypt fully mastered!", true, true}));

// Mastering Korea, the last country, completes the world tour, but only for a player signed in to the game
// service and only when the game can go on.
TEST_F(Result, AMasterClearOfKoreaReportsTheWorldTourForASignedInPlayer)
{
    struct Case {
        Country country;
        bool signedIn;
        bool isWithContinue;
        bool reported;
    };
    // The first case meets every condition; the others each break one, so a failure points at the
    // condition that was ignored.
    const Case cases[] = {{Country::Korea, true, true, true},
                          {Country::Korea, false, true, false},
                          {Country::Japan, true, true, false},
                          {Country::Korea, true, false, false}};
    engine::GameService::Configure();
    for (const Case& c : cases) {
        // Without this the first case's report would still be in the log and the later cases would
        // seem to report too.
        engine::Log::Clear();
        engine::GameService::SignOut();
        if (c.signedIn) engine::GameService::Authenticate(nullptr);
        SetCountry(c.country, Difficulty::Master);
        StartPlayScene();
        ASSERT_EQ(engine::GameService::IsAuthenticated(), c.signedIn);
        Screen().SetOnClearUI(c.isWithContinue);
        EXPECT_EQ(engine::Log::Contains("achievement world tourist reported"), c.reported)
            << static_cast<int>(c.country) << c.signedIn << c.isWithContinue;
        if (c.reported) {
            EXPECT_EQ(engine::GameService::Progress("achievement_world_tourist"), 100.0);
        }
    }
    // The service's state is static, so a player left signed in would carry over into later tests.
    engine::GameService::SignOut();
}

TEST_F(Result, TheMusicDipsWhileTheScreenComesUp)
{
    Start(Difficulty::Normal);
    EXPECT_FLOAT_EQ(BgmVolume(), 1.0f);
    Screen().SetOnUI();
    // The volume is down to 0.1 by 0.35 s, still there at 8.85 s, and back to full by 10.15 s.
    StepSeconds(0.35);
    EXPECT_NEAR(BgmVolume(), 0.1f, 1e-3f);
    StepSeconds(8.5);
    EXPECT_NEAR(BgmVolume(), 0.1f, 1e-3f);
    StepSeconds(1.3);
    EXPECT_NEAR(BgmVolume(), 1.0f, 1e-3f);
}

TEST_F(Result, ContinuingAMasterClearGoesBackToTheSameBoard)
{
    const Tiers board = FromRows({{{13, 2, 0, 0}, {0, 3, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    Start(Difficulty::Master, board);
    // Set up, like the fireworks below, so that the checks after the tap prove continuing undid
    // them.
    PlaySceneManager::_instance->_isInputEnable = false;  // as the clear leaves it
    BackgroundManager::_instance->SetOnFirework();
    Screen().SetOnClearUI(true);
    StepSeconds(2.0);
    Drag(300.0f);
    EndDrag();
    // If the drag had not turned the camera, the later check for -45 would pass without continuing
    // having reset anything.
    ASSERT_GT(CameraYaw(), -45.0f);

    Tap(Screen()._continueButton);
    StepSeconds(0.5);
    EXPECT_FALSE(OpenPanelList::IsShown(&Screen()));
    EXPECT_TRUE(PlaySceneManager::_instance->_isInputEnable);
    EXPECT_NEAR(CameraYaw(), -45.0f, 1e-3f);
    EXPECT_EQ(Screen()._contents->anchoredPosition, glm::vec2(0.0f));
    for (engine::Transform* child : BackgroundManager::_instance->_fireworkObj->transform().children()) {
        EXPECT_FALSE(child->gameObject()->GetComponent<engine::ParticleSystem>()->isPlaying());
    }
    EXPECT_EQ(BoardTiers(), board);
    // The drag area rests until the next result.
    Screen()._contents->anchoredPosition.x = 0.0f;
    Drag(300.0f);
    EndDrag();
    EXPECT_NEAR(CameraYaw(), -45.0f, 1e-3f);
}

// This build has no world scene: the engine says so, and the screen stays usable rather than waiting behind
// the loading overlay for ever.
TEST_F(Result, GoingToAMissingWorldSceneLeavesTheScreenUsable)
{
    Start(Difficulty::Normal);
    Screen().SetOnUI();
    StepSeconds(0.5);
    Tap(Screen()._goToWorldButton);
    StepSeconds(0.5);
    EXPECT_TRUE(engine::Log::Contains("Scene not registered: WorldScene"));
    EXPECT_FALSE(OpenPanelList::IsShown(LoadingUIController::Instance));
    EXPECT_TRUE(OpenPanelList::IsShown(&Screen()));
    EXPECT_EQ(GameData::_prevData->_prevRideIndexList.Count(), 0);
    EXPECT_TRUE(Logged("max_tier", "tier", "3"));
    EXPECT_TRUE(Logged("result", "result_flow", "go_to_world"));
}

TEST_F(Result, TheBackKeyKeepsTheScreenAndRestartLoadsAFreshPlayScene)
{
    Start(Difficulty::Normal);
    Screen().SetOnUI();
    StepSeconds(0.5);
    // The second press shows that the first did not use up the screen's own entry in the back
    // button list.
    for (int press = 0; press < 2; ++press) {
        Key(engine::Key::Escape);
        StepSeconds(0.5);
        EXPECT_TRUE(OpenPanelList::IsShown(&Screen()));
        EXPECT_EQ(AndroidBackButtonManager::GetSharedInstance()->_backButtonEventList.size(),
                  2u);  // the HUD's and its own
    }
    EXPECT_EQ(engine::Engine::Instance().ActiveSceneName(), SceneNames::IN_GAME_SCENE);

    // The new name tells the old screen from the one the reloaded scene creates, so the search
    // below can prove the old one is gone.
    Screen().gameObject()->SetName("OldResultUI");
    Tap(Screen()._restartButton);
    EXPECT_TRUE(Logged("result", "result_flow", "restart"));
    EXPECT_TRUE(engine::Engine::Instance().IsLoadingScene());
    // The tap only starts the load; the scenes change over during this step, after which Instance
    // must be read afresh.
    Step();
    EXPECT_EQ(engine::GameObject::Find("OldResultUI"), nullptr);  // a new scene, with its own screens
    ASSERT_NE(ResultUIController::Instance, nullptr);
    EXPECT_FALSE(OpenPanelList::IsShown(ResultUIController::Instance));
}
