/*
 * Brings the app's services, saved data, language and music up once, then keeps three mission
 * slots filled and counted. The first GetSharedInstance call creates the object, and Awake does
 * the whole start-up in a fixed order: data is loaded before Start launches the once-a-second
 * routine that reads it. That routine calls CheckRefresh, which hands out the first set or sends
 * single slots to RefillMission, while game code reports events through ProgressMission. The slots
 * themselves live in GameData, so nothing about a mission is held in this object and a save of
 * GameData covers them.
 */
#include "progress/game_manager.h"

#include <algorithm>
#include <vector>

#include "audio/audio_manager.h"
#include "data/game_data.h"
#include "data/utility.h"
#include "data/world_constans.h"
#include "engine/core/build_settings.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/analytics.h"
#include "engine/services/crash_reporter.h"
#include "engine/services/game_service.h"
#include "engine/services/system_language.h"
#include "locale/localization_manager.h"
#include "play_ui/mission_toast_ui_controller.h"
#include "play_ui/play_scene_ui_controller.h"
#include "progress/mission_ui_controller.h"
#include "world/world_main_ui_controller.h"

using engine::Log;
using Mission = Enums::MissionType;
using Difficulty = Enums::DifficultyState;

GameManager* GameManager::_instance = nullptr;

namespace {
constexpr float MISSION_REFRESH_INTERVAL = 1.0f;  // refill countdowns count whole seconds

// A slot is written whole, so a mission never shows another one's parameters or progress.
void StoreMission(int32_t slot, Mission type, int32_t param0, int32_t param1, int32_t maximum)
{
    GameData::SetMissionType(slot, type);
    GameData::SetMissionParam(slot, 0, param0);
    GameData::SetMissionParam(slot, 1, param1);
    GameData::SetMissionProgress(slot, 0);
    GameData::SetMaxMissionProgress(slot, maximum);
}

// Range leaves out its upper bound, as the index picks below rely on, so this gives item type 0 to
// 3 and a count of 1 to 3.
void StoreReward(int32_t slot)
{
    GameData::SetMissionRewardItemType(slot, static_cast<Enums::ItemType>(engine::Random::Range(0, 4)));
    GameData::SetMissionRewardCount(slot, engine::Random::Range(1, 4));
}

// Missions only ask for countries the player can already play.
int32_t PickUnlockedCountry()
{
    const auto& progress = GameData::_playerStat->_countryDifficulty;
    std::vector<int32_t> unlocked;
    // A record may hold more entries than there are countries; only the countries count.
    const int32_t countries = std::min(progress.Count(), World_Constans::COUNTRY_MAX_COUNT);
    // None marks a country that is still locked; any other state, AllClear included, makes it
    // eligible with equal chance.
    for (int32_t c = 0; c < countries; ++c) {
        if (progress[c] != Difficulty::None) unlocked.push_back(c);
    }
    if (unlocked.empty()) return 0;  // cannot happen: Egypt is always open
    return unlocked[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(unlocked.size())))];
}
}  // namespace

GameManager* GameManager::GetSharedInstance()
{
    // Awake has to run inside AddComponent, since it is what sets _instance; otherwise the first
    // call would return null.
    if (!_instance) engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    return _instance;
}

