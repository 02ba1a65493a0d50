#include "data/game_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "data/nrbf/base64.h"
#include "data/nrbf/record_codec.h"
#include "data/utility.h"
#include "data/world_constans.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/services/device.h"
#include "engine/services/game_service.h"
#include "engine/services/http_client.h"

using engine::Log;
using engine::PlayerPrefs;
using Difficulty = Enums::DifficultyState;

GameData* GameData::_instance = nullptr;
std::unique_ptr<PlayerStatistics> GameData::_playerStat;
std::unique_ptr<PrevData> GameData::_prevData;
bool GameData::_isFirstLanchingAction = false;
GameData::RecordHome GameData::_recordHome = GameData::RecordHome::Own;
std::string GameData::_asideSuffix;
std::vector<std::pair<std::string, std::string>> GameData::_heldRecords;

namespace {
constexpr const char* GAME_DATA_KEY = "GameData";
constexpr const char* PREV_DATA_KEY = "PrevData";
constexpr int32_t BOARD_TILES = 16;  // the play scene's board is 4 x 4

bool ReadBool(const std::string& key, int32_t defaultValue) { return PlayerPrefs::GetInt(key, defaultValue) != 0; }
std::string Slot(const char* key, int32_t slot) { return key + std::to_string(slot); }

RecordList<int32_t> DefaultRewardList(WorldManager::Country country)
{
    RecordList<int32_t> rewards;
    const int32_t tiers = World_Constans::GetCountryLandmarkTier(country, Difficulty::Master);
    // Entry j is tier j + 1: the tiers below the first rewarded one count as collected.
    for (int32_t j = 0; j < tiers; ++j) rewards.Add(j + 1 < World_Constans::FIRST_REWARD_TIER ? 1 : 0);
    return rewards;
}

// ".corrupt", ".corrupt.2", ...: the n-th numbered key of copies kept for one reason.
std::string CopySuffix(const char* reason, int32_t n)
{
    const std::string suffix = std::string(".") + reason;
    return n == 1 ? suffix : suffix + "." + std::to_string(n);
}

bool HasRow(const std::string& key) { return PlayerPrefs::Store().GetRow(key).has_value(); }

// A stored record that cannot be used is set aside, never lost, before anything replaces it. A copy is never
// overwritten: it takes the first free numbered key, a text kept already is not kept twice (a record that is
// not replaced at once would otherwise be copied at every start), and once every key is taken the first copies
// stay and this one is only logged.
void KeepAside(const char* key, const std::string& text, const std::string& why)
{
    const std::string what = std::string("GameData cannot use the stored ") + key + " (" + why + ")";
    for (int32_t n = 1; n <= GameData::MAX_KEPT_COPIES; ++n) {
        const std::string copy = key + CopySuffix("corrupt", n);
        const std::optional<engine::PrefRow> held = PlayerPrefs::Store().GetRow(copy);
        if (!held) {
            PlayerPrefs::SetString(copy, text);
            Log::Error(what + "; kept under " + copy);
            return;
        }
        if (held->kind == "string" && held->text == text) {
            Log::Error(what + "; kept already under " + copy);
            return;
        }
    }
    Log::Error(what + "; " + std::to_string(GameData::MAX_KEPT_COPIES) + " copies are kept already (" + key +
               CopySuffix("corrupt", 1) + " to " + key + CopySuffix("corrupt", GameData::MAX_KEPT_COPIES) +
               "): no more copies are kept, this one is not");
}

// What a record key holds: its text, or (with a problem) a row of another kind whose text is to be kept aside.
struct StoredRecord {
    std::string text;
    std::string problem;
};

// A record stored under the wrong kind is not "no record": its text comes back with the problem, to be kept aside.
StoredRecord ReadStoredRecord(const char* key)
{
    engine::PrefsStore& store = PlayerPrefs::Store();
    std::optional<engine::PrefValue> value = store.Get(key);
    if (value && std::holds_alternative<std::string>(*value)) return {std::get<std::string>(std::move(*value)), {}};
    std::optional<engine::PrefRow> row = store.GetRow(key);
    if (!row) return {};
    return {row->text, "a preference of kind \"" + row->kind + "\" that does not read as a string"};
}

// A stored value the game cannot use, read as `sound`, with a log line when the two differ.
int32_t ReadAs(const std::string& what, int32_t value, int32_t sound)
{
    if (sound != value) {
        Log::Warning("GameData " + what + " holds " + std::to_string(value) + ", which the game cannot use; read as " +
                     std::to_string(sound));
    }
    return sound;
}

int32_t Nearest(const std::string& what, int32_t value, int32_t low, int32_t high)
{
    return ReadAs(what, value, std::clamp(value, low, high));
}

// The same for a preference: the game reads some every second, so each key and value is logged once.
int32_t ReadPrefAs(const std::string& key, int32_t value, int32_t sound)
{
    static std::set<std::string> reported;
    if (sound == value || !reported.insert(key + "=" + std::to_string(value)).second) return sound;
    return ReadAs("\"" + key + "\"", value, sound);
}

int32_t ReadInRange(const std::string& key, int32_t defaultValue, int32_t low, int32_t high)
{
    const int32_t value = PlayerPrefs::GetInt(key, defaultValue);
    return ReadPrefAs(key, value, std::clamp(value, low, high));
}

int32_t ReadCount(const std::string& key) { return ReadInRange(key, 0, 0, std::numeric_limits<int32_t>::max()); }

// Values of the player record that the game cannot use read as the nearest ones it can. In memory only: the
// record is stored with them at its next save, never for them. Entries past the eighth country are left as they
// are: nothing reads them.
void ReadSoundValues(PlayerStatistics& stat)
{
    using Country = WorldManager::Country;
    auto nearest = [](const std::string& what, auto value, auto low, auto high) {
        const int32_t sound =
            Nearest(what, static_cast<int32_t>(value), static_cast<int32_t>(low), static_cast<int32_t>(high));
        return static_cast<decltype(value)>(sound);
    };
    stat._selectedCountry = nearest("_selectedCountry", stat._selectedCountry, Country::Egypt, Country::Korea);
    stat._selectedDifficulty =
        nearest("_selectedDifficulty", stat._selectedDifficulty, Difficulty::Normal, Difficulty::Master);
    for (int32_t c = 0; c < std::min(stat._countryDifficulty.Count(), World_Constans::COUNTRY_MAX_COUNT); ++c) {
        // Egypt is open from the start: without it no country could be played.
        const Difficulty lowest = c == 0 ? Difficulty::Normal : Difficulty::None;
        Difficulty& progress = stat._countryDifficulty.At(c);
        progress = nearest("_countryDifficulty[" + std::to_string(c) + "]", progress, lowest, Difficulty::AllClear);
    }
    for (int32_t c = 0; c < std::min(stat._countryFoundTier.Count(), World_Constans::COUNTRY_MAX_COUNT); ++c) {
        const int32_t top = World_Constans::GetCountryLandmarkTier(static_cast<Country>(c), Difficulty::Master);
        int32_t& found = stat._countryFoundTier.At(c);
        found = Nearest("_countryFoundTier[" + std::to_string(c) + "]", found, 0, top);
    }
}

// Why the saved game cannot be continued, or empty when it can: every board must be one the play scene can show
// and undo to (16 tiers from 0 to the landmark of its country and difficulty, at least one block), with a score
// for each.
std::string UnplayableReason(const PrevData& prev)
{
    const auto& boards = prev._prevRideIndexList;
    if (boards.Empty()) return {};
    const auto country = static_cast<int32_t>(prev._prevSelectedCountry);
    const auto difficulty = static_cast<int32_t>(prev._prevCountryDifficulty);
    if (country < 0 || country >= World_Constans::COUNTRY_MAX_COUNT) {
        return "country " + std::to_string(country) + " does not exist";
    }
    if (difficulty < static_cast<int32_t>(Difficulty::Normal) ||
        difficulty > static_cast<int32_t>(Difficulty::Master)) {
        return "difficulty " + std::to_string(difficulty) + " cannot be played";
    }
    if (prev._prevScoreList.Count() < boards.Count()) {
        return std::to_string(prev._prevScoreList.Count()) + " scores for " + std::to_string(boards.Count()) +
               " boards";
    }
    const int32_t landmark =
        World_Constans::GetCountryLandmarkTier(prev._prevSelectedCountry, prev._prevCountryDifficulty);
    for (int32_t i = 0; i < boards.Count(); ++i) {
        const std::string board = "board " + std::to_string(i);
        if (!boards[i]) return board + " is null";
        if (boards[i]->Count() != BOARD_TILES) return board + " has " + std::to_string(boards[i]->Count()) + " tiles";
        bool any = false;
        for (int32_t tier : boards[i]->Items()) {
            if (tier < 0 || tier > landmark) {
                return board + " holds tier " + std::to_string(tier) + ", outside 0.." + std::to_string(landmark);
            }
            any = any || tier > 0;
        }
        if (!any) return board + " is empty";
    }
    return {};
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

std::vector<uint8_t> GameData::ObjectToByteArray(const PlayerStatistics& record)
{
    return nrbf::RecordCodec::EncodePlayerStatistics(record);
}
std::vector<uint8_t> GameData::ObjectToByteArray(const PrevData& record)
{
    return nrbf::RecordCodec::EncodePrevData(record);
}

std::optional<PlayerStatistics> GameData::ByteArrayToPlayerStatistics(std::span<const uint8_t> bytes,
                                                                      std::string* error)
{
    return nrbf::RecordCodec::DecodePlayerStatistics(bytes, error);
}

std::optional<PrevData> GameData::ByteArrayToPrevData(std::span<const uint8_t> bytes, std::string* error)
{
    return nrbf::RecordCodec::DecodePrevData(bytes, error);
}

// No stored record is a new player; an unreadable one is kept aside first, so a bad load never costs the real one.
void GameData::LoadData()
{
    const StoredRecord stored = ReadStoredRecord(GAME_DATA_KEY);
    // A store still locked at start-up that gives no player may yet hold one: what this run makes must not
    // replace it unseen.
    const bool unseen = PlayerPrefs::Store().IsWaitingForLock() && stored.text.empty() && stored.problem.empty();
    _recordHome = unseen ? RecordHome::Held : RecordHome::Own;
    _asideSuffix.clear();
    _heldRecords.clear();
    if (!stored.problem.empty()) {
        KeepAside(GAME_DATA_KEY, stored.text, stored.problem);
        CreateNewPlayer();
        return;
    }
    if (stored.text.empty()) {
        CreateNewPlayer();
        return;
    }
    std::string error;
    std::optional<PlayerStatistics> loaded;
    if (auto bytes = nrbf::Base64::Decode(stored.text, &error)) loaded = ByteArrayToPlayerStatistics(*bytes, &error);
    if (!loaded) {
        KeepAside(GAME_DATA_KEY, stored.text, error);
        CreateNewPlayer();
        return;
    }
    _playerStat = std::make_unique<PlayerStatistics>(std::move(*loaded));
    const bool countries = RepairCountries(*_playerStat);
    ReadSoundValues(*_playerStat);
    const bool unlocks = RepairUnlocks(*_playerStat);
    if (countries || unlocks) SaveData(false);
}

// The first start of the game: Egypt open at Normal, three of each item.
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

// Records from before a country was added get its entries, so every per-country read stays in range.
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
        stat._countryFoundTierReward.Add(
            DefaultRewardList(static_cast<WorldManager::Country>(stat._countryFoundTierReward.Count())));
        changed = true;
    }
    return changed;
}

