/*
 * Runs the settings screen: a click changes the audio manager or the stored game data, and the
 * matching switch, knob or label is redrawn from the new value. Start finds and binds the buttons
 * and leaves the panel closed; SetOnUI opens it and rereads the sign-in state, and CloseUI takes
 * back both the panel and its back-key entry. A sign-in leads to a backup download, a check of the
 * bytes, a question to the player and, on yes, a restore that reloads the world. The static
 * Instance ties these delayed steps together: an answer is acted on only while it still points at
 * the screen that asked.
 */
#include "settings/setting_ui_controller.h"

#include <sys/utsname.h>

#include <fstream>

#include "audio/audio_manager.h"
#include "data/game_data.h"
#include "data/scene_names.h"
#include "data/world_constans.h"
#include "engine/core/application.h"
#include "engine/core/build_settings.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/percent_encoding.h"
#include "engine/services/game_service.h"
#include "engine/services/url_opener.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/language_select_ui_controller.h"
#include "locale/localization_manager.h"
#include "locale/text_localization_controller.h"
#include "play/background_manager.h"
#include "settings/credit_ui_controller.h"
#include "settings/log_in_ui_controller.h"
#include "ui/loading_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/screen_protocol.h"

using engine::Log;

SettingUIController* SettingUIController::Instance = nullptr;

