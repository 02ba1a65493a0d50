#include "play_ui/result_ui_controller.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "board/play_board_controller.h"
#include "data/game_data.h"
#include "data/scene_names.h"
#include "data/world_constans.h"
#include "engine/core/build_settings.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/analytics.h"
#include "engine/services/game_service.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "locale/text_localization_controller.h"
#include "play/background_manager.h"
#include "play/in_game_camera_controller.h"
#include "play/play_scene_manager.h"
#include "play_ui/flash_ui_controller.h"
#include "play_ui/play_scene_ui_controller.h"
#include "progress/game_manager.h"
#include "share/share_ui_controller.h"
#include "ui/loading_ui_controller.h"
#include "ui/open_panel_list.h"
#include "ui/screen_protocol.h"

ResultUIController* ResultUIController::Instance = nullptr;

namespace {
constexpr const char* WORLD_TOURIST_SETTING = "AchievementWorldTourist";  // the platform's id of the achievement
constexpr const char* WORLD_TOURIST_DEFAULT = "achievement_world_tourist";
constexpr float SHARE_FADE_OUT_SPEED = 100.0f;  // alpha per second: gone within a frame or two
constexpr float SHARE_FADE_IN_SPEED = 2.0f;     // back over half a second

using Difficulty = Enums::DifficultyState;

void SetShown(engine::Button* button, bool shown)
{
    if (button) button->gameObject()->SetActive(shown);
}

// The result's texts are all localized: a label without its localizer is a scene fault, logged.
TextLocalizationController* LocalizationOf(engine::Label* label)
{
    if (!label) return nullptr;
    auto* localized = label->gameObject()->GetComponent<TextLocalizationController>();
    if (!localized)
        engine::Log::Error("ResultUIController: label without localization : " + label->gameObject()->name());
    return localized;
}

void SetLocalizedWithReplace(engine::Label* label, const std::string& id, const std::string& value)
{
    if (TextLocalizationController* localized = LocalizationOf(label)) {
        localized->SetLocalizationStringWithReplace(id, "*", value);
    }
}

int32_t CurrentMaxTier()
{
    const PlayBoardController* board = PlayBoardController::_instance;
    return board ? board->GetCurrentMaxTier() : 0;
}

// Finishing a game in a country counts for its play-once mission.
void ProgressPlayOneTime(WorldManager::Country country)
{
    if (GameManager* manager = GameManager::_instance) {
        manager->ProgressMission(Enums::MissionType::PlayOneTime, static_cast<int32_t>(country), 0);
    }
}

void SetCameraAngle(float angleY)
{
    if (InGameCameraController* camera = InGameCameraController::_instance) camera->SetMainCamAnchorRotate(angleY);
}
}  // namespace

void ResultUIController::Awake()
{
    PanelPanelController::Awake();
    Instance = this;
}

// The drag area turns the camera around the landmark; its callbacks are set once, its enabling follows the screen.
void ResultUIController::Start()
{
    ScreenProtocol::Bind(_restartButton, this, &ResultUIController::OnClickRestartButton);
    ScreenProtocol::Bind(_goToWorldButton, this, &ResultUIController::OnClickGoToWorldButton);
    ScreenProtocol::Bind(_continueButton, this, &ResultUIController::OnClickContinueButton);
    ScreenProtocol::Bind(_shareButton, this, &ResultUIController::OnClickShareButton);
    if (_scrollView) {
        // The area keeps the drag while scrolling is off: it may come on before the finger lifts.
        _scrollView->onBeginDrag = [this](const engine::PointerEventData&) {
            if (_isScrollEnable) OnBeginScroll();
            return true;
        };
        _scrollView->onDrag = [this](const engine::PointerEventData& e) {
            OnScroll(e);
            return true;
        };
        _scrollView->onEndDrag = [this](const engine::PointerEventData&) {
            OnEndScroll();
            return true;
        };
    }
    ClosePanel();
}

void ResultUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelPanelController::OnDestroy();
}

// The share button steps aside while the player frames the view and comes back when the finger lifts.
void ResultUIController::Update()
{
    if (!_shareButtonCanvasGroup) return;
    const float dt = engine::Time::deltaTime();
    float& alpha = _shareButtonCanvasGroup->alpha;
    alpha =
        _isDrag ? std::max(0.0f, alpha - SHARE_FADE_OUT_SPEED * dt) : std::min(1.0f, alpha + SHARE_FADE_IN_SPEED * dt);
}

