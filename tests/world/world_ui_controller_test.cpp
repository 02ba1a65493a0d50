/*
 * Checks what stands between the player and the world: the quit question on the back key, and the
 * terms and sign-in screens of a first launch. The stored sign-in type decides the path. With None
 * the logo waits until sign-in completes, and in Korean the terms come before that; with the
 * fixture's Guest the opening starts at once.
 */
#include <gtest/gtest.h>

#include "data/game_data.h"
#include "engine/core/application.h"
#include "engine/services/system_language.h"
#include "engine/ui/label.h"
#include "settings/log_in_ui_controller.h"
#include "settings/term_ui_controller.h"
#include "ui/open_panel_list.h"
#include "ui/popup_ui_controller.h"
#include "world/world_scene_test_base.h"
#include "world/world_ui_controller.h"

namespace {
class WorldQuit : public WorldSceneTest {
protected:
    static PopupUIController& Popup() { return *PopupUIController::Instance; }
};
}  // namespace

TEST_F(WorldQuit, BackKeyAsksToQuitAndYesQuits)
{
    ReturnToWorld();
    // Lets the opening finish, so that the back key meets a world at rest.
    StepSeconds(3.0);
    Key(engine::Key::Escape);
    ASSERT_TRUE(OpenPanelList::IsShown(&Popup()));
    EXPECT_EQ(Popup()._titleText->text, "Quit Game");
    // The back key closes the question; the game goes on.
    Key(engine::Key::Escape);
    StepSeconds(0.5);
    EXPECT_FALSE(OpenPanelList::IsShown(&Popup()));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    Key(engine::Key::Escape);
    Tap(Popup()._cancelButton);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    // The declined question needs time to close; the next back key has to open it anew, not close
    // it.
    StepSeconds(0.5);
    Key(engine::Key::Escape);
    Tap(Popup()._okButton);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(WorldQuit, FirstLaunchAsksHowToSignInBeforeTheLogo)
{
    GameData::SetLogInType(Enums::LogInType::None);
    OpenWorld();
    Step();
    ASSERT_NE(LogInUIController::Instance, nullptr);
    EXPECT_TRUE(LogInUIController::Instance->gameObject()->activeSelf());
    EXPECT_FALSE(GameData::_isFirstLanchingAction);
    EXPECT_FALSE(WorldUIController::_instance->_logoUI->activeSelf());
    // Called directly in place of a real sign-in. No frame is stepped afterwards, so the callback
    // itself must set the flag and show the logo.
    LogInUIController::Instance->_onLogInComplete();
    EXPECT_TRUE(GameData::_isFirstLanchingAction);
    EXPECT_TRUE(WorldUIController::_instance->_logoUI->activeSelf());
}

TEST_F(WorldQuit, KoreanFirstLaunchShowsTheTermsFirstAndTheBackKeyKeepsThem)
{
    engine::SystemLanguage::SetOverride(engine::SystemLanguage::Korean);
    GameData::SetLogInType(Enums::LogInType::None);
    OpenWorld();
    Step();
    // The language matters only while the scene opens. It is reset before the first ASSERT, which
    // could leave the test early with the override still set.
    engine::SystemLanguage::SetOverride(std::nullopt);
    ASSERT_NE(TermUIController::Instance, nullptr);
    EXPECT_TRUE(TermUIController::Instance->gameObject()->activeSelf());
    EXPECT_FALSE(LogInUIController::Instance->gameObject()->activeSelf());
    Key(engine::Key::Escape);
    EXPECT_TRUE(TermUIController::Instance->gameObject()->activeSelf());
    EXPECT_FALSE(OpenPanelList::IsShown(&Popup()));  // no quit question over the terms
    TermUIController::Instance->CloseUI();           // as accepting both terms does
    // The sign-in screen is checked one frame after the terms close.
    Step();
    EXPECT_TRUE(LogInUIController::Instance->gameObject()->activeSelf());
}

TEST_F(WorldQuit, ASignedInPlayerSeesNoSignInScreen)
{
    OpenWorld();
    Step();
    EXPECT_FALSE(LogInUIController::Instance->gameObject()->activeSelf());
    EXPECT_TRUE(GameData::_isFirstLanchingAction);
}

TEST_F(WorldQuit, TheWorldInterfaceAsksForSixtyFramesOnItsFirstFrame)
{
    engine::Application::SetTargetFrameRate(-1);
    StartPlayScene();
    // Added by hand in the play scene, which asks for no frame rate, so the 60 can only come from
    // this component. WorldManager asks in its Awake; this one waits for its first frame.
    engine::GameObject::Create("WorldUI")->AddComponent<WorldUIController>();
    EXPECT_EQ(engine::Application::targetFrameRate(), -1);  // not as it wakes
    Step();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    engine::Application::SetTargetFrameRate(-1);
}
