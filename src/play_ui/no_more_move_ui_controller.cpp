#include "play_ui/no_more_move_ui_controller.h"

#include "ads/admob_manager.h"
#include "ads/shop_ui_controller.h"
#include "audio/audio_manager.h"
#include "board/play_board_controller.h"
#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/game_object.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "play/in_game_camera_controller.h"
#include "play_ui/play_scene_ui_controller.h"
#include "play_ui/result_ui_controller.h"
#include "ui/loading_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/screen_protocol.h"

NoMoreMoveUIController* NoMoreMoveUIController::Instance = nullptr;

namespace {
constexpr float CAMERA_MOVE_DURATION = 0.5f;

void PlayGameCamera()
{
    if (InGameCameraController* camera = InGameCameraController::_instance)
        camera->PlayGameCameraAction(CAMERA_MOVE_DURATION);
}

engine::RectTransform* RectOf(engine::Button* button)
{
    return button ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

// The world button's place is kept: the layout moves it when the video offers are hidden.
void NoMoreMoveUIController::Awake()
{
    PanelPanelController::Awake();
    Instance = this;
    if (engine::RectTransform* rect = RectOf(_goToWorldButton)) _goToWorldButtonPos = rect->anchoredPosition;
}

// Both shop buttons lead to the shop: the free-item one is only shown while the ad is ready.
void NoMoreMoveUIController::Start()
{
    ScreenProtocol::Bind(_shopButton, this, &NoMoreMoveUIController::OnClickShopButton);
    ScreenProtocol::Bind(_adRewardButton, this, &NoMoreMoveUIController::OnClickShopButton);
    ScreenProtocol::Bind(_adSortButton, this, &NoMoreMoveUIController::OnClickAdSortButton);
    ScreenProtocol::Bind(_goToWorldButton, this, &NoMoreMoveUIController::OnClickGoToWorldButton);
    ScreenProtocol::Bind(_returnToGameButton, this, &NoMoreMoveUIController::OnClickReturnToGameButton);
    ClosePanel();
}

void NoMoreMoveUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelPanelController::OnDestroy();
}

// The camera pulls back to show the full board while the offer is made; the HUD slides out of the way.
void NoMoreMoveUIController::SetOnUI(bool isAlreadyShowAds)
{
    SetOnPanel(false);
    AudioManager::PlayEffect("Sounds/SFX/block_warning");
    if (InGameCameraController* camera = InGameCameraController::_instance) {
        camera->PlayNoMoreMoveCameraAction(CAMERA_MOVE_DURATION);
    }
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance) hud->SetOnOffMainUI(false);

    _isAlreadyShowAds = isAlreadyShowAds;
    LayOutButtons();
    // The free item is offered here only while the shop has no countdown running.
    const ShopUIController* shop = ShopUIController::Instance;
    if (_adRewardButton) _adRewardButton->gameObject()->SetActive(shop && !shop->GetIsAdTimerUpdate());

    engine::Analytics::LogEvent("play_scene", {{"cant_move", "true"}});
    ScreenProtocol::PushBackKey(this);
}

// A game restarted in place after a rearrange gets its offer back, so a false flag restores the layout of both
// buttons; a true one hides the rearrange button and centres the give-up button.
void NoMoreMoveUIController::LayOutButtons()
{
    if (_adSortButton) _adSortButton->gameObject()->SetActive(!_isAlreadyShowAds);
    if (engine::RectTransform* rect = RectOf(_goToWorldButton)) {
        rect->anchoredPosition = _isAlreadyShowAds ? glm::vec2(0.0f, _goToWorldButtonPos.y) : _goToWorldButtonPos;
    }
}

// Back to the board: the HUD and the play camera return with the screen's close.
void NoMoreMoveUIController::CloseUI()
{
    ClosePanel();
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance) hud->SetOnOffMainUI(true);
    PlayGameCamera();
    ScreenProtocol::RemoveBackKey(this);
}

void NoMoreMoveUIController::BackButtonEvent() { CloseUI(); }

// --- buttons

void NoMoreMoveUIController::OnClickShopButton()
{
    ScreenProtocol::PlayButtonSound();
    CloseUI();  // the camera and the HUD come back with it
    if (ShopUIController* shop = ShopUIController::Instance) shop->SetOnUI();
}

void NoMoreMoveUIController::OnClickReturnToGameButton()
{
    ScreenProtocol::PlayButtonSound();
    CloseUI();
}

// The sort is paid for with a video; the loading overlay covers the wait for it.
void NoMoreMoveUIController::OnClickAdSortButton()
{
    ScreenProtocol::PlayButtonSound();
    engine::Analytics::LogEvent("ad_sort", {{"is_show", "true"}});
    if (LoadingUIController* loading = LoadingUIController::Instance) loading->SetOnUI();
    RequestSortVideo();
}

// The answers may come after this screen is gone (the player left the scene while the video played): they go to
// the screen of the moment, if any.
void NoMoreMoveUIController::RequestSortVideo()
{
    AdmobManager::GetSharedInstance()->ShowVideoAds(
        [] {
            if (NoMoreMoveUIController* screen = Instance) screen->OnSortVideoFinished();
        },
        [] {
            if (NoMoreMoveUIController* screen = Instance) screen->OnSortVideoClosed();
        },
        [] {
            if (NoMoreMoveUIController* screen = Instance) screen->OnSortVideoFailed();
        });
}

// The sort is granted only after the video, and marked as used so the offer is not made twice in one game.
void NoMoreMoveUIController::OnSortVideoFinished()
{
    LoadingUIController::Close();
    GameData::_playerStat->_isShowSortAd = true;
    GameData::SaveData(false);
    if (PlayBoardController* board = PlayBoardController::_instance) board->SortBuilding();
    CloseUI();  // the camera and the HUD come back with it
    engine::Analytics::LogEvent("ad_show", {{"ad_type", "block_sort"}});
}

void NoMoreMoveUIController::OnSortVideoClosed() { LoadingUIController::Close(); }

void NoMoreMoveUIController::OnSortVideoFailed() { PopupUIController::ShowVideoFailed(); }

// Leaving a stuck board ends the game: the saved board is dropped and the result screen opens.
void NoMoreMoveUIController::OnClickGoToWorldButton()
{
    PlayGameCamera();
    GameData::ClearPrevData();
    engine::Analytics::LogEvent("play_scene", {{"cant_move", "go_to_world"}});

    // After continuing a Master clear the landmark may still stand on the board: that is a clear, not a loss.
    const PlayerStatistics& stat = *GameData::_playerStat;
    const int32_t landmark = World_Constans::GetCountryLandmarkTier(stat._selectedCountry, stat._selectedDifficulty);
    const PlayBoardController* board = PlayBoardController::_instance;
    if (ResultUIController* result = ResultUIController::Instance) {
        if (board && board->GetCurrentMaxTier() == landmark) {
            GameData::ClearPrevData();
            result->SetOnClearUI(false);
        } else {
            result->SetOnUI();
        }
    }
    ClosePanel();  // the HUD stays out: the result screen takes over
    ScreenProtocol::RemoveBackKey(this);
}
