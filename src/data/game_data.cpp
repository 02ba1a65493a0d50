#include "data/game_data.h"

#include <string>

#include "data/nrbf/base64.h"
#include "data/nrbf/record_codec.h"
#include "data/utility.h"
#include "data/world_constans.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/services/device.h"
#include "engine/services/game_service.h"

using engine::Log;
using engine::PlayerPrefs;
using Difficulty = Enums::DifficultyState;

GameData* GameData::_instance = nullptr;
std::unique_ptr<PlayerStatistics> GameData::_playerStat;
std::unique_ptr<PrevData> GameData::_prevData;
bool GameData::_isFirstLanchingAction = false;

namespace {
constexpr const char* GAME_DATA_KEY = "GameData";
constexpr const char* PREV_DATA_KEY = "PrevData";

bool ReadBool(const std::string& key, int32_t defaultValue) { return PlayerPrefs::GetInt(key, defaultValue) != 0; }
std::string Slot(const char* key, int32_t slot) { return key + std::to_string(slot); }

RecordList<int32_t> DefaultRewardList(WorldManager::Country country)
{
    RecordList<int32_t> rewards;
    const int32_t tiers = World_Constans::GetCountryLandmarkTier(country, Difficulty::Master);
    for (int32_t j = 0; j < tiers; ++j) rewards.Add(j < 3 ? 1 : 0);
    return rewards;
}

// A stored record that cannot be read is set aside, never lost, before anything replaces it.
void KeepCorrupt(const char* key, const std::string& text, const std::string& why)
{
    Log::Error(std::string("GameData cannot read the stored ") + key + " (" + why + "); kept under " + key + ".corrupt");
    PlayerPrefs::SetString(std::string(key) + ".corrupt", text);
}
}  // namespace

// --- the store's scene object