// The one game manager lives across scenes; a copy made by a later scene removes itself.
void GameManager::Awake()
{
    // The copy leaves before any start-up step, so services are not started twice and loaded
    // progress is not read again over the live data.
    if (_instance && _instance != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    Log::Info("GameManager Awake");
    engine::GameService::Configure();
    CRASH_ANALYTICS_API_KEY = engine::BuildSettings::Get("CrashAnalyticsApiKey");
    engine::CrashReporter::Start(CRASH_ANALYTICS_API_KEY, {true, true, true});
    // Data that is already in memory is kept, because loading again would replace progress not yet
    // saved. The constants are filled before the two loads.
    if (!GameData::_playerStat) {
        if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
        GameData::LoadData();
        GameData::LoadPrevData();
    }
    // The answer may come after this object is gone, so the callback captures nothing and looks
    // the manager up again through _instance.
    engine::Analytics::CheckAndFixDependenciesAsync([](engine::Analytics::DependencyStatus status) {
        if (!_instance) return;
        if (status == engine::Analytics::DependencyStatus::Available) {
            _instance->_isEventAnalyticsReady = true;
            Log::Info("GameManager event analytics ready");
        } else {
            Log::Error("GameManager event analytics unavailable, status " + std::to_string(static_cast<int>(status)));
        }
    });
    LocalizationManager* localization = LocalizationManager::GetSharedInstance();
    const int32_t language = localization->GetCurrentSystemLanguage();
    // None means no language has been chosen, and the device's own language is used then.
    localization->LoadScript(language == engine::SystemLanguage::None ? engine::SystemLanguage::Current() : language);
    static const char* const TRACKS[] = {"Sounds/BGM/egypt_bgm",  "Sounds/BGM/usa_bgm",   "Sounds/BGM/china_bgm",
                                         "Sounds/BGM/london_bgm", "Sounds/BGM/BGM_INDIA", "Sounds/BGM/BGM_JAPAN",
                                         "Sounds/BGM/BGM_FRANCE", "Sounds/BGM/BGM_KOREA", "Sounds/BGM/lobby_bgm"};
    for (const char* track : TRACKS) AudioManager::GetSharedInstance()->AddBgmAudioClip(track, true);
    Log::Info("GameManager Awake end");
}

void GameManager::Start() { StartRoutine(CheckMissionRefresh()); }

void GameManager::OnDestroy()
{
    // A rejected copy is destroyed too and passes through here; without the test it would clear
    // the pointer to the live manager.
    if (_instance == this) _instance = nullptr;
}

// Only going to the background saves; coming back does nothing here.
void GameManager::OnApplicationPause(bool paused)
{
    if (paused) GameData::SaveData(true);
}

// --- missions

void GameManager::ProgressMission(Mission missionType, int32_t param0, int32_t param1)
{
    // The loop does not stop at the first match, so one event can advance more than one slot if
    // they ask for the same thing.
    for (int32_t i = 0; i < MISSION_SLOT_COUNT; ++i) {
        if (GameData::GetMissionType(i) != missionType) continue;
        bool match = false;
        // Parameters are compared for equality, not as a minimum: a TierInCountry mission for tier
        // 5 is not advanced by a call with 6. PlayOneTime and ConstructTier ignore param1, and
        // Share ignores both.
        switch (missionType) {
            case Mission::TierInCountry:
            case Mission::PlayInCountry:
                match = param0 == GameData::GetMissionParams(i, 0) && param1 == GameData::GetMissionParams(i, 1);
                break;
            case Mission::PlayOneTime:
            case Mission::ConstructTier:
                match = param0 == GameData::GetMissionParams(i, 0);
                break;
            case Mission::Share:
                match = true;
                break;
            default:
                break;
        }
        if (!match) continue;
        const int32_t progress = Utility::AddSaturated(GameData::GetMissionProgress(i), 1);
        GameData::SetMissionProgress(i, progress);
        // Equality makes the toast play on the step that reaches the goal. With a maximum of 3,
        // the third event shows it, and a fourth raises progress to 4 in silence.
        if (progress == GameData::GetMaxMissionProgress(i) && MissionToastUIController::_instance) {
            MissionToastUIController::_instance->PlayOnAction(i);
        }
    }
}

// A refilled slot never repeats a kind that a slot already holds, so the three missions always differ.
void GameManager::RefillMission(int32_t missionIndex)
{
    std::vector<Mission> candidates = {Mission::TierInCountry, Mission::PlayInCountry, Mission::PlayOneTime,
                                       Mission::ConstructTier, Mission::Share};
    // The slot being refilled is counted as well, so its own current kind is ruled out and the new
    // mission is of another kind. None and Adballoon are not candidates and remove nothing.
    for (int32_t i = 0; i < MISSION_SLOT_COUNT; ++i) {
        auto held = std::find(candidates.begin(), candidates.end(), GameData::GetMissionType(i));
        if (held != candidates.end()) candidates.erase(held);
    }
    if (candidates.empty()) return;  // five kinds, three slots: cannot happen
    const Mission kind =
        candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
    GameData::SetMissionType(missionIndex, kind);
    const PlayerStatistics& stat = *GameData::_playerStat;
    int32_t maximum = 1;
    switch (kind) {
        case Mission::TierInCountry: {
            const int32_t c = PickUnlockedCountry();
            const int32_t top =
                World_Constans::GetCountryLandmarkTier(static_cast<WorldManager::Country>(c), Difficulty::Master);
            // The target lies within one tier of the best found so far, then is held between 4 and
            // the country's Master top tier. With 6 found and a top of 10 it is 5, 6 or 7; with
            // nothing found it is 4. The floor is applied last, so it wins over a lower top.
            int32_t t = Utility::AddSaturated(stat._countryFoundTier[c], engine::Random::Range(-1, 2));
            t = std::max(std::min(t, top), 4);
            GameData::SetMissionParam(missionIndex, 0, c);
            GameData::SetMissionParam(missionIndex, 1, t);
            break;
        }
        case Mission::PlayInCountry: {
            const int32_t c = PickUnlockedCountry();
            // AllClear is a finished state rather than a difficulty to play, so the mission asks
            // for Master instead.
            const Difficulty d =
                stat._countryDifficulty[c] == Difficulty::AllClear ? Difficulty::Master : stat._countryDifficulty[c];
            GameData::SetMissionParam(missionIndex, 0, c);
            GameData::SetMissionParam(missionIndex, 1, static_cast<int32_t>(d));
            break;
        }
        case Mission::PlayOneTime:
            GameData::SetMissionParam(missionIndex, 0, PickUnlockedCountry());
            break;
        case Mission::ConstructTier: {
            int32_t m = 0;
            const int32_t countries = std::min(stat._countryFoundTier.Count(), World_Constans::COUNTRY_MAX_COUNT);
            for (int32_t c = 0; c < countries; ++c) m = std::max(m, stat._countryFoundTier[c]);
            constexpr int32_t lowest = World_Constans::FIRST_REWARD_TIER;
            // The highest tier found in any country is left out of the draw: with lowest 5 and m
            // 8, it gives 5, 6 or 7. When m is not above lowest the range would be empty, so
            // lowest is used directly.
            GameData::SetMissionParam(missionIndex, 0, m > lowest ? engine::Random::Range(lowest, m) : lowest);
            // Between 3 and 10 constructions; the other kinds keep the maximum of 1.
            maximum = engine::Random::Range(3, 11);
            break;
        }
        default:
            break;
    }
    // Progress restarts at zero, or the new mission would inherit the count of the one it
    // replaces.
    GameData::SetMissionProgress(missionIndex, 0);
    GameData::SetMaxMissionProgress(missionIndex, maximum);
    StoreReward(missionIndex);
    RefreshBadges();
}

// Either screen may be absent, depending on the scene, so each is told only if it exists. Call
// this after the slots have changed.
void GameManager::RefreshBadges()
{
    if (WorldMainUIController* world = WorldMainUIController::_instance) world->SetMissionNotiUIState();
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance) hud->SetMissionNotiUIState();
}