namespace {
constexpr const char* MAIL_RULE = "*****************************************";  // 41 asterisks

bool IsIos() { return engine::Application::platform() == engine::Application::RuntimePlatform::IPhonePlayer; }
bool IsAndroid() { return engine::Application::platform() == engine::Application::RuntimePlatform::Android; }

// Fetched at the moment a popup is built, so nothing here holds on to a translated string.
std::string Text(std::string_view id) { return LocalizationManager::GetSharedInstance()->GetLocalizedString(id); }

// Both overloads accept null, so a scene that leaves a field unset just shows nothing for it.
void SetShown(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

void SetShown(engine::Button* button, bool shown)
{
    // The button's whole object is switched, so its children go with it.
    if (button) button->gameObject()->SetActive(shown);
}

// A missing group, child or Button component ends in the same log line and a null result; the name
// in the message tells which of the two buttons is affected.
engine::Button* ButtonUnder(engine::GameObject* group, const char* name)
{
    engine::GameObject* child = group ? group->FindChild(name) : nullptr;
    engine::Button* button = child ? child->GetComponent<engine::Button>() : nullptr;
    if (!button) Log::Error(std::string("SettingUIController has no sign-in button ") + name);
    return button;
}

// The machine's product name where the firmware tells it, else its architecture: what support asks for first.
std::string DeviceModel()
{
    // This path exists only where Linux exposes the firmware's tables. Elsewhere the stream fails
    // to open, and an empty first line counts as no answer too, so both cases fall through to
    // uname, which gives for example "x86_64".
    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (product && std::getline(product, model) && !model.empty()) return model;
    utsname names{};
    return uname(&names) == 0 ? std::string(names.machine) : std::string("unknown");
}

std::string OperatingSystem()
{
    utsname names{};
    if (uname(&names) != 0) return "unknown";
    // Kernel name and kernel release, for example "Linux 6.1.0"; on Linux this is not the
    // distribution's name or version.
    return std::string(names.sysname) + " " + names.release;
}
}  // namespace

void SettingUIController::Awake()
{
    PanelPanelController::Awake();
    Instance = this;
}

void SettingUIController::OnDestroy()
{
    // Cleared only by its owner: if another settings screen has registered itself in the meantime,
    // the late destruction of this one must not unregister it.
    if (Instance == this) Instance = nullptr;
    PanelPanelController::OnDestroy();
}

// Both sign-in groups carry the same two buttons; the ones of the group this platform shows are used, so the
// desktop's group signs in and out as Android's does.
void SettingUIController::Start()
{
    ScreenProtocol::Bind(_bgmButton, this, &SettingUIController::OnClickBgmButton);
    ScreenProtocol::Bind(_sfxButton, this, &SettingUIController::OnClickSfxButton);
    ScreenProtocol::BindClose(_closeButton, this);
    ScreenProtocol::Bind(_languageButton, this, &SettingUIController::OnClickLanguageButton);
    ScreenProtocol::Bind(_helpButton, this, &SettingUIController::OnClickHelpButton);
    ScreenProtocol::Bind(_ecoButton, this, &SettingUIController::OnClickEcoButton);
    ScreenProtocol::Bind(_creditButton, this, &SettingUIController::OnClickCreditButton);
    ScreenProtocol::Bind(_moreGamesButton, this, &SettingUIController::OnClickMoreGamesButton);
    // The same platform test as in SetOnUI; the two must agree, or the buttons bound here would
    // sit in the hidden group.
    engine::GameObject* group = IsAndroid() ? _andLogInUI : _appleLogInUI;
    _logInButton = ButtonUnder(group, "DisconnectedButton");
    _logOutButton = ButtonUnder(group, "ConnectedButton");
    // The click sound is added here because LogInButtonEvent plays none itself, while
    // LogOutButtonEvent does.
    ScreenProtocol::Bind(_logInButton, [this] {
        ScreenProtocol::PlayButtonSound();
        LogInButtonEvent();
    });
    ScreenProtocol::Bind(_logOutButton, this, &SettingUIController::LogOutButtonEvent);

    // The faces are filled once from the stored state; afterwards each click handler updates its
    // own. The sign-in state is left to SetOnUI, which reads it at every opening.
    ShowLanguage();
    const AudioManager* audio = AudioManager::GetSharedInstance();
    ShowSwitch(_bgmButton, !audio->IsBgmMute());
    ShowSwitch(_sfxButton, !audio->IsSfxMute());
    if (_versionText) _versionText->text = std::string("Ver ") + engine::Application::version();
    ShowEcoLevel(GameData::GetEcoLevel());
    // ClosePanel rather than CloseUI, since no back-key entry has been pushed yet.
    ClosePanel();
}

void SettingUIController::SetOnUI()
{
    SetOnPanel(true);
    SetShown(_andLogInUI, IsAndroid());
    SetShown(_appleLogInUI, !IsAndroid());
    ShowLogInState();
    // Paired with RemoveBackKey in CloseUI, so the screen has to be closed through CloseUI for the
    // entry to go away.
    ScreenProtocol::PushBackKey(this);
}

void SettingUIController::CloseUI()
{
    ClosePanel();
    ScreenProtocol::RemoveBackKey(this);
}

void SettingUIController::BackButtonEvent() { CloseUI(); }

// --- switches

// Music back on comes at full volume, whatever a fade had left it at.
void SettingUIController::OnClickBgmButton()
{
    AudioManager* audio = AudioManager::GetSharedInstance();
    audio->SetMute(!audio->IsBgmMute());
    ScreenProtocol::PlayButtonSound();
    // Read back from the manager, so the switch shows the state that is really in force. From
    // muted, SetMute receives false, isOn becomes true and the volume is reset.
    const bool isOn = !audio->IsBgmMute();
    if (isOn) audio->SetBgmVolume(1.0f);
    ShowSwitch(_bgmButton, isOn);
}

// Muted first, so the click is heard only when effects have just come back on.
void SettingUIController::OnClickSfxButton()
{
    AudioManager* audio = AudioManager::GetSharedInstance();
    audio->SetSfxMute(!audio->IsSfxMute());
    ScreenProtocol::PlayButtonSound();
    ShowSwitch(_sfxButton, !audio->IsSfxMute());
}

void SettingUIController::ShowSwitch(engine::Button* button, bool isOn)
{
    if (!button) return;
    // Exactly one of the two faces is active at a time.
    SetShown(button->gameObject()->FindChild("OnSwitch"), isOn);
    SetShown(button->gameObject()->FindChild("OffSwitch"), !isOn);
}

// --- language

void SettingUIController::OnClickLanguageButton()
{
    ScreenProtocol::PlayButtonSound();
    if (LanguageSelectUIController* list = LanguageSelectUIController::_instance) {
        list->SetOnUI();
    } else {
        Log::Warning("SettingUIController: no language list in this scene");
    }
}

// The current language's own name, in a font that has its letters.
void SettingUIController::ShowLanguage()
{
    const LanguageSelectUIController* list = LanguageSelectUIController::_instance;
    // The list holds both the names and the fonts; without it the label keeps the text set in the
    // scene.
    if (!_languageButtonText || !list) return;
    const int32_t language = LocalizationManager::GetSharedInstance()->GetCurrentSystemLanguage();
    _languageButtonText->text = list->GetLanguageButtonString(language);
    _languageButtonText->font = list->GetLanguageButtonFont(language);
}

// --- graphics level

void SettingUIController::OnClickEcoButton()
{
    ScreenProtocol::PlayButtonSound();
    const int32_t current = GameData::GetEcoLevel();
    // Steps 0, 1, 2 and back to 0. The ">=" also brings a stored value above 2 back to 0.
    const int32_t level = current >= ECO_LEVEL_COUNT - 1 ? 0 : current + 1;
    GameData::SetEcoLevel(level);
    ShowEcoLevel(level);
    // With neither a background manager nor a sun, the level is still stored and shown, but no
    // light changes here.
    if (BackgroundManager* background = BackgroundManager::_instance) {
        background->SetEcoLevel(level);
    } else if (_worldSun) {
        BackgroundManager::ApplyEcoLevel(level, _worldSun);
    }
}

// The knob stands at -63, 0 or 63; the label counts the levels from 1.
void SettingUIController::ShowEcoLevel(int32_t level)
{
    if (_ecoSlideFgImage) {
        // Level 2 gives 2 x 63 - 63 = 63. The level is not clamped here, so callers must pass 0 to
        // 2 to keep the knob on its stops.
        _ecoSlideFgImage->anchoredPosition.x = static_cast<float>(level) * ECO_KNOB_STEP - ECO_KNOB_STEP;
    }
    if (!_ecoStateText) return;
    auto* localized = _ecoStateText->gameObject()->GetComponent<TextLocalizationController>();
    // Added at most once: the next call finds the component already there.
    if (!localized) localized = _ecoStateText->gameObject()->AddComponent<TextLocalizationController>();
    localized->SetLocalizationStringWithReplace("Graphic_Level", "*", std::to_string(level + 1));
}

// --- links

void SettingUIController::OnClickHelpButton()
{
    ScreenProtocol::PlayButtonSound();
    const std::string url = ContactMailUrl();
    if (url.empty()) {
        Log::Warning(std::string("SettingUIController: no support address in the setting ") + SUPPORT_MAIL_SETTING +
                     ", no mail opened");
        return;
    }
    engine::UrlOpener::Open(url);
}

std::string SettingUIController::ContactMailUrl()
{
    const std::string address = engine::BuildSettings::Get(SUPPORT_MAIL_SETTING);
    if (address.empty()) return {};
    // The blank lines at the top leave the player room to write above the device facts.
    const std::string body = std::string("\n\n\n\n\n") + MAIL_RULE + "\nDevice Model : " + DeviceModel() +
                             "\nDevice OS : " + OperatingSystem() +
                             "\nGameVersion : " + engine::Application::version() + "\n" + MAIL_RULE;
    // Subject and body are encoded, because a raw space, line break or "&" would break the link;
    // "Brickmere World" becomes "Brickmere%20World". The address goes in exactly as the setting
    // holds it.
    return "mailto:" + address + "?subject=" + EscapeURL(MAIL_SUBJECT) + "&body=" + EscapeURL(body);
}

// The maker's page in the App Store on iOS; the Android store page serves every other platform.
void SettingUIController::OnClickMoreGamesButton()
{
    ScreenProtocol::PlayButtonSound();
    engine::UrlOpener::OpenSetting(IsIos() ? MORE_GAMES_IOS_SETTING : MORE_GAMES_ANDROID_SETTING);
}

void SettingUIController::OnClickCreditButton()
{
    if (CreditUIController* credits = CreditUIController::Instance) {
        credits->SetOnUI();
    } else {
        Log::Warning("SettingUIController: no credits in this scene");
    }
}

// Form encoding, with a space as "%20" rather than "+" (mail programs do not read "+" as one).
std::string SettingUIController::EscapeURL(std::string_view url)
{
    return engine::PercentEncoding::Encode(url, engine::PercentEncoding::FORM);
}

// --- signing in and out

void SettingUIController::ShowLogInState()
{
    const bool signedIn = engine::GameService::IsAuthenticated();
    SetShown(_logInButton, !signedIn);
    SetShown(_logOutButton, signedIn);
}

// The answers come on later frames: the scene, and this screen with it, may be gone by then.
void SettingUIController::LogInButtonEvent()
{
    Log::Info("LogInButtonEvent");
    // Needs no Instance check of its own: SignIn runs it only if the condition passed below still
    // holds. The download takes further frames, so its two answers check again.
    auto fetchBackup = [this] {
        ShowLogInState();
        GameData::LoadGameDataFromServer(
            World_Constans::_gameDataServerUrl, World_Constans::_gameDataServerAppKey,
            [this](std::vector<uint8_t> bytes) {
                // Compares the pointer before any member is used, since this object may already be
                // destroyed.
                if (Instance == this) OnBackupDownloaded(std::move(bytes));
            },
            [this] {
                if (Instance == this) OnBackupDownloadFailed();
            });
    };
    LogInUIController::SignIn([this] { return Instance == this; }, fetchBackup);
}

// The player chooses: the backup replaces the local progress, or nothing changes.
void SettingUIController::OnBackupDownloaded(std::vector<uint8_t> bytes)
{
    // Closed before the question: the overlay lies over every popup and would hide it.
    LoadingUIController::Close();
    // Asked only about a record that can replace the local one; garbage from the server is a failed download.
    std::string error;
    // Here the parse only serves as a test; the raw bytes are what RestoreBackup later writes.
    if (!GameData::ByteArrayToPlayerStatistics(bytes, &error)) {
        Log::Error("SettingUIController: the downloaded backup cannot be read (" + error +
                   "); the local progress stays");
        OnBackupDownloadFailed();
        return;
    }
    PopupUIController* popup = PopupUIController::Instance;
    if (!popup) {
        Log::Warning("SettingUIController: no popup to offer the backup; the local progress stays");
        return;
    }
    // The bytes move into the yes handler, which keeps them alive until the player answers. The no
    // button has no handler, so declining leaves everything as it was.
    popup->SetOnPopupUI(
        Text("Pop_Caution_Title"), Text("Pop_Caution_Data"), Text("Button_Yes"), Text("Button_No"),
        [this, backup = std::move(bytes)] { RestoreBackup(backup); }, nullptr);
}

void SettingUIController::OnBackupDownloadFailed()
{
    // Runs a second time when OnBackupDownloaded comes here with unreadable bytes; a failed
    // download arrives with the overlay still up.
    LoadingUIController::Close();
    if (PopupUIController* popup = PopupUIController::Instance) {
        popup->SetOnPopupUI(Text("Pop_Caution_Title"), Text("Pop_Caution_Data_Fail"), Text("Button_Yes"), nullptr);
    }
}

// The world is rebuilt from the restored record; a saved board belongs to the replaced progress.
void SettingUIController::RestoreBackup(const std::vector<uint8_t>& bytes)
{
    // The record is replaced before the scene load starts, because the new world is built from it.
    // CloseUI comes before the load as well, so no back-key entry is left for a screen that is
    // going away.
    GameData::OverwriteData(bytes);
    CloseUI();
    GameData::ClearPrevData();
    LoadingUIController::Open();
    engine::Engine::Instance().LoadSceneAsync(SceneNames::WORLD_SCENE);
}

void SettingUIController::LogOutButtonEvent()
{
    ScreenProtocol::PlayButtonSound();
    Log::Info(std::string("Logout Button  authenticated : ") +
              (engine::GameService::IsAuthenticated() ? "True" : "False"));
    engine::GameService::SignOut();
    // Success is judged by asking the service again right after SignOut. If the player is still
    // signed in, the stored choice and the buttons stay unchanged.
    if (engine::GameService::IsAuthenticated()) return;
    Log::Info("log out Secuss");
    // Only the log-in type changes; the local progress is not touched.
    GameData::SetLogInType(Enums::LogInType::Guest);
    ShowLogInState();
}