// A country past Normal always opens the next one; an old record may have missed that step.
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

// The identity a backup is kept under: the platform's account on phones, the device everywhere else.
std::string GameData::CloudUserId()
{
    switch (engine::Application::platform()) {
        case engine::Application::RuntimePlatform::Android:
        case engine::Application::RuntimePlatform::IPhonePlayer:
            return engine::GameService::UserId();
        case engine::Application::RuntimePlatform::Desktop:
            break;
    }
    return engine::Device::UniqueIdentifier();
}

// The cloud backup is keyed by the platform's account; on desktop, by the device once the player signed in.
std::optional<std::string> GameData::BackupUserName()
{
    switch (engine::Application::platform()) {
        case engine::Application::RuntimePlatform::Android:
        case engine::Application::RuntimePlatform::IPhonePlayer:
            if (!engine::GameService::IsAuthenticated()) return std::nullopt;
            return CloudUserId();
        case engine::Application::RuntimePlatform::Desktop:
            break;
    }
    if (!_instance || GetLogInType() != Enums::LogInType::SocialLogIn) return std::nullopt;
    return CloudUserId();
}

// Every save is local first; with cloud mirroring a signed-in player's record is then sent, and the save never
// waits for it.
void GameData::SaveData(bool isCloud)
{
    if (!_playerStat) return;
    const std::string text = nrbf::Base64::Encode(ObjectToByteArray(*_playerStat));
    WriteRecord(GAME_DATA_KEY, text);
    if (!isCloud) return;
    if (const std::optional<std::string> userName = BackupUserName()) {
        PostGameData(World_Constans::_gameDataServerUrl, World_Constans::_gameDataServerAppKey, *userName, text,
                     nullptr, nullptr);
    }
}