// A new player's first missions are fixed and easy, so the first game already completes one.
void GameManager::GiveFirstMissions()
{
    Log::Info("First Mission Get");
    GameData::SetIsFirstMissionClear();
    // A single report of tier 5 in Egypt completes this one.
    StoreMission(0, Mission::TierInCountry, static_cast<int32_t>(WorldManager::Country::Egypt), 5, 1);
    StoreReward(0);
    StoreMission(1, Mission::PlayOneTime, static_cast<int32_t>(WorldManager::Country::Egypt), 0, 1);
    StoreReward(1);
    StoreMission(2, Mission::Share, 0, 0, 1);
    StoreReward(2);
    RefreshBadges();
}

// Runs every second: empty slots and slots whose refill time has come get a new mission.
void GameManager::CheckRefresh()
{
    // Both conditions must hold: no tier found yet in country 0, and the first-mission flag not
    // set. The three slots have just been written, so the refill pass is skipped for this tick.
    if (GameData::_playerStat->_countryFoundTier[0] == 0 && !GameData::GetIsFirstMission()) {
        GiveFirstMissions();
        return;
    }
    // Read once, so the three slots are judged against the same moment.
    const engine::DateTime now = engine::Clock::Now();
    for (int32_t i = 0; i < MISSION_SLOT_COUNT; ++i) {
        const Mission kind = GameData::GetMissionType(i);
        // An empty slot waits for its refresh time to pass. A slot holding Adballoon, or
        // TierInCountry with a country index of 8 or more, is replaced at once without waiting;
        // other missions stay, finished or not.
        const bool refill = kind == Mission::None
                                ? GameData::GetMissionRefreshTime(i) < now
                                : kind == Mission::Adballoon ||
                                      (kind == Mission::TierInCountry && GameData::GetMissionParams(i, 0) >= 8);
        if (!refill) continue;
        RefillMission(i);
        if (MissionUIController* screen = MissionUIController::Instance) screen->SetMissionInfo(i);
    }
}

// The missions' clock: once a second for as long as the manager lives.
engine::Routine GameManager::CheckMissionRefresh()
{
    // The first check runs before the first wait, so slots that came due while the app was closed
    // are filled as soon as the routine starts.
    for (;;) {
        CheckRefresh();
        co_await engine::WaitSeconds{MISSION_REFRESH_INTERVAL};
    }
}
