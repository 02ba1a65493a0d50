/*
 * Picks how the world scene opens, then moves its camera and its row of countries. Start leads to
 * the sign-in, the logo or DealyedStart, and DealyedStart starts one of three routines: the France
 * announcement, the celebration of a clear or the plain return. Each routine flies the camera,
 * sets the focused country and switches on the country select. Focus is held in two places: the
 * selected country in the player record, and _targetPos, which Update eases the anchor towards
 * every frame. Scene references that are not set make the step that needs them do nothing.
 */
#include "world/world_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "ads/admob_manager.h"
#include "audio/audio_manager.h"
#include "data/game_data.h"
#include "device/app_tracking_authorization.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/services/analytics.h"
#include "engine/services/game_service.h"
#include "engine/services/system_language.h"
#include "engine/tween/tween.h"
#include "locale/game_text.h"
#include "progress/game_manager.h"
#include "settings/log_in_ui_controller.h"
#include "settings/term_ui_controller.h"
#include "world/country_controller.h"
#include "world/world_main_ui_controller.h"
#include "world/world_ui_controller.h"

WorldManager* WorldManager::_instance = nullptr;

namespace {
constexpr int32_t LOBBY_BGM = 8;
constexpr float CLEAR_CAMERA_HOLD = 3.5f;  // the celebration is watched this long before the camera goes back
// Counted from the start of the one-second flight back, so the row moves on half a second after
// the camera has landed.
constexpr float NEXT_COUNTRY_DELAY = 1.5f;
constexpr float SELECT_UI_LEAD = 0.5f;  // the country select opens this long before the camera lands
constexpr float DIFFICULTY_CAMERA_Z = -19.84f;

// Null until the player data is loaded, so the callers test the result before using it.
PlayerStatistics* Stat() { return GameData::_playerStat.get(); }

void PlayLobbyMusic()
{
    AudioManager* audio = AudioManager::GetSharedInstance();
    audio->SetBgmVolume(1.0f);
    audio->PlayBGM(LOBBY_BGM, 1.0f);
}
}  // namespace

// Ads start only once the tracking question has been answered, whatever the answer.
void WorldManager::Awake()
{
    _instance = this;
    engine::Application::SetTargetFrameRate(60);
    _mainCam = engine::Camera::main();
    if (AppTrackingAuthorization* tracking = AppTrackingAuthorization::Instance) {
        tracking->RequestAppTrackingAuthorization([](AppTrackingTransparency::AuthorizationStatus status) {
            // No ad is prepared before the player has answered; whatever the answer, the ad manager starts now.
            engine::Log::Info("App tracking authorization: " + std::to_string(static_cast<int32_t>(status)));
            // Called for its effect alone: the first call makes the manager, which starts the ad
            // SDK in its own first frame.
            AdmobManager::GetSharedInstance();
        });
    }
    GameManager::GetSharedInstance();
}

void WorldManager::OnDestroy()
{
    // The test matters when a new manager has already woken before the old one is destroyed:
    // clearing without it would wipe out the newer instance.
    if (_instance == this) _instance = nullptr;
}

// Signed in: the first visit of a run plays the logo, a return from a game goes straight to the camera move.
// Never signed in: the sign-in comes first.
void WorldManager::Start()
{
    const Enums::LogInType logIn = GameData::GetLogInType();
    if (logIn != Enums::LogInType::None) {
        // A record already in memory is kept, so a return from a game goes on with what that game
        // left there instead of reading the data again.
        if (!GameData::_playerStat) GameData::LoadData();
        // True means the logo has already been started in this run: PlayFirstLanchingAction sets
        // the flag just before it plays the logo.
        if (GameData::_isFirstLanchingAction) {
            if (WorldUIController* ui = WorldUIController::_instance) ui->LogoUIOff();
            // Puts the camera back at the start of its flight, so the opening move has a distance
            // to cover. Only the position is set; the turn begins from whatever angles the scene
            // gave the camera.
            if (_mainCam && _camActionStartTransform)
                _mainCam->transform()->SetPosition(_camActionStartTransform->position());
            DealyedStart();
        } else {
            // The opening does not wait for this answer, and a failure is only logged; the logo
            // plays either way.
            if (logIn == Enums::LogInType::SocialLogIn) {
                engine::GameService::Authenticate([](bool success) {
                    engine::Log::Info(success ? "Social Log In Success : " + engine::GameService::UserId()
                                              : std::string("Social Log in failed"));
                });
            }
            PlayFirstLanchingAction();
        }
    } else {
        OpenSignIn();
    }
    PlayLobbyMusic();
}