// --- the two forms

void ResultUIController::SetOnUI()
{
    SetOnPanel(true);
    const PlayerStatistics& stat = *GameData::_playerStat;
    ProgressPlayOneTime(stat._selectedCountry);
    const LocalizationManager* localization = LocalizationManager::GetSharedInstance();
    SetLocalizedWithReplace(_titleText, "Finish_Title", localization->GetCountryName(stat._selectedCountry));

    // Two values: the label's controller fills in one (and so keeps the label from its scene text), the
    // building's name goes in by hand; the text stays as written.
    const int32_t landmark = World_Constans::GetCountryLandmarkTier(stat._selectedCountry, stat._selectedDifficulty);
    if (TextLocalizationController* subtitle = LocalizationOf(_subtitleText)) {
        subtitle->SetLocalizationStringWithReplace("Finish_Text2", "@", std::to_string(landmark - CurrentMaxTier()));
        std::string& text = _subtitleText->text;
        if (const size_t at = text.find('*'); at != std::string::npos) {
            text.replace(at, 1, localization->GetBuildingName(stat._selectedCountry, landmark));
        }
    }
    ShowButtons(true);
    OpenCommon();
}

// Three texts: a cleared difficulty, a mastered country that may play on, and the end of a continued Master game.
void ResultUIController::SetOnClearUI(bool isWithContinue)
{
    SetOnPanel(true);
    const PlayerStatistics& stat = *GameData::_playerStat;
    const WorldManager::Country country = stat._selectedCountry;
    ProgressPlayOneTime(country);
    const LocalizationManager* localization = LocalizationManager::GetSharedInstance();
    SetLocalizedWithReplace(_titleText, "Finish_Title", localization->GetCountryName(country));

    if (stat._selectedDifficulty != Difficulty::Master) {
        const int32_t landmark = World_Constans::GetCountryLandmarkTier(country, stat._selectedDifficulty);
        SetLocalizedWithReplace(_subtitleText, "Finish_Text", localization->GetBuildingName(country, landmark));
        ShowButtons(true);
    } else if (isWithContinue) {
        const int32_t landmark = World_Constans::GetCountryLandmarkTier(country, Difficulty::Master);
        SetLocalizedWithReplace(_subtitleText, "Finish_Text", localization->GetBuildingName(country, landmark));
        ShowButtons(false);
        // Korea is the last country: mastering it completes the world tour.
        if (country == WorldManager::Country::Korea && engine::GameService::IsAuthenticated()) ReportWorldTourist();
    } else {
        SetLocalizedWithReplace(_subtitleText, "Finish_Text3", localization->GetCountryName(country));
        ShowButtons(true);
        if (BackgroundManager* background = BackgroundManager::_instance) background->SetOnFirework();
    }
    OpenCommon();
}

void ResultUIController::ReportWorldTourist()
{
    engine::GameService::ReportProgress(engine::BuildSettings::Get(WORLD_TOURIST_SETTING, WORLD_TOURIST_DEFAULT),
                                        100.0);
    engine::Log::Info("ResultUIController: achievement world tourist reported");
}

void ResultUIController::ShowButtons(bool isRestart)
{
    SetShown(_restartButton, isRestart);
    SetShown(_continueButton, !isRestart);
}

// Both forms of the screen duck the music and allow turning the camera only after the opening has settled.
void ResultUIController::OpenCommon()
{
    StopRoutine(_musicDipRoutine);
    _musicDipRoutine = StartRoutine(DipMusicCoroutine());
    AudioManager::PlayEffect("Sounds/SFX/Game_Result");
    StopRoutine(_enableScrollRoutine);
    _enableScrollRoutine = StartRoutine(EnableScrollCoroutine());
    ScreenProtocol::PushBackKey(this);
}

void ResultUIController::CloseUI()
{
    ClosePanel();
    ScreenProtocol::RemoveBackKey(this);
}

