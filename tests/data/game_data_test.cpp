#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/nrbf/base64.h"
#include "data/utility.h"
#include "data/world_constans.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/services/game_service.h"
#include "engine/prefs/player_prefs.h"

using Difficulty = Enums::DifficultyState;
using engine::PlayerPrefs;

namespace {
// Counts the writes of each key, so that "saved once" can be checked.
class CountingStore : public engine::PrefsStore {
public:
    std::map<std::string, int> writes;
    std::optional<engine::PrefValue> Get(std::string_view key) override { return _inner.Get(key); }
    void Set(std::string_view key, const engine::PrefValue& value) override
    {
        ++writes[std::string(key)];
        _inner.Set(key, value);
    }
    void Delete(std::string_view key) override { _inner.Delete(key); }
    void DeleteAll() override { _inner.DeleteAll(); }
    std::vector<engine::PrefEntry> All() override { return _inner.All(); }
    bool Ok() const override { return true; }
    const std::string& Error() const override { return _inner.Error(); }

private:
    engine::MemoryPrefsStore _inner;
};

std::string Fixture(const std::string& name)
{
    std::ifstream file(std::string(BRICKMERE_FIXTURES) + "/nrbf/" + name + ".b64");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class GameDataStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        auto store = std::make_unique<CountingStore>();
        _store = store.get();
        PlayerPrefs::UseStore(std::move(store));
        if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
        GameData::_playerStat.reset();
        GameData::_prevData.reset();
        engine::Clock::SetFixedStart(engine::DateTime(2026, 12, 23, 15, 30, 0));
    }
    void TearDown() override
    {
        engine::Clock::SetFixedStart(std::nullopt);
        engine::Application::SetPlatform(engine::Application::RuntimePlatform::Desktop);
        engine::Engine::Instance().Shutdown();
    }
    static void Store(const PlayerStatistics& stat)
    {
        PlayerPrefs::SetString("GameData", nrbf::Base64::Encode(GameData::ObjectToByteArray(stat)));
    }
    CountingStore* _store = nullptr;
};
}  // namespace

TEST_F(GameDataStore, FirstLaunchCreatesTheNewPlayerAndStoresIt)
{
    GameData::LoadData();
    GameData::LoadPrevData();
    const PlayerStatistics& stat = *GameData::_playerStat;
    EXPECT_EQ(stat._countryDifficulty.Items(), (std::vector<Difficulty>{Difficulty::Normal, Difficulty::None, Difficulty::None,
                                                                       Difficulty::None, Difficulty::None, Difficulty::None,
                                                                       Difficulty::None, Difficulty::None}));
    for (Enums::ItemType t : {Enums::ItemType::Undo, Enums::ItemType::Cleaner, Enums::ItemType::ClearLowTier, Enums::ItemType::TierUp}) {
        EXPECT_EQ(stat.GetItemCount(t), 3);
    }
    ASSERT_TRUE(stat._countryFoundTierReward[0]);
    EXPECT_EQ(stat._countryFoundTierReward[0]->Items(), (std::vector<int32_t>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stat._countryFoundTierReward[3]->Count(), 16);
    EXPECT_EQ(_store->writes["GameData"], 4);  // each item grant saves
    EXPECT_FALSE(PlayerPrefs::HasKey("PrevData"));
    // What was stored is what the runtime writes for a new player.
    EXPECT_EQ(PlayerPrefs::GetString("GameData"), Fixture("player_new"));
}

TEST_F(GameDataStore, LoadRepairsMissingCountriesAndUnlocksAndSavesOnce)
{
    PlayerPrefs::SetString("GameData", Fixture("player_seven"));
    _store->writes.clear();
    GameData::LoadData();
    const PlayerStatistics& stat = *GameData::_playerStat;
    EXPECT_EQ(stat._countryDifficulty.Count(), 8);
    EXPECT_EQ(stat._countryDifficulty[7], Difficulty::None);
    EXPECT_EQ(stat._countryFoundTier[7], 0);
    ASSERT_EQ(stat._countryFoundTierReward.Count(), 8);
    EXPECT_EQ(stat._countryFoundTierReward[7]->Count(), 16);
    EXPECT_EQ((*stat._countryFoundTierReward[7])[2], 1);
    EXPECT_EQ(_store->writes["GameData"], 1);

    PlayerStatistics cleared = stat;
    cleared._countryDifficulty.Set(0, Difficulty::Expert);
    Store(cleared);
    GameData::LoadData();
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[1], Difficulty::Normal);

    _store->writes.clear();
    GameData::LoadData();  // nothing to repair: no save
    EXPECT_EQ(_store->writes["GameData"], 0);
}

