#include "settings/log_in_ui_controller.h"

#include <utility>
#include <vector>

#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/services/game_service.h"
#include "engine/ui/button.h"
#include "locale/localization_manager.h"
#include "ui/loading_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/screen_protocol.h"

LogInUIController* LogInUIController::Instance = nullptr;

namespace {
bool IsIos() { return engine::Application::platform() == engine::Application::RuntimePlatform::IPhonePlayer; }

std::string Text(std::string_view id) { return LocalizationManager::GetSharedInstance()->GetLocalizedString(id); }
}  // namespace

// Apple's sign-in on iOS, the other service button elsewhere (on the desktop it names the local account).
void LogInUIController::Awake()
{
    Instance = this;
    if (_appleLogInButton) _appleLogInButton->gameObject()->SetActive(IsIos());
    if (_googleLogInButton) _googleLogInButton->gameObject()->SetActive(!IsIos());
}

void LogInUIController::Start()
{
    ScreenProtocol::Bind(_googleLogInButton, this, &LogInUIController::SocialLoginButtonCallback);
    ScreenProtocol::Bind(_appleLogInButton, this, &LogInUIController::SocialLoginButtonCallback);
    ScreenProtocol::Bind(_guestLogInButton, this, &LogInUIController::OnClickGuestButton);
    CloseImmediate();
}

void LogInUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelController::OnDestroy();
}

void LogInUIController::SetOnUI(Action onLogIn)
{
    _onLogInComplete = std::move(onLogIn);
    SetOnPanel(true);
}

void LogInUIController::CloseUI() { ClosePanel(); }

// Playing as a guest is confirmed first: it means no cloud backup.
void LogInUIController::OnClickGuestButton()
{
    ScreenProtocol::PlayButtonSound();
    if (!PopupUIController::Instance) {
        engine::Log::Warning("LogInUIController: no popup to confirm guest play; playing as a guest");
        PlayAsGuest();
        return;
    }
    PopupUIController::Instance->SetOnGoogleLoginPopupUI(
        Text("Login_Title"), Text("Login_Text"), Text("Login_Guest"), Text(SignInTextId()), [this] { PlayAsGuest(); },
        [this] { SocialLoginButtonCallback(); });
}

// The sign-in answer may come after the scene changed; a failure leaves the choice open.
void LogInUIController::SocialLoginButtonCallback()
{
    ScreenProtocol::PlayButtonSound();
    // A backup found is taken without a question: this is the first sign-in on this device.
    auto takeBackup = [this] {
        GameData::LoadGameDataFromServer(
            World_Constans::_gameDataServerUrl, World_Constans::_gameDataServerAppKey,
            [this](std::vector<uint8_t> bytes) {
                if (Instance != this) return;
                GameData::OverwriteData(bytes);
                LoadingUIController::Close();
                FinishLogIn();
            },
            [this] {
                if (Instance != this) return;
                LoadingUIController::Close();
                FinishLogIn();
            });
    };
    SignIn([this] { return Instance == this; }, takeBackup);
}

void LogInUIController::SignIn(std::function<bool()> stillThere, Action onSignedIn)
{
    LoadingUIController::Open();
    engine::GameService::Authenticate([stillThere = std::move(stillThere),
                                       onSignedIn = std::move(onSignedIn)](bool success) {
        if (!stillThere()) return;
        if (!success) {
            LoadingUIController::Close();
            if (PopupUIController* popup = PopupUIController::Instance) {
                popup->SetOnPopupUI(Text("Pop_Notice_Title"), Text(SignInFailedTextId()), Text("Button_Ok"), nullptr);
            }
            return;
        }
        GameData::SetLogInType(Enums::LogInType::SocialLogIn);
        onSignedIn();
    });
}

// A guest plays from the local record only.
void LogInUIController::PlayAsGuest()
{
    GameData::SetLogInType(Enums::LogInType::Guest);
    GameData::LoadData();
    FinishLogIn();
}

void LogInUIController::FinishLogIn()
{
    // Taken out first: the completion may open another screen or reopen this one.
    Action complete = std::move(_onLogInComplete);
    _onLogInComplete = nullptr;
    if (complete) complete();
    CloseUI();
}

// Each platform names its own game service on the button.
const char* LogInUIController::SignInTextId()
{
    switch (engine::Application::platform()) {
        case engine::Application::RuntimePlatform::IPhonePlayer:
            return "Login_Gamecenter";
        case engine::Application::RuntimePlatform::Android:
            return "Login_Google";
        case engine::Application::RuntimePlatform::Desktop:
            break;
    }
    return "Login_Local";
}

// The failure notice names the service that failed.
const char* LogInUIController::SignInFailedTextId()
{
    switch (engine::Application::platform()) {
        case engine::Application::RuntimePlatform::IPhonePlayer:
            return "Pop_Notice_Text1";
        case engine::Application::RuntimePlatform::Android:
            return "Pop_Notice_Text2";
        case engine::Application::RuntimePlatform::Desktop:
            break;
    }
    return "Pop_Notice_Text3";
}