// The seconds of the clock vary the address between requests, as the service expects.
std::string GameData::CloudRequestUrl(const std::string& endpoint)
{
    return endpoint + "?dnl=" + std::to_string(engine::Clock::Now().second());
}

// Nothing leaves the game for an address that is not a proper https one, nor without the object that runs it.
bool GameData::CanSendTo(const char* who, const std::string& endpoint)
{
    const std::string head = std::string("GameData ") + who + ": ";
    if (endpoint.empty()) {
        Log::Warning(head + "no backup server is set (GameDataServerUrl); nothing sent");
        return false;
    }
    if (!engine::HttpClient::IsAllowedUrl(endpoint)) {
        Log::Warning(head + "the backup server address is not an https address; nothing sent");
        return false;
    }
    if (!_instance) {
        Log::Warning(head + "the store's object is gone; nothing sent");
        return false;
    }
    return true;
}

void GameData::PostGameData(const std::string& endpoint, const std::string& appKey, const std::string& userName,
                            const std::string& gameData, VoidCallback successCallback, VoidCallback failedCallback)
{
    if (!CanSendTo("PostGameData", endpoint)) {
        if (failedCallback) failedCallback();
        return;
    }
    nlohmann::ordered_json body;
    body["appkey"] = appKey;
    body["username"] = userName;
    body["order"] = 0;
    body["data"] = gameData;
    // A platform's user id is outside text: a byte that is not UTF-8 is replaced rather than thrown on.
    _instance->StartRoutine(_instance->AsyncProtocol(
        CloudRequestUrl(endpoint), body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
        std::move(successCallback), std::move(failedCallback)));
}