TEST_F(GameDataStore, UndecodableRecordsAreKeptAsideAndTheGameGoesOn)
{
    PlayerPrefs::SetString("GameData", "not a record at all");
    PlayerPrefs::SetString("PrevData", "AAEAAAD/////");
    GameData::LoadData();
    GameData::LoadPrevData();
    EXPECT_EQ(PlayerPrefs::GetString("GameData.corrupt"), "not a record at all");
    EXPECT_EQ(PlayerPrefs::GetString("PrevData.corrupt"), "AAEAAAD/////");
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[0], Difficulty::Normal);
    EXPECT_EQ(GameData::_playerStat->_undoItemCount, 3);
    EXPECT_TRUE(GameData::_prevData->_prevRideIndexList.Empty());
    EXPECT_TRUE(engine::Log::Contains("kept under GameData.corrupt"));
    EXPECT_TRUE(engine::Log::Contains("kept under PrevData.corrupt"));
}

TEST_F(GameDataStore, OverwriteKeepsCountriesUnlockedHereButLockedInTheBackup)
{
    GameData::LoadData();
    GameData::_playerStat->_countryDifficulty.Set(5, Difficulty::Normal);  // Japan unlocked here
    GameData::_playerStat->_countryDifficulty.Set(6, Difficulty::Expert);  // France past Normal here
    PlayerStatistics backup = *GameData::_playerStat;
    backup._countryDifficulty.Set(5, Difficulty::None);
    backup._countryDifficulty.Set(6, Difficulty::None);
    backup._undoItemCount = 40;
    GameData::OverwriteData(GameData::ObjectToByteArray(backup));
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[5], Difficulty::Normal);
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[6], Difficulty::None);
    EXPECT_EQ(GameData::_playerStat->_undoItemCount, 40);

    const std::vector<uint8_t> garbage = {1, 2, 3};
    GameData::OverwriteData(garbage);  // refused: the live record stays
    EXPECT_EQ(GameData::_playerStat->_undoItemCount, 40);
}