// Korean players agree to the terms before signing in; the opening camera move follows the sign-in.
void WorldManager::OpenSignIn()
{
    // The sign-in is answered at some later time, so the lambdas hold no pointer to this manager;
    // they look up _instance when they run and do nothing if the manager is gone.
    auto openLogIn = [] {
        if (LogInUIController* logIn = LogInUIController::Instance) {
            logIn->SetOnUI([] {
                if (WorldManager* world = WorldManager::_instance) world->PlayFirstLanchingAction();
            });
            return;
        }
        // With no sign-in screen nobody would ever call back and the opening would never start, so
        // the guest type is set and the logo is started from here.
        engine::Log::Warning("WorldManager: no sign-in screen in this scene; playing as guest");
        GameData::SetLogInType(Enums::LogInType::Guest);
        if (WorldManager* world = WorldManager::_instance) world->PlayFirstLanchingAction();
    };
    TermUIController* terms = TermUIController::Instance;
    // The sign-in is handed to the terms screen as its callback; in another language, or with no
    // terms screen in the scene, it opens at once.
    if (engine::SystemLanguage::Current() == engine::SystemLanguage::Korean && terms) {
        terms->SetOnUI(openLogIn);
    } else {
        openLogIn();
    }
}

void WorldManager::Update()
{
    if (!_worldAnchor) return;
    engine::Transform& anchor = _worldAnchor->transform();
    // The share of the remaining distance covered this frame. At 60 frames a second it is 5 / 60,
    // about 8 percent, so the row moves fast at first and slows as it arrives. A frame of 0.2 s or
    // longer is clamped to 1, which lands exactly on the target instead of overshooting it.
    const float a = std::clamp(engine::Time::deltaTime() * ANCHOR_EASE_RATE, 0.0f, 1.0f);
    anchor.SetLocalPosition(anchor.localPosition() + (_targetPos - anchor.localPosition()) * a);
}

// --- opening actions

Enums::DifficultyState WorldManager::GetCountryProgress(int32_t country)
{
    const PlayerStatistics* stat = GameData::_playerStat.get();
    // Thanks to this check the callers can loop over COUNTRY_COUNT even when the record holds
    // fewer entries; a country past its end simply reads as None.
    if (!stat || country < 0 || country >= stat->_countryDifficulty.Count()) return Enums::DifficultyState::None;
    return stat->_countryDifficulty[country];
}

bool WorldManager::IsFranceAnnouncementDue()
{
    const auto japan = static_cast<int32_t>(GetCountryProgress(static_cast<int32_t>(Country::Japan)));
    // The mark is set near the end of NewCountryAddedActionRoutine, so the announcement stays due
    // until the row has been sent to France.
    return !GameData::GetIsFranceUpdateCheck() && japan >= static_cast<int32_t>(Enums::DifficultyState::Expert) &&
           GetCountryProgress(static_cast<int32_t>(Country::France)) == Enums::DifficultyState::None;
}

// The world's opening: an interstitial, then the camera move that fits what happened since the last visit.
void WorldManager::DealyedStart()
{
    AdmobManager::GetSharedInstance()->ShowInterstitialAd();
    // The announcement is tested first and wins over a waiting clear. Its routine does not touch
    // the clear mark, so that celebration is still due at the next opening.
    if (IsFranceAnnouncementDue()) {
        PlayNewCountryAddedAction(1.5f, engine::Ease::InOutCubic);
    } else if (GameData::GetIsClearAction()) {
        PlayClearAction(1.0f);
    } else {
        PlayNoneClearAction(1.0f, engine::Ease::InOutCubic);
    }
    PlayLobbyMusic();
}

void WorldManager::PlayFirstLanchingAction()
{
    GameData::_isFirstLanchingAction = true;
    if (WorldUIController* ui = WorldUIController::_instance) ui->PlayLogoAction();
}

void WorldManager::PlayClearAction(float duration) { StartRoutine(ClearActionRoutine(duration)); }

void WorldManager::PlayNoneClearAction(float duration, engine::Ease tweenType)
{
    StartRoutine(NoneClearActionRoutine(duration, tweenType));
}

void WorldManager::PlayNewCountryAddedAction(float duration, engine::Ease tweenType)
{
    StartRoutine(NewCountryAddedActionRoutine(duration, tweenType));
}

void WorldManager::ShowAllLandmarks()
{
    // Passes false and no delay for each country, so the landmarks stand as the record has them,
    // without the drop that ClearActionRoutine asks for. Empty slots are skipped.
    for (int32_t i = 0; i < COUNTRY_COUNT; ++i) {
        if (CountryController* model = _country[static_cast<size_t>(i)])
            model->SetLandmark(i, GetCountryProgress(i), false, 0.0f);
    }
}

