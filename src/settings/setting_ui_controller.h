#pragma once
// The settings screen, opened from the world's top bar and the pause menu: music and effects switches, the
// language, the three-step graphics level, the support mail, the maker's other games, the credits, the version,
// and signing in to or out of the games service (a sign-in offers to restore the cloud backup).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/panel_panel_controller.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Light;
class RectTransform;
}  // namespace engine

class SettingUIController : public PanelPanelController {
public:
    static constexpr int32_t ECO_LEVEL_COUNT = 3;
    static constexpr float ECO_KNOB_STEP = 63.0f;  // layout units between the slider's stops
    static constexpr const char* SUPPORT_MAIL_SETTING = "SupportMailAddress";
    static constexpr const char* MORE_GAMES_ANDROID_SETTING = "MoreGamesAndroidUrl";
    static constexpr const char* MORE_GAMES_IOS_SETTING = "MoreGamesIosUrl";
    static constexpr const char* MAIL_SUBJECT = "Brickmere World";

    static SettingUIController* Instance;

    // --- set in the scene
    engine::Button* _bgmButton = nullptr;  // each switch holds "OnSwitch" and "OffSwitch"
    engine::Button* _sfxButton = nullptr;
    engine::Button* _languageButton = nullptr;
    engine::Label* _languageButtonText = nullptr;
    engine::Button* _helpButton = nullptr;
    engine::Button* _ecoButton = nullptr;
    engine::RectTransform* _ecoSlideFgImage = nullptr;
    engine::Label* _ecoStateText = nullptr;
    engine::Button* _creditButton = nullptr;
    engine::Button* _moreGamesButton = nullptr;
    engine::Button* _closeButton = nullptr;
    engine::Label* _versionText = nullptr;
    engine::GameObject* _andLogInUI = nullptr;  // each group holds "DisconnectedButton" and "ConnectedButton"
    engine::GameObject* _appleLogInUI = nullptr;
    // The world has no background manager: its sun follows the graphics level through the same table.
    engine::Light* _worldSun = nullptr;

    // --- found when the screen first runs, under the group this platform shows
    engine::Button* _logInButton = nullptr;
    engine::Button* _logOutButton = nullptr;

    void Awake() override;
    void Start() override;  // wires the buttons, fills the faces and starts hidden
    void OnDestroy() override;

    void SetOnUI();
    void CloseUI();
    void BackButtonEvent();

    // --- buttons
    void OnClickBgmButton();
    void OnClickSfxButton();
    void OnClickLanguageButton();
    void OnClickHelpButton();
    void OnClickEcoButton();
    void OnClickCreditButton();
    void OnClickMoreGamesButton();
    void LogInButtonEvent();
    void LogOutButtonEvent();

    // --- the backup download's answers after a sign-in
    void OnBackupDownloaded(std::vector<uint8_t> bytes);
    void OnBackupDownloadFailed();

    // Form encoding of the UTF-8 text, with "%20" for a space (mail programs do not read "+" as one).
    static std::string EscapeURL(std::string_view url);
    // The support mail with this device's facts in its body; empty when no support address is set.
    static std::string ContactMailUrl();

private:
    void ShowSwitch(engine::Button* button, bool isOn);
    void ShowEcoLevel(int32_t level);
    void ShowLanguage();
    void ShowLogInState();
    void RestoreBackup(const std::vector<uint8_t>& bytes);
};