TEST_F(GameDataStore, SnapshotsRoundTripThroughTheStore)
{
    GameData::LoadData();
    GameData::LoadPrevData();
    GameData::_playerStat->_selectedCountry = WorldManager::Country::Japan;
    GameData::_playerStat->_selectedDifficulty = Difficulty::Expert;
    GameData::_prevData->_prevRideIndexList.Add(RecordList<int32_t>({1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 16, 16));
    GameData::_prevData->_prevScoreList.Add(0);
    GameData::SavePrevData();
    const PrevData saved = *GameData::_prevData;
    GameData::LoadPrevData();
    EXPECT_EQ(*GameData::_prevData, saved);
    EXPECT_EQ(GameData::_prevData->_prevSelectedCountry, WorldManager::Country::Japan);
    GameData::ClearPrevData();
    GameData::LoadPrevData();
    EXPECT_TRUE(GameData::_prevData->_prevRideIndexList.Empty());
}

TEST_F(GameDataStore, PreferenceDefaults)
{
    EXPECT_EQ(GameData::GetMissionType(2), Enums::MissionType::None);
    EXPECT_EQ(GameData::GetMissionRefreshTime(1), engine::DateTime(2026, 12, 13));
    EXPECT_EQ(GameData::GetAdGiftRefreshTime(), engine::DateTime(2026, 12, 13));
    EXPECT_EQ(GameData::GetItemAdTime(), engine::DateTime(2026, 12, 23, 15, 27, 0));
    EXPECT_TRUE(GameData::GetNumixToggle());
    EXPECT_EQ(GameData::GetLogInType(), Enums::LogInType::None);

    GameData::SetMissionRefreshTime(1, engine::DateTime(2027, 1, 2, 3, 4, 5));
    EXPECT_EQ(PlayerPrefs::GetString("MissionRefreshTime1"), "2027/01/02 03:04:05");
    EXPECT_EQ(GameData::GetMissionRefreshTime(1), engine::DateTime(2027, 1, 2, 3, 4, 5));
    GameData::SetMissionParam(0, 1, 9);
    EXPECT_EQ(PlayerPrefs::GetInt("MissionParam0_1"), 9);
    GameData::SetItemAdTime(engine::DateTime(2026, 12, 24, 8, 0, 0));
    EXPECT_EQ(GameData::GetItemAdTime(), engine::DateTime(2026, 12, 24, 8, 0, 0));

    PlayerPrefs::SetString("ItemAdTime", "yesterday-ish");
    EXPECT_EQ(GameData::GetItemAdTime(), engine::DateTime(2026, 12, 23, 15, 27, 0));
    EXPECT_TRUE(engine::Log::Contains("ItemAdTime cannot be read"));
    PlayerPrefs::SetInt("NumixToggle", 7);  // any value other than 0 is true
    EXPECT_TRUE(GameData::GetNumixToggle());
}

TEST_F(GameDataStore, CloudBackupIsForSignedInPlayersOnly)
{
    EXPECT_FALSE(GameData::BackupUserName());  // no store object yet
    engine::GameObject::Create("GameData")->AddComponent<GameData>();
    EXPECT_FALSE(GameData::BackupUserName());  // a guest
    GameData::SetLogInType(Enums::LogInType::SocialLogIn);
    ASSERT_TRUE(GameData::BackupUserName());
    EXPECT_EQ(GameData::BackupUserName()->size(), 32u);
    engine::Application::SetPlatform(engine::Application::RuntimePlatform::Android);
    EXPECT_FALSE(GameData::BackupUserName());  // there it takes a signed-in game-service user
    engine::GameService::Configure();
    engine::GameService::Authenticate({});
    engine::Engine::Instance().Tick();
    ASSERT_TRUE(GameData::BackupUserName());
    EXPECT_EQ(*GameData::BackupUserName(), engine::GameService::UserId());
    engine::GameService::SignOut();
}

TEST(Utility, Formats)
{
    EXPECT_EQ(Utility::GetLeadingZerosNumber(7), "07");
    EXPECT_EQ(Utility::GetLeadingZerosNumber(123), "123");
    EXPECT_EQ(Utility::GetFloat2String(3.14159), "3.14");
    EXPECT_EQ(Utility::GetFloat2String(2.5), "2.5");
    EXPECT_EQ(Utility::GetFloat2String(4.0), "4");
    EXPECT_EQ(Utility::GetDecimalMarkNumber(1234567), "1,234,567");
    EXPECT_EQ(Utility::GetDecimalMarkNumber(-1000), "-1,000");
    EXPECT_EQ(Utility::GetDecimalMarkNumber(999), "999");
    EXPECT_EQ(Utility::DateTimeToString(engine::DateTime(2024, 2, 29, 23, 59, 58)), "2024/02/29 23:59:58");
    for (const char* bad : {"2024/02/30 00:00:00", "2024/1/01 00:00:00", "2024/01/01 00:00:00x", "24/01/01 00:00:00"}) {
        EXPECT_FALSE(engine::DateTime::Parse(bad, Utility::DATE_PATTERN)) << bad;
    }
    const glm::vec4 c = Utility::GetColor255(255, 0, 51, 255);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.b, 0.2f, 1e-6f);
}
