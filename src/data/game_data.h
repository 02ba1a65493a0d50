#pragma once
// The one place where persistent state lives: the live player and snapshot records, their stored form in the
// preference store, and typed accessors for every preference the game keeps. All of it is static; the store's
// scene object only hosts the cloud-backup routines.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/enums.h"
#include "data/player_statistics.h"
#include "data/prev_data.h"
#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"

class GameData : public engine::Behaviour {
public:
    static GameData* _instance;
    static std::unique_ptr<PlayerStatistics> _playerStat;
    static std::unique_ptr<PrevData> _prevData;
    static bool _isFirstLanchingAction;

    void Awake() override;
    void OnDestroy() override;

    // --- records
    static void LoadData();
    static void SaveData(bool isCloud);
    static void OverwriteData(std::span<const uint8_t> loadedData);
    static void LoadPrevData();
    static void SavePrevData();
    static void ClearPrevData();
    static std::vector<uint8_t> ObjectToByteArray(const PlayerStatistics& record);
    static std::vector<uint8_t> ObjectToByteArray(const PrevData& record);
    static std::optional<PlayerStatistics> ByteArrayToPlayerStatistics(std::span<const uint8_t> bytes,
                                                                       std::string* error);
    static std::optional<PrevData> ByteArrayToPrevData(std::span<const uint8_t> bytes, std::string* error);
    // Who a save with cloud backup would be sent for; empty when nobody is.
    static std::optional<std::string> BackupUserName();
    // True when the store could not be read at start-up (locked) and, once it could, held a player of its own:
    // that player stays as stored, and this run's records go under "GameData.lockedrun" and "PrevData.lockedrun"
    // (numbered), or nowhere once MAX_KEPT_COPIES of those are taken.
    static bool IsRunKeptAside();

    // --- cloud backup: requests run as routines on the store's object; the caller never waits
    using VoidCallback = std::function<void()>;
    using ByteCallback = std::function<void(std::vector<uint8_t>)>;
    static void PostGameData(const std::string& endpoint, const std::string& appKey, const std::string& userName,
                             const std::string& gameData, VoidCallback successCallback, VoidCallback failedCallback);
    static void LoadGameDataFromServer(const std::string& endpoint, const std::string& appKey,
                                       ByteCallback successCallback, VoidCallback failedCallback);
    // The routines of the two requests; each gives up after its limit, and its request goes with it.
    engine::Routine AsyncProtocol(std::string connectUrl, std::string body, VoidCallback successCallback,
                                  VoidCallback failedCallback);
    engine::Routine LoadAsyncProtocol(std::string connectUrl, std::string body, ByteCallback successCallback,
                                      VoidCallback failedCallback);
    static constexpr float UPLOAD_LIMIT_SECONDS = 5.0f;
    static constexpr float DOWNLOAD_LIMIT_SECONDS = 10.0f;

    // --- items (the wrappers save)
    static int32_t GetItemCount(Enums::ItemType type);
    static void AddItem(Enums::ItemType type, int32_t count);
    static void UseItem(Enums::ItemType type);

    // --- account
    static Enums::LogInType GetLogInType();
    static void SetLogInType(Enums::LogInType type);

    // --- mission slots
    static Enums::MissionType GetMissionType(int32_t slot);
    static void SetMissionType(int32_t slot, Enums::MissionType type);
    static int32_t GetMissionParams(int32_t slot, int32_t index);
    static void SetMissionParam(int32_t slot, int32_t index, int32_t value);
    static int32_t GetMissionProgress(int32_t slot);
    static void SetMissionProgress(int32_t slot, int32_t value);
    static int32_t GetMaxMissionProgress(int32_t slot);
    static void SetMaxMissionProgress(int32_t slot, int32_t value);
    static Enums::ItemType GetMissionRewardItemType(int32_t slot);
    static void SetMissionRewardItemType(int32_t slot, Enums::ItemType type);
    static int32_t GetMissionRewardCount(int32_t slot);
    static void SetMissionRewardCount(int32_t slot, int32_t value);
    static engine::DateTime GetMissionRefreshTime(int32_t slot);
    static void SetMissionRefreshTime(int32_t slot, const engine::DateTime& time);

    // --- timers
    static engine::DateTime GetAdGiftRefreshTime();
    static void SetAdGiftRefreshTime(const engine::DateTime& time);
    static engine::DateTime GetItemAdTime();
    static void SetItemAdTime(const engine::DateTime& time);

    // --- flags and settings
    static int32_t GetEcoLevel();
    static void SetEcoLevel(int32_t level);
    static bool GetIsFirstMission();
    static void SetIsFirstMissionClear();
    static std::string GetReviewVersionString();
    static void SetReviewVersionString(const std::string& version);
    static bool GetIsClearAction();
    static void SetIsClearAction(int32_t value);
    static bool GetIsTutorialClear();
    static void SetIsTutorialClear(int32_t value);
    static bool GetIsFranceUpdateCheck();
    static void SetIsFranceUpdateCheck(int32_t value);
    static bool GetNumixToggle();
    static void SetNumixToggle(int32_t value);

    // The text form of "ItemAdTime" (the runtime's default date-time text).
    static constexpr const char* ITEM_AD_TIME_PATTERN = "MM/dd/yyyy HH:mm:ss";
    // The readable range of "ItemAdTime": from the first release to a day ahead of the clock.
    static inline const engine::DateTime ITEM_AD_TIME_EARLIEST{2020, 1, 1, 0, 0, 0};
    static constexpr int64_t ITEM_AD_TIME_MAX_AHEAD_SECONDS = 86400;

    // Copies of stored records kept aside are never overwritten; at most this many per key and reason.
    static constexpr int32_t MAX_KEPT_COPIES = 5;

private:
    // Where this run writes its records. Held: the store was locked at start-up and gave no player, so the
    // records wait in memory until it can be read; then Own if it holds no player, else Aside (numbered
    // "lockedrun" keys), or Nowhere once every such key is taken.
    enum class RecordHome { Own, Held, Aside, Nowhere };

    static std::string CloudUserId();
    static std::string CloudRequestUrl(const std::string& endpoint);
    static bool CanSendTo(const char* who, const std::string& endpoint);
    static void CreateNewPlayer();
    static bool RepairCountries(PlayerStatistics& stat);
    static bool RepairUnlocks(PlayerStatistics& stat);
    static void WriteRecord(const char* key, std::string text);
    static void WriteRecordNow(const std::string& key, const std::string& text);
    static bool SettleRecordHome();

    static RecordHome _recordHome;
    static std::string _asideSuffix;  // ".lockedrun", ".lockedrun.2", ... when Aside
    static std::vector<std::pair<std::string, std::string>> _heldRecords;  // key and text, while Held
};
