#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/admob_manager.h"
#include "data/game_data.h"
#include "data/scene_names.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/draw_list.h"
#include "engine/services/house_ad_sdk.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "play_ui/in_game_pause_ui_controller.h"
#include "play_ui/minimap_ui_controller.h"
#include "play_ui/pause_ui_controller.h"
#include "play_ui/play_ui_scene.h"
#include "settings/setting_ui_controller.h"
#include "ui/android_back_button_manager.h"
#include "ui/open_panel_list.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_theme.h"

namespace {
class PauseMenu : public PlayUiTest {
protected:
    void OpenMenu()
    {
        Open();
        SetBoard(FromRows({{{3, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 4}}}));
        Key(engine::Key::Right);
        StepSeconds(0.3);
        ASSERT_EQ(Board().GetPrevStateCount(), 2);
        MinimapUIController::Instance->RefreshMinimap();  // as every move ends
        ASSERT_EQ(MinimapUIController::Instance->_currentTier, 4);
        Tap(Hud()._settingButton);
        StepSeconds(0.3);
        ASSERT_TRUE(Menu().isOpen());
    }
    // Yes or no on the confirmation the menu asked for.
    void Answer(bool yes)
    {
        PopupUIController& popup = *PopupUIController::Instance;
        ASSERT_TRUE(OpenPanelList::IsShown(&popup));
        Tap(yes ? popup._okButton : popup._cancelButton);
    }
    static InGamePauseUIController& Menu() { return *InGamePauseUIController::Instance; }
    static bool Shown(const engine::Component* panel) { return OpenPanelList::IsShown(panel); }
    static size_t BackEntries() { return AndroidBackButtonManager::GetSharedInstance()->_backButtonEventList.size(); }
};
}  // namespace

TEST_F(PauseMenu, OpensFromTheSettingsButtonAndClosesWithBackOrResume)
{
    OpenMenu();
    EXPECT_EQ(BackEntries(), 2u);
    Key(engine::Key::Escape);
    EXPECT_FALSE(Shown(&Menu()));
    EXPECT_EQ(BackEntries(), 1u);
    StepSeconds(0.3);
    EXPECT_FALSE(Menu().uiAnchor->gameObject()->activeSelf());

    Tap(Hud()._settingButton);
    StepSeconds(0.3);
    Tap(Menu()._closeButton);
    EXPECT_FALSE(Shown(&Menu()));
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_button"), 1);
}

TEST_F(PauseMenu, RestartAsksThenStartsANewGameInPlace)
{
    engine::AdSdk::SetInstance(std::make_unique<engine::HouseAdSdk>(engine::HouseAdSdk::Mode::Instant));
    AdmobManager* ads = AdmobManager::GetSharedInstance();
    OpenMenu();
    const engine::AdSdk::AdId interstitial = ads->interstitial;
    ASSERT_TRUE(engine::AdSdk::Instance().IsLoaded(interstitial));
    const PlaySceneManager* driver = &Driver();
    Tap(Menu()._restartButton);
    StepSeconds(0.3);
    EXPECT_EQ(PopupUIController::Instance->_titleText->text, "Caution");
    EXPECT_EQ(PopupUIController::Instance->_scriptText->text,
              "Restart the game? Your progress on this board will be lost.");

    Answer(false);
    StepSeconds(0.3);
    EXPECT_EQ(Board().GetPrevStateCount(), 2);
    EXPECT_TRUE(Shown(&Menu()));

    Tap(Menu()._restartButton);
    StepSeconds(0.3);
    Answer(true);
    EXPECT_FALSE(Shown(&Menu()));
    // The same scene, a fresh board of two tier-1 blocks, its first snapshot only.
    EXPECT_EQ(&Driver(), driver);
    EXPECT_EQ(Board().GetPrevStateCount(), 1);
    EXPECT_EQ(Board().GetLendBlockList().size(), 2u);
    EXPECT_EQ(Board().GetCurrentMaxTier(), 1);
    EXPECT_TRUE(Driver()._isInputEnable);
    EXPECT_FALSE(Hud()._itemButtons[0]->interactable);          // nothing to undo yet
    EXPECT_EQ(MinimapUIController::Instance->_currentTier, 1);  // the strip starts over with the board
    EXPECT_EQ(BackEntries(), 1u);
    // Then an interstitial: shown, closed, and the next one asked for.
    StepSeconds(0.2);
    std::vector<engine::AdSdk::Event::Kind> events;
    for (const auto& raised : engine::HouseAdSdk::Active()->record().events) {
        if (raised.event.ad == interstitial) events.push_back(raised.event.kind);
    }
    EXPECT_EQ(events, (std::vector<engine::AdSdk::Event::Kind>{engine::AdSdk::Event::Kind::Loaded,
                                                               engine::AdSdk::Event::Kind::Opening,
                                                               engine::AdSdk::Event::Kind::Closed}));
    EXPECT_NE(ads->interstitial, interstitial);
}