void GameData::LoadGameDataFromServer(const std::string& endpoint, const std::string& appKey,
                                      ByteCallback successCallback, VoidCallback failedCallback)
{
    if (!CanSendTo("LoadGameDataFromServer", endpoint)) {
        if (failedCallback) failedCallback();
        return;
    }
    nlohmann::ordered_json body;
    body["appkey"] = appKey;
    body["username"] = CloudUserId();
    body["order"] = 1;
    _instance->StartRoutine(_instance->LoadAsyncProtocol(
        CloudRequestUrl(endpoint), body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
        std::move(successCallback), std::move(failedCallback)));
}

// The upload: its answer is not read; a failure only logs, the record being safe in the store already.
engine::Routine GameData::AsyncProtocol(std::string connectUrl, std::string body, VoidCallback successCallback,
                                        VoidCallback failedCallback)
{
    const std::string host = engine::HttpClient::HostOf(connectUrl);
    std::unique_ptr<engine::HttpExchange> request = engine::HttpClient::Send(
        {engine::HttpRequest::Method::Post, std::move(connectUrl), std::move(body), {}, {}, UPLOAD_LIMIT_SECONDS});
    const int64_t started = engine::Time::UnscaledTimeNs();
    const int64_t limit = engine::Time::SecondsToNs(UPLOAD_LIMIT_SECONDS);
    while (!request->IsDone() && engine::Time::UnscaledTimeNs() - started < limit) co_await engine::NextFrame{};
    if (!request->IsDone() || !request->Response().error.empty()) {
        const std::string why = request->IsDone() ? request->Response().error : "no answer within 5 s";
        request.reset();
        Log::Warning("GameData AsyncProtocol: the backup to " + host + " failed (" + why + "); kept locally");
        if (failedCallback) failedCallback();
        co_return;
    }
    request.reset();
    Log::Info("GameData AsyncProtocol: backed up to " + host);
    if (successCallback) successCallback();
}

