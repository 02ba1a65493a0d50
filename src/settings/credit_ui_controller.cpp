/*
 * Runs the credits screen: scrolls its text blocks while open and swaps the surrounding interface
 * and camera on the way in and out. SetOnUI and CloseUI mirror each other, and both work in the
 * world scene and in play by acting on whichever scene controllers exist. The settings screen
 * closes when the credits open and returns when they close.
 */
#include "settings/credit_ui_controller.h"

#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "play/in_game_camera_controller.h"
#include "play_ui/play_scene_ui_controller.h"
#include "settings/setting_ui_controller.h"
#include "ui/screen_protocol.h"
#include "world/world_main_ui_controller.h"
#include "world/world_manager.h"

CreditUIController* CreditUIController::Instance = nullptr;

namespace {
constexpr float CAMERA_DURATION = 1.0f;
}  // namespace

void CreditUIController::Awake()
{
    PanelPanelController::Awake();
    Instance = this;
    // With no blocks, or a null last one, _contentsPos stays at zero.
    if (!_contentsTransform.empty() && _contentsTransform.back()) {
        _contentsPos = _contentsTransform.back()->anchoredPosition;
    }
}

void CreditUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelPanelController::OnDestroy();
}

void CreditUIController::Start()
{
    ScreenProtocol::BindClose(_closeButton, this);
    ClosePanel();
}

// Real time, as every panel runs: the crawl keeps going whatever the game's time scale.
void CreditUIController::Update()
{
    // Closing pauses the crawl and leaves the blocks where they are, so reopening continues from
    // there.
    if (!isOpen()) return;
    const float rise = engine::Time::unscaledDeltaTime() * SCROLL_SPEED;
    for (engine::RectTransform* block : _contentsTransform) {
        if (!block) continue;
        block->anchoredPosition.y += rise;
        // A block restarts at the lowest block's original place, not its own. At 50 units a
        // second, one at y = 0 gets there after 34 seconds.
        if (block->anchoredPosition.y > RESTART_Y) block->anchoredPosition = _contentsPos;
    }
}

// The scene's own interface steps aside for the camera's slow credits move; the settings close under them.
void CreditUIController::SetOnUI()
{
    SetOnPanel(true);
    // A missing controller means that scene is not loaded, and its part is skipped.
    if (WorldManager* world = WorldManager::_instance) {
        if (WorldMainUIController* main = WorldMainUIController::_instance) {
            main->SetOnOffUI(false);
            main->SetOnOffCountryName(false);
        }
        world->WorldCreditCameraAction();
    }
    if (InGameCameraController* camera = InGameCameraController::_instance) {
        if (PlaySceneUIController* hud = PlaySceneUIController::_instance) hud->SetOnOffMainUI(false);
        camera->PlayCreditCameraAction(CAMERA_DURATION);
    }
    if (SettingUIController* settings = SettingUIController::Instance) settings->CloseUI();
    ScreenProtocol::PushBackKey(this);
}

void CreditUIController::CloseUI()
{
    ClosePanel();
    if (WorldManager* world = WorldManager::_instance) {
        world->WorldStartCameraAction(CAMERA_DURATION, engine::Ease::InOutQuad);
        if (WorldMainUIController* main = WorldMainUIController::_instance) {
            main->SetOnOffUI(true);
            main->SetOnOffCountryName(true);
        }
    }
    if (InGameCameraController* camera = InGameCameraController::_instance) {
        if (PlaySceneUIController* hud = PlaySceneUIController::_instance) hud->SetOnOffMainUI(true);
        camera->PlayGameCameraAction(CAMERA_DURATION);
    }
    if (SettingUIController* settings = SettingUIController::Instance) settings->SetOnUI();
    ScreenProtocol::RemoveBackKey(this);
}

// The back key takes the same path as the close button, so interface and camera are restored
// either way.
void CreditUIController::BackButtonEvent() { CloseUI(); }