// A saved board is offered back only when its country can be played.
void WorldManager::OfferContinue()
{
    const PrevData* prev = GameData::_prevData.get();
    // An empty ride list counts as no saved game.
    if (!prev || prev->_prevRideIndexList.Empty()) return;
    // A board saved for a country that is not open cannot be played; it stays stored as it is.
    const int32_t country = static_cast<int32_t>(prev->_prevSelectedCountry);
    if (GetCountryProgress(country) == Enums::DifficultyState::None) {
        engine::Log::Warning("WorldManager: the saved game is for locked country " + std::to_string(country) +
                             "; not offered");
        return;
    }
    // In the plain return this is called half a second before the camera lands, so the delay of
    // 0.5 s opens the question just as the flight ends.
    if (WorldUIController* ui = WorldUIController::_instance) ui->SetOnContinuePopupUI(0.5f);
}

// The celebration of a clear: the new landmark drops, the camera holds on it, then a newly opened country is shown.
engine::Routine WorldManager::ClearActionRoutine(float d)
{
    PlayerStatistics* stat = Stat();
    if (!stat) co_return;
    // Both values are copied before the first wait. SetFocusingCountry can write another country
    // into the record while the routine sleeps, and the choice below must still be about the game
    // that was cleared.
    const Country selected = stat->_selectedCountry;
    const Enums::DifficultyState difficulty = stat->_selectedDifficulty;
    for (int32_t i = 0; i < COUNTRY_COUNT; ++i) {
        if (CountryController* model = _country[static_cast<size_t>(i)]) {
            // Only the cleared country is marked as new. The delay runs half a second past the
            // camera move: with d = 1 it is 1.5 s, when the camera is already in place.
            model->SetLandmark(i, GetCountryProgress(i), i == static_cast<int32_t>(selected), d + 0.5f);
        }
    }
    // Reset before the first wait, so leaving the scene during the celebration does not make it
    // play again.
    GameData::SetIsClearAction(0);
    // As unsigned values, a negative number becomes a huge index, so the one comparison against
    // the size catches both ends and the event gets an empty name.
    const size_t c = static_cast<size_t>(selected);
    const size_t k = static_cast<size_t>(difficulty);
    const std::string countryName =
        c < GameText::_analyticsCountryName.size() ? GameText::_analyticsCountryName[c] : "";
    const std::string difficultyName =
        k < GameText::_analyticsDifficultyName.size() ? GameText::_analyticsDifficultyName[k] : "";
    engine::Analytics::LogEvent("clear_event", {{"country", countryName}, {"difficulty", difficultyName}});
    SetDifficultyCameraAction(selected, static_cast<int32_t>(difficulty), d);
    SetFocusingCountry(selected);
    // With d = 1 this waits 4.5 s: one second of flight and 3.5 s of looking at the landmark.
    co_await engine::WaitSeconds{d + CLEAR_CAMERA_HOLD};

    WorldStartCameraAction(1.0f, engine::Ease::InOutQuad);
    // Korea is last on the row and has no neighbour to its right to show: France (6) passes this
    // test, Korea (7) does not.
    if (difficulty == Enums::DifficultyState::Normal &&
        static_cast<int32_t>(selected) < static_cast<int32_t>(Country::Korea)) {
        co_await engine::WaitSeconds{NEXT_COUNTRY_DELAY};
        // The interface is switched on before the row moves and the button plays its unlock, so
        // that both are seen.
        if (WorldUIController* ui = WorldUIController::_instance) ui->SetOnOffCountrySelectUI(true);
        if (WorldMainUIController* main = WorldMainUIController::_instance) {
            main->MoveRightCountry();
            main->PlayCountrySelectButtonUnlockAction();
        }
    } else if (WorldUIController* ui = WorldUIController::_instance) {
        // No extra wait here: the country select opens while the camera is still flying back.
        ui->SetOnOffCountrySelectUI(true);
    }
    OfferContinue();
    AdmobManager::GetSharedInstance()->ShowInterstitialAd();
}

// The plain return: the camera flies in and the country select opens just before it lands.
engine::Routine WorldManager::NoneClearActionRoutine(float d, engine::Ease e)
{
    ShowAllLandmarks();
    WorldStartCameraAction(d, e);
    // With the usual d = 1 this waits 0.5 s. A d shorter than SELECT_UI_LEAD would give a negative
    // wait, so durations have to be longer than that.
    co_await engine::WaitSeconds{d - SELECT_UI_LEAD};
    // Writes the same country back to the record; what counts is the new _targetPos. Until now the
    // anchor has been easing towards the starting target at x = 80.
    if (PlayerStatistics* stat = Stat()) SetFocusingCountry(stat->_selectedCountry);
    if (WorldUIController* ui = WorldUIController::_instance) ui->SetOnOffCountrySelectUI(true);
    OfferContinue();
    AdmobManager::GetSharedInstance()->ShowInterstitialAd();
}