// The download: a quoted Base64 text is the record, "error" is the service's "none"; anything else that cannot be
// a record is a failure too, so the caller never replaces the local record with it.
engine::Routine GameData::LoadAsyncProtocol(std::string connectUrl, std::string body, ByteCallback successCallback,
                                            VoidCallback failedCallback)
{
    const std::string host = engine::HttpClient::HostOf(connectUrl);
    std::unique_ptr<engine::HttpExchange> request = engine::HttpClient::Send(
        {engine::HttpRequest::Method::Post, std::move(connectUrl), std::move(body), {}, {}, DOWNLOAD_LIMIT_SECONDS});
    const int64_t started = engine::Time::UnscaledTimeNs();
    const int64_t limit = engine::Time::SecondsToNs(DOWNLOAD_LIMIT_SECONDS);
    bool failed = false;
    while (!request->IsDone()) {
        if (engine::Time::UnscaledTimeNs() - started > limit) {
            failed = true;
            break;
        }
        co_await engine::NextFrame{};
    }
    std::string why = failed ? "no answer within 10 s" : request->Response().error;
    std::string text = failed ? std::string() : request->Response().body;
    request.reset();  // a late answer has nowhere to go
    std::optional<std::vector<uint8_t>> bytes;
    if (why.empty()) {
        std::erase(text, '"');
        if (text == "error") why = "the server holds no backup for this player";
    }
    if (why.empty() && successCallback) {
        // The runtime's decoder skips white space; ours is strict, so it goes first.
        std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
        std::string decodeError;
        bytes = nrbf::Base64::Decode(text, &decodeError);
        if (!bytes) {
            why = "the answer is not Base64";
        } else if (!ByteArrayToPlayerStatistics(*bytes, &decodeError)) {
            why = "the answer is no player record (" + decodeError + ")";
        }
    }
    if (!why.empty()) {
        Log::Warning("GameData LoadAsyncProtocol: the download from " + host + " failed (" + why +
                     "); the local record stays");
        if (failedCallback) failedCallback();
        co_return;
    }
    Log::Info("GameData LoadAsyncProtocol: downloaded the backup from " + host);
    if (successCallback) successCallback(std::move(*bytes));
}

bool GameData::IsRunKeptAside() { return _recordHome == RecordHome::Aside || _recordHome == RecordHome::Nowhere; }

// While the store is still locked by another run, writes wait in memory rather than replacing a record not yet seen.
void GameData::WriteRecord(const char* key, std::string text)
{
    if (_recordHome == RecordHome::Held) {
        std::erase_if(_heldRecords, [key](const auto& held) { return held.first == key; });
        _heldRecords.emplace_back(key, std::move(text));
        if (!SettleRecordHome()) return;
        for (const auto& [heldKey, heldText] : _heldRecords) WriteRecordNow(heldKey, heldText);
        _heldRecords.clear();
        return;
    }
    WriteRecordNow(key, text);
}

// Where a record goes depends on how the store was found: its own key, an aside copy, or nowhere.
void GameData::WriteRecordNow(const std::string& key, const std::string& text)
{
    switch (_recordHome) {
        case RecordHome::Own:
            PlayerPrefs::SetString(key, text);
            break;
        case RecordHome::Aside:
            PlayerPrefs::SetString(key + _asideSuffix, text);
            break;
        case RecordHome::Held:
        case RecordHome::Nowhere:
            break;
    }
}