// The game is over behind this screen: the HUD is away and the board may hold no move, so closing it would leave
// nothing to click. The back key keeps it open (its entry goes back on the stack); its buttons lead on. An entry
// left over from a screen already closed is only dropped.
void ResultUIController::BackButtonEvent()
{
    if (!OpenPanelList::IsShown(this)) {
        CloseUI();
        return;
    }
    ScreenProtocol::RaiseBackKey(this);
}

// --- the drag area

void ResultUIController::OnBeginScroll() { _isDrag = true; }

void ResultUIController::OnEndScroll() { _isDrag = false; }

// The content follows the finger, held within the range that turns the camera.
void ResultUIController::OnScroll(const engine::PointerEventData& e)
{
    if (!_isScrollEnable || !_contents) return;
    const engine::Canvas* canvas = _contents->canvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const float limit = MAX_CAMERA_ANGLE * SCROLL_PER_DEGREE;
    _contents->anchoredPosition.x = std::clamp(_contents->anchoredPosition.x + e.delta.x / scale, -limit, limit);
    OnScrollValueChanged();
}

void ResultUIController::OnScrollValueChanged()
{
    if (!_contents) return;
    SetCameraAngle(std::clamp(_contents->anchoredPosition.x / SCROLL_PER_DEGREE, -MAX_CAMERA_ANGLE, MAX_CAMERA_ANGLE));
}

// --- buttons

void ResultUIController::OnClickRestartButton()
{
    ScreenProtocol::PlayButtonSound();
    engine::Analytics::LogEvent("result", {{"result_flow", "restart"}});
    LoadScene(SceneNames::IN_GAME_SCENE);
}

// Leaving the result ends the game: the saved board is dropped before the world loads.
void ResultUIController::OnClickGoToWorldButton()
{
    GameData::ClearPrevData();
    engine::Analytics::LogEvent("max_tier", {{"tier", std::to_string(CurrentMaxTier())}});
    engine::Analytics::LogEvent("result", {{"result_flow", "go_to_world"}});
    ScreenProtocol::PlayButtonSound();
    LoadScene(SceneNames::WORLD_SCENE);
}

// A scene missing from this build is logged by the engine; the overlay then closes again so that the
// screen stays usable instead of waiting for a load that never comes.
void ResultUIController::LoadScene(const char* sceneName)
{
    LoadingUIController* loading = LoadingUIController::Instance;
    if (loading) loading->SetOnUI();
    engine::Engine& engine = engine::Engine::Instance();
    engine.LoadSceneAsync(sceneName);
    if (!engine.IsLoadingScene() && loading) loading->CloseUI();
}

// Playing on after a Master clear: the board, the HUD and the camera come back as they were before the celebration.
void ResultUIController::OnClickContinueButton()
{
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance) hud->SetOnOffMainUI(true);
    if (PlaySceneManager* driver = PlaySceneManager::_instance) driver->_isInputEnable = true;
    if (BackgroundManager* background = BackgroundManager::_instance) background->SetOffFireWork();
    StopRoutine(_enableScrollRoutine);
    _enableScrollRoutine = 0;
    _isScrollEnable = false;
    _isDrag = false;
    if (_contents) _contents->anchoredPosition = glm::vec2(0.0f);
    SetCameraAngle(0.0f);
    CloseUI();
}

void ResultUIController::OnClickShareButton()
{
    if (FlashUIController* flash = FlashUIController::Instance) flash->SetOnUI();
    if (ShareUIController* share = ShareUIController::Instance) share->SetOnUI();
}

// --- timed routines

engine::Routine ResultUIController::DipMusicCoroutine()
{
    const auto country = static_cast<int32_t>(GameData::_playerStat->_selectedCountry);
    AudioManager::GetSharedInstance()->FadeBgm(country, AudioManager::DUCK_VOLUME, AudioManager::DUCK_FADE);
    co_await engine::WaitSeconds{MUSIC_DIP_HOLD};
    AudioManager::GetSharedInstance()->FadeBgm(country, 1.0f, AudioManager::DUCK_RETURN_FADE);
    _musicDipRoutine = 0;
}

// The camera can be turned only after the screen has opened, so the opening drag does not swing it.
engine::Routine ResultUIController::EnableScrollCoroutine()
{
    co_await engine::WaitSeconds{SCROLL_ENABLE_DELAY};
    _isScrollEnable = true;
    _enableScrollRoutine = 0;
}