TEST_F(PauseMenu, LeavingDropsTheSavedBoardAndLoadsTheWorld)
{
    OpenMenu();
    ASSERT_FALSE(GameData::_prevData->_prevRideIndexList.Empty());
    Tap(Menu()._goToMainButton);
    StepSeconds(0.3);
    EXPECT_EQ(PopupUIController::Instance->_titleText->text, "Back to World Map");
    engine::Log::Clear();
    Answer(true);
    EXPECT_TRUE(GameData::_prevData->_prevRideIndexList.Empty());
    GameData::LoadPrevData();  // what a later start would continue from
    EXPECT_TRUE(GameData::_prevData->_prevRideIndexList.Empty());
    // Loading, or turned down where the world scene is not registered.
    EXPECT_TRUE(engine::Engine::Instance().IsLoadingScene() ||
                engine::Log::Contains(std::string("Scene not registered: ") + SceneNames::WORLD_SCENE));
}

TEST_F(PauseMenu, SettingsButtonSwapsTheMenuForTheSettings)
{
    OpenMenu();
    Tap(Menu()._settingButton);
    EXPECT_FALSE(Shown(&Menu()));
    ASSERT_NE(SettingUIController::Instance, nullptr);
    EXPECT_TRUE(Shown(SettingUIController::Instance));
    EXPECT_EQ(BackEntries(), 2u);  // the scene's own, then the settings' in place of the menu's
}

// --- the one-button overlay

TEST_F(PauseMenu, OverlayComesUpWhenTheGameGoesToTheBackground)
{
    Open();
    PauseUIController& overlay = *PauseUIController::_instance;
    EXPECT_FALSE(overlay.gameObject()->activeSelf());  // hidden from the first frame on
    engine::Engine::Instance().SetApplicationPause(true);
    engine::Engine::Instance().SetApplicationPause(false);
    Step();
    EXPECT_TRUE(overlay.gameObject()->activeSelf());
    engine::Engine::Instance().SetApplicationPause(true);  // once is enough
    EXPECT_EQ(BackEntries(), 2u);

    // While it shows, a swipe does not reach the board.
    const Tiers before = BoardTiers();
    Swipe({270.0f, 480.0f}, {190.0f, 400.0f});
    StepSeconds(0.3);
    EXPECT_EQ(BoardTiers(), before);

    Tap(overlay._playButton);
    StepSeconds(0.3);
    EXPECT_FALSE(overlay.gameObject()->activeSelf());
    EXPECT_EQ(BackEntries(), 1u);

    overlay.SetOnUI();
    Key(engine::Key::Escape);
    StepSeconds(0.3);
    EXPECT_FALSE(overlay.gameObject()->activeSelf());
}

namespace {
// The backdrop of the topmost screen as drawn: the last quad over the whole window.
float TopBackdropAlpha()
{
    float alpha = -1.0f;
    const glm::vec2 window(engine::Screen::size());
    for (const auto& d : engine::Engine::Instance().drawList().ui()) {
        const bool whole = d.rect.x <= 0.5f && d.rect.y <= 0.5f && d.rect.x + d.rect.width >= window.x - 0.5f &&
                           d.rect.y + d.rect.height >= window.y - 0.5f;
        if (d.kind == engine::DrawList::UiDraw::Kind::Quad && whole && d.sprite.empty()) alpha = d.color.a;
    }
    return alpha;
}
}  // namespace

// Over the board a popup dims the game; over the pause menu its backdrop hides the menu, edges and all, so the
// menu's box does not frame the question.
TEST_F(PauseMenu, APopupOverTheMenuHidesItBehindADeeperBackdrop)
{
    OpenMenu();
    Tap(Menu()._restartButton);
    StepSeconds(0.5);
    PopupUIController& popup = *PopupUIController::Instance;
    ASSERT_TRUE(OpenPanelList::IsShown(&popup));
    EXPECT_GE(TopBackdropAlpha(), 0.95f);
    Answer(false);
    Menu().CloseUI();
    StepSeconds(0.5);
    popup.SetOnPopupUI("Title", "Text", "OK", nullptr);  // over the board alone: the game shows through
    StepSeconds(0.5);
    EXPECT_NEAR(TopBackdropAlpha(), UiTheme::DIMMER.a, 0.01f);
}