// Once a store that was locked at start-up can be read: a store without a player takes this run's records as
// its own; a store with one keeps it as it is (the player sees it at the next start) and this run's records go
// under the first pair of free "lockedrun" keys.
bool GameData::SettleRecordHome()
{
    engine::PrefsStore& store = PlayerPrefs::Store();
    if (store.IsWaitingForLock()) store.Retry();
    if (store.IsWaitingForLock()) return false;
    if (!store.Ok() || (!HasRow(GAME_DATA_KEY) && !HasRow(PREV_DATA_KEY))) {
        _recordHome = RecordHome::Own;  // nothing stored to protect, or a store that no longer writes its file
        return true;
    }
    for (int32_t n = 1; n <= MAX_KEPT_COPIES; ++n) {
        const std::string suffix = CopySuffix("lockedrun", n);
        if (HasRow(GAME_DATA_KEY + suffix) || HasRow(PREV_DATA_KEY + suffix)) continue;
        _recordHome = RecordHome::Aside;
        _asideSuffix = suffix;
        Log::Warning(
            std::string("GameData: the preferences hold a player this run could not read at start-up; it stays as "
                        "it is, and this run's records are kept under ") +
            GAME_DATA_KEY + suffix + " and " + PREV_DATA_KEY + suffix);
        return true;
    }
    _recordHome = RecordHome::Nowhere;
    Log::Error("GameData: the preferences hold a player this run could not read at start-up, and the records of " +
               std::to_string(MAX_KEPT_COPIES) + " such runs are kept already: this run's records are not saved");
    return true;
}

// A restored backup replaces the record, but never locks a country this device had opened since it was taken.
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
        const bool backupLocked =
            i < loaded->_countryDifficulty.Count() && loaded->_countryDifficulty[i] == Difficulty::None;
        keep[i] = localNormal && backupLocked;
    }
    _playerStat = std::make_unique<PlayerStatistics>(std::move(*loaded));
    RepairCountries(*_playerStat);
    ReadSoundValues(*_playerStat);
    for (int32_t i = 1; i < World_Constans::COUNTRY_MAX_COUNT; ++i) {
        if (keep[i]) _playerStat->_countryDifficulty.Set(i, Difficulty::Normal);
    }
    SaveData(false);
}

// The saved board is checked as strictly as the player record: unreadable or unplayable, it is kept aside.
void GameData::LoadPrevData()
{
    _prevData = std::make_unique<PrevData>();
    const StoredRecord stored = ReadStoredRecord(PREV_DATA_KEY);
    if (!stored.problem.empty()) {
        KeepAside(PREV_DATA_KEY, stored.text, stored.problem);
        return;
    }
    if (stored.text.empty()) return;
    std::string error;
    std::optional<PrevData> loaded;
    if (auto bytes = nrbf::Base64::Decode(stored.text, &error)) loaded = ByteArrayToPrevData(*bytes, &error);
    if (!loaded) {
        KeepAside(PREV_DATA_KEY, stored.text, error);
        return;
    }
    // A saved game that cannot be played would lock the player out at every start: it goes aside, a new game starts.
    if (const std::string reason = UnplayableReason(*loaded); !reason.empty()) {
        KeepAside(PREV_DATA_KEY, stored.text, "the saved game cannot be played: " + reason);
        return;
    }
    *_prevData = std::move(*loaded);
}

// The saved board carries the country and difficulty it was played in, so it is never continued elsewhere.
void GameData::SavePrevData()
{
    _prevData->_prevSelectedCountry = _playerStat->_selectedCountry;
    _prevData->_prevCountryDifficulty = _playerStat->_selectedDifficulty;
    WriteRecord(PREV_DATA_KEY, nrbf::Base64::Encode(ObjectToByteArray(*_prevData)));
}

// Dropping the saved board is saved at once: a quit right after must not offer it back.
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

Enums::LogInType GameData::GetLogInType()
{
    return static_cast<Enums::LogInType>(ReadInRange("LogInType", 0, 0, static_cast<int32_t>(Enums::LogInType::Guest)));
}
void GameData::SetLogInType(Enums::LogInType type) { PlayerPrefs::SetInt("LogInType", static_cast<int32_t>(type)); }

// --- mission slots

// A kind the game does not know reads as an empty slot, which the mission check refills at its refresh time.
Enums::MissionType GameData::GetMissionType(int32_t slot)
{
    const std::string key = Slot("MissionType", slot);
    const int32_t none = static_cast<int32_t>(Enums::MissionType::None);
    const int32_t kind = PlayerPrefs::GetInt(key, none);
    return static_cast<Enums::MissionType>(ReadPrefAs(key, kind, kind >= 0 && kind <= none ? kind : none));
}
void GameData::SetMissionType(int32_t slot, Enums::MissionType type)
{
    PlayerPrefs::SetInt(Slot("MissionType", slot), static_cast<int32_t>(type));
}