void GameData::Awake()
{
    if (_instance && _instance != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void GameData::OnDestroy()
{
    if (_instance == this) _instance = nullptr;
}

// --- records

std::vector<uint8_t> GameData::ObjectToByteArray(const PlayerStatistics& record) { return nrbf::RecordCodec::EncodePlayerStatistics(record); }
std::vector<uint8_t> GameData::ObjectToByteArray(const PrevData& record) { return nrbf::RecordCodec::EncodePrevData(record); }

std::optional<PlayerStatistics> GameData::ByteArrayToPlayerStatistics(std::span<const uint8_t> bytes, std::string* error)
{
    return nrbf::RecordCodec::DecodePlayerStatistics(bytes, error);
}

std::optional<PrevData> GameData::ByteArrayToPrevData(std::span<const uint8_t> bytes, std::string* error)
{
    return nrbf::RecordCodec::DecodePrevData(bytes, error);
}

void GameData::LoadData()
{
    const std::string text = PlayerPrefs::GetString(GAME_DATA_KEY);
    if (text.empty()) {
        CreateNewPlayer();
        return;
    }
    std::string error;
    std::optional<PlayerStatistics> loaded;
    if (auto bytes = nrbf::Base64::Decode(text, &error)) loaded = ByteArrayToPlayerStatistics(*bytes, &error);
    if (!loaded) {
        KeepCorrupt(GAME_DATA_KEY, text, error);
        CreateNewPlayer();
        return;
    }
    _playerStat = std::make_unique<PlayerStatistics>(std::move(*loaded));
    const bool countries = RepairCountries(*_playerStat);
    const bool unlocks = RepairUnlocks(*_playerStat);
    if (countries || unlocks) SaveData(false);
}

void GameData::CreateNewPlayer()
{
    _playerStat = std::make_unique<PlayerStatistics>();
    PlayerStatistics& stat = *_playerStat;
    for (int32_t c = 0; c < World_Constans::COUNTRY_MAX_COUNT; ++c) {
        stat._countryDifficulty.Add(c == 0 ? Difficulty::Normal : Difficulty::None);
        stat._countryFoundTier.Add(0);
        stat._countryFoundTierReward.Add(DefaultRewardList(static_cast<WorldManager::Country>(c)));
    }
    stat._selectedCountry = WorldManager::Country::Egypt;
    stat._selectedDifficulty = Difficulty::Normal;
    AddItem(Enums::ItemType::Undo, 3);
    AddItem(Enums::ItemType::Cleaner, 3);
    AddItem(Enums::ItemType::ClearLowTier, 3);
    AddItem(Enums::ItemType::TierUp, 3);
    stat._isShowSortAd = false;
}

bool GameData::RepairCountries(PlayerStatistics& stat)
{
    bool changed = false;
    while (stat._countryDifficulty.Count() < World_Constans::COUNTRY_MAX_COUNT) {
        stat._countryDifficulty.Add(Difficulty::None);
        changed = true;
    }
    while (stat._countryFoundTier.Count() < World_Constans::COUNTRY_MAX_COUNT) {
        stat._countryFoundTier.Add(0);
        changed = true;
    }
    while (stat._countryFoundTierReward.Count() < World_Constans::COUNTRY_MAX_COUNT) {
        stat._countryFoundTierReward.Add(DefaultRewardList(static_cast<WorldManager::Country>(stat._countryFoundTierReward.Count())));
        changed = true;
    }
    return changed;
}

bool GameData::RepairUnlocks(PlayerStatistics& stat)
{
    bool changed = false;
    auto& progress = stat._countryDifficulty;
    for (int32_t k = 0; k + 1 < progress.Count(); ++k) {
        if (progress[k] > Difficulty::Normal && progress[k + 1] == Difficulty::None) {
            progress.Set(k + 1, Difficulty::Normal);
            changed = true;
        }
    }
    return changed;
}

std::optional<std::string> GameData::BackupUserName()
{
    switch (engine::Application::platform()) {
        case engine::Application::RuntimePlatform::Android:
        case engine::Application::RuntimePlatform::IPhonePlayer:
            if (!engine::GameService::IsAuthenticated()) return std::nullopt;
            return engine::GameService::UserId();
        case engine::Application::RuntimePlatform::Desktop: break;
    }
    if (!_instance || GetLogInType() != Enums::LogInType::SocialLogIn) return std::nullopt;
    return engine::Device::UniqueIdentifier();
}

void GameData::SaveData(bool isCloud)
{
    if (!_playerStat) return;
    const std::string text = nrbf::Base64::Encode(ObjectToByteArray(*_playerStat));
    PlayerPrefs::SetString(GAME_DATA_KEY, text);
    if (isCloud && BackupUserName()) Log::Info("GameData SaveData: no cloud backup in this build; saved locally");
}

void GameData::OverwriteData(std::span<const uint8_t> loadedData)
{
    std::string error;
    std::optional<PlayerStatistics> loaded = ByteArrayToPlayerStatistics(loadedData, &error);
    if (!loaded) {
        Log::Error("GameData OverwriteData: the backup cannot be read (" + error + "); the local record stays");
        return;
    }
    bool keep[World_Constans::COUNTRY_MAX_COUNT] = {};
    for (int32_t i = 1; i < World_Constans::COUNTRY_MAX_COUNT; ++i) {
        const bool localNormal = _playerStat && i < _playerStat->_countryDifficulty.Count() &&
                                 _playerStat->_countryDifficulty[i] == Difficulty::Normal;
        const bool backupLocked = i < loaded->_countryDifficulty.Count() && loaded->_countryDifficulty[i] == Difficulty::None;
        keep[i] = localNormal && backupLocked;
    }
    _playerStat = std::make_unique<PlayerStatistics>(std::move(*loaded));
    RepairCountries(*_playerStat);
    for (int32_t i = 1; i < World_Constans::COUNTRY_MAX_COUNT; ++i) {
        if (keep[i]) _playerStat->_countryDifficulty.Set(i, Difficulty::Normal);
    }
    SaveData(false);
}

void GameData::LoadPrevData()
{
    const std::string text = PlayerPrefs::GetString(PREV_DATA_KEY);
    _prevData = std::make_unique<PrevData>();
    if (text.empty()) return;
    std::string error;
    std::optional<PrevData> loaded;
    if (auto bytes = nrbf::Base64::Decode(text, &error)) loaded = ByteArrayToPrevData(*bytes, &error);
    if (!loaded) {
        KeepCorrupt(PREV_DATA_KEY, text, error);
        return;
    }
    *_prevData = std::move(*loaded);
}

void GameData::SavePrevData()
{
    _prevData->_prevSelectedCountry = _playerStat->_selectedCountry;
    _prevData->_prevCountryDifficulty = _playerStat->_selectedDifficulty;
    PlayerPrefs::SetString(PREV_DATA_KEY, nrbf::Base64::Encode(ObjectToByteArray(*_prevData)));
}

void GameData::ClearPrevData()
{
    _prevData->_prevRideIndexList.Clear();
    _prevData->_prevScoreList.Clear();
    SavePrevData();
}

// --- items

int32_t GameData::GetItemCount(Enums::ItemType type) { return _playerStat->GetItemCount(type); }

void GameData::AddItem(Enums::ItemType type, int32_t count)
{
    _playerStat->AddItem(type, count);
    SaveData(true);
}

void GameData::UseItem(Enums::ItemType type)
{
    _playerStat->UseItem(type);
    SaveData(true);
}

// --- account

Enums::LogInType GameData::GetLogInType() { return static_cast<Enums::LogInType>(PlayerPrefs::GetInt("LogInType", 0)); }
void GameData::SetLogInType(Enums::LogInType type) { PlayerPrefs::SetInt("LogInType", static_cast<int32_t>(type)); }

// --- mission slots

Enums::MissionType GameData::GetMissionType(int32_t slot)
{
    return static_cast<Enums::MissionType>(PlayerPrefs::GetInt(Slot("MissionType", slot), static_cast<int32_t>(Enums::MissionType::None)));
}
void GameData::SetMissionType(int32_t slot, Enums::MissionType type) { PlayerPrefs::SetInt(Slot("MissionType", slot), static_cast<int32_t>(type)); }

int32_t GameData::GetMissionParams(int32_t slot, int32_t index)
{
    return PlayerPrefs::GetInt(Slot("MissionParam", slot) + "_" + std::to_string(index), 0);
}
void GameData::SetMissionParam(int32_t slot, int32_t index, int32_t value)
{
    PlayerPrefs::SetInt(Slot("MissionParam", slot) + "_" + std::to_string(index), value);
}

int32_t GameData::GetMissionProgress(int32_t slot) { return PlayerPrefs::GetInt(Slot("MissionProgress", slot), 0); }
void GameData::SetMissionProgress(int32_t slot, int32_t value) { PlayerPrefs::SetInt(Slot("MissionProgress", slot), value); }
int32_t GameData::GetMaxMissionProgress(int32_t slot) { return PlayerPrefs::GetInt(Slot("MaxMissionProgress", slot), 0); }
void GameData::SetMaxMissionProgress(int32_t slot, int32_t value) { PlayerPrefs::SetInt(Slot("MaxMissionProgress", slot), value); }

Enums::ItemType GameData::GetMissionRewardItemType(int32_t slot)
{
    return static_cast<Enums::ItemType>(PlayerPrefs::GetInt(Slot("MissionRewardItemType", slot), 0));
}
void GameData::SetMissionRewardItemType(int32_t slot, Enums::ItemType type)
{
    PlayerPrefs::SetInt(Slot("MissionRewardItemType", slot), static_cast<int32_t>(type));
}
int32_t GameData::GetMissionRewardCount(int32_t slot) { return PlayerPrefs::GetInt(Slot("MissionRewardCount", slot), 0); }
void GameData::SetMissionRewardCount(int32_t slot, int32_t value) { PlayerPrefs::SetInt(Slot("MissionRewardCount", slot), value); }

engine::DateTime GameData::GetMissionRefreshTime(int32_t slot)
{
    return Utility::StringToDateTime(PlayerPrefs::GetString(Slot("MissionRefreshTime", slot)));
}
void GameData::SetMissionRefreshTime(int32_t slot, const engine::DateTime& time)
{
    PlayerPrefs::SetString(Slot("MissionRefreshTime", slot), Utility::DateTimeToString(time));
}

// --- timers

engine::DateTime GameData::GetAdGiftRefreshTime() { return Utility::StringToDateTime(PlayerPrefs::GetString("AdGiftRefreshTime")); }
void GameData::SetAdGiftRefreshTime(const engine::DateTime& time) { PlayerPrefs::SetString("AdGiftRefreshTime", Utility::DateTimeToString(time)); }

engine::DateTime GameData::GetItemAdTime()
{
    const engine::DateTime absent = engine::Clock::Now().AddSeconds(-180);
    const std::string text = PlayerPrefs::GetString("ItemAdTime");
    if (text.empty()) return absent;
    if (auto parsed = engine::DateTime::Parse(text, ITEM_AD_TIME_PATTERN)) return *parsed;
    Log::Warning("GameData ItemAdTime cannot be read (\"" + text + "\"); taken as absent");
    return absent;
}
void GameData::SetItemAdTime(const engine::DateTime& time) { PlayerPrefs::SetString("ItemAdTime", time.Format(ITEM_AD_TIME_PATTERN)); }

// --- flags and settings

int32_t GameData::GetEcoLevel() { return PlayerPrefs::GetInt("EcoLevel", 0); }
void GameData::SetEcoLevel(int32_t level) { PlayerPrefs::SetInt("EcoLevel", level); }
bool GameData::GetIsFirstMission() { return ReadBool("IsFirstMission", 0); }
void GameData::SetIsFirstMissionClear() { PlayerPrefs::SetInt("IsFirstMission", 1); }
std::string GameData::GetReviewVersionString() { return PlayerPrefs::GetString("ReviewVersion"); }
void GameData::SetReviewVersionString(const std::string& version) { PlayerPrefs::SetString("ReviewVersion", version); }
bool GameData::GetIsClearAction() { return ReadBool("IsClearAction", 0); }
void GameData::SetIsClearAction(int32_t value) { PlayerPrefs::SetInt("IsClearAction", value); }
bool GameData::GetIsTutorialClear() { return ReadBool("IsTutorialClear", 0); }
void GameData::SetIsTutorialClear(int32_t value) { PlayerPrefs::SetInt("IsTutorialClear", value); }
bool GameData::GetIsFranceUpdateCheck() { return ReadBool("IsFranceUpdateCheck", 0); }
void GameData::SetIsFranceUpdateCheck(int32_t value) { PlayerPrefs::SetInt("IsFranceUpdateCheck", value); }
bool GameData::GetNumixToggle() { return ReadBool("NumixToggle", 1); }
void GameData::SetNumixToggle(int32_t value) { PlayerPrefs::SetInt("NumixToggle", value); }
