// The credits as both scenes build them: opened from the settings over the scene's credits camera pose, their
// endless crawl, and the way back to the settings.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "play/in_game_camera_controller.h"
#include "play_ui/in_game_pause_ui_controller.h"
#include "play_ui/play_scene_ui_controller.h"
#include "settings/credit_ui_controller.h"
#include "settings/setting_ui_controller.h"
#include "ui/open_panel_list.h"
#include "world/world_scene_test_base.h"

namespace {
// Positions are measured from the middle of the screen, so its lower edge lies at -667, half of
// 1334.
constexpr float SCREEN_HALF_HEIGHT = 667.0f;  // of the 750 x 1334 reference

// The parameter is the name of the scene to enter, so each test runs once in the world and once in
// the play scene.
class Credits : public WorldSceneTest, public ::testing::WithParamInterface<std::string> {
protected:
    // Goes through the settings' own credit button. The waits let the scene settle and the
    // settings open before the tap, which would otherwise have nothing to hit.
    void OpenCredits()
    {
        EnterScene(GetParam());
        StepSeconds(3.0);
        SettingUIController::Instance->SetOnUI();
        StepSeconds(0.5);
        Tap(SettingUIController::Instance->_creditButton);
        StepSeconds(1.5);  // the camera's move
    }
    bool InWorld() const { return GetParam() == SceneNames::WORLD_SCENE; }
    static CreditUIController& Screen() { return *CreditUIController::Instance; }
    static glm::vec3 CameraPosition()
    {
        // The play scene's camera controller decides which camera is read. Its poses are compared
        // as local positions, the world's as world positions, matching the values the tests
        // expect.
        if (InGameCameraController* play = InGameCameraController::_instance)
            return play->GetMainCamer()->transform()->localPosition();
        return engine::GameObject::Find("Main Camera")->transform().position();
    }
    static void ExpectNear(glm::vec3 a, glm::vec3 b)
    {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }
    // The scene's own interface: the country bars, or the play HUD.
    static bool SceneUiShown()
    {
        // The two scenes hide their interface differently: the play HUD slides out to TOP_OUT,
        // while the world switches its swipe image off.
        if (PlaySceneUIController* hud = PlaySceneUIController::_instance)
            return hud->_topUIAnchor->anchoredPosition != PlaySceneUIController::TOP_OUT;
        return MainUi()._swipeImage->activeSelf();
    }
};

TEST_P(Credits, OpenOverTheCreditPoseAndTheBackKeyReturnsToTheSettings)
{
    OpenCredits();
    EXPECT_TRUE(OpenPanelList::IsShown(&Screen()));
    EXPECT_FALSE(OpenPanelList::IsShown(SettingUIController::Instance));
    EXPECT_FALSE(SceneUiShown());
    if (InWorld()) {
        ExpectNear(CameraPosition(), World()._mainCamCreditTransform->position());
    } else {
        ExpectNear(CameraPosition(), InGameCameraController::_instance->_creditCameraPos);
    }

    Key(engine::Key::Escape);
    StepSeconds(1.5);
    EXPECT_FALSE(OpenPanelList::IsShown(&Screen()));
    EXPECT_TRUE(OpenPanelList::IsShown(SettingUIController::Instance));
    EXPECT_TRUE(SceneUiShown());
    if (InWorld()) {
        ExpectNear(CameraPosition(), World()._mainCamIdleTransform->position());
    } else {
        ExpectNear(CameraPosition(), InGameCameraController::_instance->_inPlayCameraPos);
    }

    // One press closes one panel: the first went from the credits back to the settings, and this
    // second one closes the settings.
    Key(engine::Key::Escape);
    StepSeconds(0.5);
    EXPECT_FALSE(OpenPanelList::IsShown(SettingUIController::Instance));
}

// 50 units a second; a block past 1700 goes back to where the lowest block started, below the screen.
TEST_P(Credits, BlocksClimbAndLoop)
{
    OpenCredits();
    ASSERT_GE(Screen()._contentsTransform.size(), 2u);
    engine::RectTransform* first = Screen()._contentsTransform.front();
    const float y = first->anchoredPosition.y;
    StepSeconds(2.0);
    // Two seconds at 50 units each give 100; the tolerance of 1 leaves room for a frame more or
    // less.
    EXPECT_NEAR(first->anchoredPosition.y, y + 100.0f, 1.0f);

    // Half a unit short of the limit, so that a single frame's climb carries the block past it and
    // triggers the restart.
    first->anchoredPosition.y = CreditUIController::RESTART_Y - 0.5f;
    Step();
    EXPECT_EQ(first->anchoredPosition, Screen()._contentsPos);
    // Adding half the height gives the block's upper edge, which must lie under the screen's lower
    // edge at -667. Otherwise the block would pop into view when it restarts.
    EXPECT_LT(Screen()._contentsPos.y + 0.5f * first->sizeDelta.y, -SCREEN_HALF_HEIGHT);
    const engine::RectTransform* last = Screen()._contentsTransform.back();
    EXPECT_LT(Screen()._contentsPos.y + 0.5f * last->sizeDelta.y, -SCREEN_HALF_HEIGHT);  // never seen to jump

    // Two units short is more than one frame climbs, so this block has to move up without
    // restarting. Together with the case above it pins the restart to the limit itself.
    first->anchoredPosition.y = CreditUIController::RESTART_Y - 2.0f;  // a frame's climb later, still below
    Step();
    EXPECT_GT(first->anchoredPosition.y, CreditUIController::RESTART_Y - 2.0f);
    EXPECT_LE(first->anchoredPosition.y, CreditUIController::RESTART_Y);
}

INSTANTIATE_TEST_SUITE_P(BothScenes, Credits,
                         ::testing::Values(std::string(SceneNames::WORLD_SCENE),
                                           std::string(SceneNames::IN_GAME_SCENE)));
}  // namespace