int32_t GameData::GetMissionParams(int32_t slot, int32_t index)
{
    return PlayerPrefs::GetInt(Slot("MissionParam", slot) + "_" + std::to_string(index), 0);
}
void GameData::SetMissionParam(int32_t slot, int32_t index, int32_t value)
{
    PlayerPrefs::SetInt(Slot("MissionParam", slot) + "_" + std::to_string(index), value);
}

int32_t GameData::GetMissionProgress(int32_t slot) { return ReadCount(Slot("MissionProgress", slot)); }
void GameData::SetMissionProgress(int32_t slot, int32_t value)
{
    PlayerPrefs::SetInt(Slot("MissionProgress", slot), value);
}
int32_t GameData::GetMaxMissionProgress(int32_t slot) { return ReadCount(Slot("MaxMissionProgress", slot)); }
void GameData::SetMaxMissionProgress(int32_t slot, int32_t value)
{
    PlayerPrefs::SetInt(Slot("MaxMissionProgress", slot), value);
}

Enums::ItemType GameData::GetMissionRewardItemType(int32_t slot)
{
    const auto last = static_cast<int32_t>(Enums::ItemType::TierUp);
    return static_cast<Enums::ItemType>(ReadInRange(Slot("MissionRewardItemType", slot), 0, 0, last));
}
void GameData::SetMissionRewardItemType(int32_t slot, Enums::ItemType type)
{
    PlayerPrefs::SetInt(Slot("MissionRewardItemType", slot), static_cast<int32_t>(type));
}
int32_t GameData::GetMissionRewardCount(int32_t slot) { return ReadCount(Slot("MissionRewardCount", slot)); }
void GameData::SetMissionRewardCount(int32_t slot, int32_t value)
{
    PlayerPrefs::SetInt(Slot("MissionRewardCount", slot), value);
}

engine::DateTime GameData::GetMissionRefreshTime(int32_t slot)
{
    return Utility::StringToDateTime(PlayerPrefs::GetString(Slot("MissionRefreshTime", slot)));
}
void GameData::SetMissionRefreshTime(int32_t slot, const engine::DateTime& time)
{
    PlayerPrefs::SetString(Slot("MissionRefreshTime", slot), Utility::DateTimeToString(time));
}

// --- timers

engine::DateTime GameData::GetAdGiftRefreshTime()
{
    return Utility::StringToDateTime(PlayerPrefs::GetString("AdGiftRefreshTime"));
}
void GameData::SetAdGiftRefreshTime(const engine::DateTime& time)
{
    PlayerPrefs::SetString("AdGiftRefreshTime", Utility::DateTimeToString(time));
}

// A changed clock may push the time ahead (the longer wait shows); a day or more ahead, or a date before any
// release, is no time the game wrote: it reads as absent and is replaced, so that it is reported once.
engine::DateTime GameData::GetItemAdTime()
{
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime absent = now.AddSeconds(-180);
    const std::string text = PlayerPrefs::GetString("ItemAdTime");
    if (text.empty()) return absent;
    const auto parsed = engine::DateTime::Parse(text, ITEM_AD_TIME_PATTERN);
    if (parsed && *parsed >= ITEM_AD_TIME_EARLIEST && parsed->SecondsSince(now) <= ITEM_AD_TIME_MAX_AHEAD_SECONDS) {
        return *parsed;
    }
    Log::Warning("GameData ItemAdTime cannot be read (\"" + text + "\"); taken as absent");
    SetItemAdTime(absent);
    return absent;
}
void GameData::SetItemAdTime(const engine::DateTime& time)
{
    PlayerPrefs::SetString("ItemAdTime", time.Format(ITEM_AD_TIME_PATTERN));
}

// --- flags and settings

int32_t GameData::GetEcoLevel() { return ReadInRange("EcoLevel", 0, 0, 2); }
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
