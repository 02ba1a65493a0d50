/*
 * Shows the opening logo, asks the two yes/no questions of the world scene and passes the
 * country-select switch on to WorldMainUIController. Both questions go through Ask, which looks up
 * the texts and hands the answers to the shared popup. The world manager reaches this object
 * through _instance, which is set from Awake until OnDestroy.
 */
#include "world/world_ui_controller.h"

#include "data/game_data.h"
#include "data/scene_names.h"
#include "engine/core/animation_player.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "locale/localization_manager.h"
#include "ui/loading_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/screen_protocol.h"
#include "world/world_main_ui_controller.h"

WorldUIController* WorldUIController::_instance = nullptr;

namespace {
// A yes/no question with the texts of these ids.
void Ask(const char* titleId, const char* textId, PopupUIController::Action onYes, PopupUIController::Action onNo)
{
    PopupUIController* popup = PopupUIController::Instance;
    if (!popup) {
        // Neither callback runs in this case, so a saved game is neither loaded nor dropped.
        engine::Log::Warning(std::string("WorldUIController: no popup in this scene to ask ") + textId);
        return;
    }
    const LocalizationManager* text = LocalizationManager::GetSharedInstance();
    popup->SetOnPopupUI(text->GetLocalizedString(titleId), text->GetLocalizedString(textId),
                        text->GetLocalizedString("Button_Yes"), text->GetLocalizedString("Button_No"), std::move(onYes),
                        std::move(onNo));
}
}  // namespace

void WorldUIController::Awake() { _instance = this; }

void WorldUIController::OnDestroy()
{
    if (_instance == this) _instance = nullptr;
}

void WorldUIController::Start()
{
    engine::Application::SetTargetFrameRate(60);
    ScreenProtocol::StartSceneBackKeys(this);
}

void WorldUIController::PlayLogoAction()
{
    if (!_logoUI) return;
    _logoUI->SetActive(true);
    if (auto* animation = _logoUI->GetComponent<engine::AnimationPlayer>()) {
        animation->SetEnabled(true);
        animation->Play(LOGO_CLIP);
    }
}

void WorldUIController::LogoUIOff()
{
    if (_logoUI) _logoUI->SetActive(false);
}

void WorldUIController::SetOnOffCountrySelectUI(bool isOn)
{
    WorldMainUIController* main = WorldMainUIController::_instance;
    // Without the country-select interface in the scene the switch does nothing and is not
    // remembered for later.
    if (!main) return;
    main->SetOnOffUI(isOn);
    main->SetOnOffCountryName(isOn);
}

void WorldUIController::SetOnContinuePopupUI(float delay) { StartRoutine(DelayContinuePopup(delay)); }

// The continue offer waits for the camera, so it does not open over the flight.
engine::Routine WorldUIController::DelayContinuePopup(float delay)
{
    co_await engine::WaitSeconds{delay};
    Ask(
        "Pop_Caution_Title", "Pop_Caution_Continue",
        [] {
            // The loading screen goes up before the scene change starts, so it covers the wait.
            if (LoadingUIController* loading = LoadingUIController::Instance) loading->SetOnUI();
            engine::Engine::Instance().LoadSceneAsync(SceneNames::IN_GAME_SCENE);
        },
        [] { GameData::ClearPrevData(); });
}

void WorldUIController::BackButtonEvent()
{
    // Saved as soon as the question opens, before any answer, so the progress is kept whichever
    // way the player decides. No has nothing to do here and passes null.
    GameData::SaveData(true);
    Ask(
        "Pop_Quit_Title", "Pop_Quit_Text", [] { engine::Application::Quit(); }, nullptr);
}