// The one-time announcement of France: the camera flies in and the row moves to the new country.
engine::Routine WorldManager::NewCountryAddedActionRoutine(float d, engine::Ease e)
{
    ShowAllLandmarks();
    WorldStartCameraAction(d, e);
    co_await engine::WaitSeconds{d - SELECT_UI_LEAD};
    // Makes France the selected country in the record too, whatever was chosen before.
    SetFocusingCountry(Country::France);
    if (WorldUIController* ui = WorldUIController::_instance) ui->SetOnOffCountrySelectUI(true);
    if (WorldMainUIController* main = WorldMainUIController::_instance) main->MoveCountry(Country::France);
    GameData::SetIsFranceUpdateCheck(1);
    GameData::SaveData(true);
}

// --- camera

void WorldManager::CameraTo(glm::vec3 position, glm::vec3 euler, float duration, engine::Ease ease)
{
    if (!_mainCam) return;
    engine::Transform* cam = _mainCam->transform();
    // Ends whatever tween still runs on the camera object, or an unfinished flight and the new one
    // would both set its position and angles each frame.
    engine::Tween::Kill(cam->gameObject());
    engine::Tween::Move(cam, position, duration, ease);
    engine::Tween::EulerAngles(cam, euler, duration, ease);
}

void WorldManager::WorldStartCameraAction(float duration, engine::Ease tweenType)
{
    if (!_mainCamIdleTransform) return;
    CameraTo(_mainCamIdleTransform->position(), _mainCamIdleTransform->localEulerAngles(), duration, tweenType);
}

void WorldManager::WorldCreditCameraAction()
{
    if (!_mainCamCreditTransform) return;
    CameraTo(_mainCamCreditTransform->position(), _mainCamCreditTransform->localEulerAngles(), 1.0f,
             engine::Ease::InOutQuad);
}

// The camera slides sideways with the card being shown, keeping the island beside it.
void WorldManager::SetDifficultyCameraAction(Country country, int32_t difficulty, float duration)
{
    if (!_difficultySelectTransform) return;
    float x = 0.0f;
    // Cards 0 and 1 shift the camera left and cards 3 and 4 shift it right; card 2, like any other
    // value, keeps it in the middle.
    if (difficulty == 0 || difficulty == 1) x = -0.8f;
    if (difficulty == 3 || difficulty == 4) x = 0.8f;
    const size_t c = static_cast<size_t>(country);
    // The camera keeps a fixed distance to the model: a model at z = 5 puts it at 5 - 19.84 =
    // -14.84. An empty slot or a country outside the row counts as z = 0.
    const float z = (c < _country.size() && _country[c]) ? _country[c]->transform()->localPosition().z : 0.0f;
    CameraTo({x, _difficultySelectTransform->position().y, z + DIFFICULTY_CAMERA_Z},
             _difficultySelectTransform->localEulerAngles(), duration, engine::Ease::InOutQuad);
}

// --- focus

void WorldManager::SetFocusingCountry(Country country)
{
    const size_t c = static_cast<size_t>(country);
    // Country::None (8) stops here, and both the record and the target keep their old values.
    if (c >= _country.size()) {
        engine::Log::Warning("WorldManager: no country " + std::to_string(static_cast<int32_t>(country)) + " to focus");
        return;
    }
    // Focusing is also selecting: the record takes the country even when its model is not set.
    if (PlayerStatistics* stat = Stat()) stat->_selectedCountry = country;
    const float x = _country[c] ? _country[c]->transform()->localPosition().x : 0.0f;
    // The anchor goes to minus the model's place on the row, which brings that model to the
    // centre: a model at local x = 30 needs the anchor at -30.
    _targetPos = {-x, 0.0f, -10.0f};
}

// The country whose place on the row is nearest the globe's current turn.
WorldManager::Country WorldManager::GetNearestCountry() const
{
    // Models 10000 units away or farther are not considered, and with no model set the answer
    // stays Egypt.
    float best = 10000.0f;
    Country nearest = Country::Egypt;
    for (int32_t i = 0; i < COUNTRY_COUNT; ++i) {
        const CountryController* model = _country[static_cast<size_t>(i)];
        if (!model) continue;
        // Measured in world space, which includes the anchor's current shift, so the distance to x
        // = 0 tells how far the model is from the centre right now. On a tie the lower index wins.
        const float distance = std::abs(model->transform()->position().x);
        if (distance < best) {
            best = distance;
            nearest = static_cast<Country>(i);
        }
    }
    return nearest;
}

// Shifts only the target, with no limit to either side; the anchor follows in Update. The selected
// country is left alone, and the next SetFocusingCountry overwrites the shift.
void WorldManager::AddTargetPosX(float posX) { _targetPos.x += posX; }
