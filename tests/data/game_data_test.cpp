/*
 * Checks how GameData loads, repairs, saves, backs up and sets aside the player record and the
 * saved-game snapshots. A typical test writes text under a preference key, calls a static load or
 * save function, then compares GameData::_playerStat or _prevData, the stored rows and the log.
 * These statics and the installed store outlive a test, so the GameData fixtures reset the records
 * and clear the log before a test starts. Most tests use a store in memory that counts writes;
 * those about locks and odd rows use an SQLite file. The parameterised suites change one sound
 * record per case, and the later ones carry such records into the running play scene.
 */
#include <fstream>
#include <functional>
#include <limits>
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
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/sqlite_connection.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/prefs/temp_dir.h"
#include "engine/services/game_service.h"
#include "play/play_scene_manager.h"
#include "support/headless_game.h"

using Difficulty = Enums::DifficultyState;
using Country = WorldManager::Country;
using Direction = PlayBoardController::Direction;
using engine::PlayerPrefs;
using engine::PrefValue;

namespace {
// Counts the writes of each key, so that "saved once" can be checked.
class CountingStore : public engine::PrefsStore {
public:
    // Counts calls to Set, even when the value is unchanged; deletes are not counted. Reading a
    // key that was not written through operator[] gives 0, so a test can compare with 0 directly.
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

// Reads the whole file without trimming, as the text is compared exactly with stored records. A
// file that cannot be opened gives an empty string, so the problem shows up in the calling test
// and not here.
std::string Fixture(const std::string& name)
{
    std::ifstream file(std::string(BRICKMERE_FIXTURES) + "/nrbf/" + name + ".b64");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Counts lines, not occurrences: a line that holds the fragment twice still adds 1, because the
// comparison is a bool added to the count.
size_t LinesWith(std::string_view fragment)
{
    size_t count = 0;
    for (const auto& line : engine::Log::Lines()) count += line.text.find(fragment) != std::string::npos;
    return count;
}

// Produces the text form in which a record sits in the preferences: serialised bytes, then base64.
std::string Encoded(const PlayerStatistics& stat) { return nrbf::Base64::Encode(GameData::ObjectToByteArray(stat)); }
std::string Encoded(const PrevData& prev) { return nrbf::Base64::Encode(GameData::ObjectToByteArray(prev)); }

// Bad base64 and bytes that are no player record end in the same exception, so a broken input
// stops the test at once and no default record is compared by mistake.
PlayerStatistics Decoded(const std::string& text)
{
    auto bytes = nrbf::Base64::Decode(text);
    auto stat = bytes ? GameData::ByteArrayToPlayerStatistics(*bytes, nullptr) : std::nullopt;
    if (!stat) throw std::runtime_error("not a player record");
    return *stat;
}

class GameDataStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        auto store = std::make_unique<CountingStore>();
        // The raw pointer is taken before the move, since PlayerPrefs owns the store afterwards.
        // It may be used only while that store stays installed.
        _store = store.get();
        PlayerPrefs::UseStore(std::move(store));
        // The table is static and survives from test to test, so it is built only when still
        // empty.
        if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
        GameData::_playerStat.reset();
        GameData::_prevData.reset();
        // The default times in PreferenceDefaults are expected relative to this moment: 15:27 is
        // three minutes before it, and 13 December is ten days before its date.
        engine::Clock::SetFixedStart(engine::DateTime(2026, 12, 23, 15, 30, 0));
    }
    void TearDown() override
    {
        // Clock and platform are process-wide. Without this reset, the Android platform set by the
        // cloud backup test would still hold in the next test.
        engine::Clock::SetFixedStart(std::nullopt);
        engine::Application::SetPlatform(engine::Application::RuntimePlatform::Desktop);
        engine::Engine::Instance().Shutdown();
    }
    // Goes through PlayerPrefs, so it counts as a write of "GameData" itself. Tests that count
    // saves clear the counter after calling it.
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
    // Only the first country is open to a new player; the other seven are present but locked.
    EXPECT_EQ(stat._countryDifficulty.Items(),
              (std::vector<Difficulty>{Difficulty::Normal, Difficulty::None, Difficulty::None, Difficulty::None,
                                       Difficulty::None, Difficulty::None, Difficulty::None, Difficulty::None}));
    for (Enums::ItemType t :
         {Enums::ItemType::Undo, Enums::ItemType::Cleaner, Enums::ItemType::ClearLowTier, Enums::ItemType::TierUp}) {
        EXPECT_EQ(stat.GetItemCount(t), 3);
    }
    ASSERT_TRUE(stat._countryFoundTierReward[0]);
    // The list lengths differ by country: 13 entries for country 0 and 16 for country 3, the same
    // numbers at which the found tier is capped in the odd-player cases below.
    EXPECT_EQ(stat._countryFoundTierReward[0]->Items(), (std::vector<int32_t>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stat._countryFoundTierReward[3]->Count(), 16);
    // Four kinds of item are granted, one write each, so a fifth write would mean an extra save on
    // first launch.
    EXPECT_EQ(_store->writes["GameData"], 4);  // each item grant saves
    EXPECT_FALSE(PlayerPrefs::HasKey("PrevData"));
    // What was stored is what the runtime writes for a new player.
    EXPECT_EQ(PlayerPrefs::GetString("GameData"), Fixture("player_new"));
}

// Loads three times: the first fills in the missing eighth country across all lists with a single
// save, the second unlocks a country, and the third finds nothing left to do.
TEST_F(GameDataStore, LoadRepairsMissingCountriesAndUnlocksAndSavesOnce)
{
    PlayerPrefs::SetString("GameData", Fixture("player_seven"));
    // Storing the fixture was itself a write, so the counter starts again here to leave only what
    // LoadData saves.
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

    // A copy is needed because stat refers to the live record, which is const here and is replaced
    // by the next load.
    PlayerStatistics cleared = stat;
    // Country 0 at Expert means its Normal stage is done, so loading must leave country 1 at
    // Normal. The unlock has to be saved too, or the third load would repair it again and write.
    cleared._countryDifficulty.Set(0, Difficulty::Expert);
    Store(cleared);
    GameData::LoadData();
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[1], Difficulty::Normal);

    _store->writes.clear();
    GameData::LoadData();  // nothing to repair: no save
    EXPECT_EQ(_store->writes["GameData"], 0);
}

// Neither text can be turned into its record. The raw text must survive under the ".corrupt" key,
// while the game goes on with a new player, who has 3 undo items, and no snapshots.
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

// The backup replaces the live record except where a country is exactly Normal here and None in
// the backup. Country 5 is such a case and stays Normal; country 6 is Expert here, so the backup's
// None wins. The undo count of 40 is simply taken over.
TEST_F(GameDataStore, OverwriteKeepsCountriesUnlockedHereButLockedInTheBackup)
{
    GameData::LoadData();
    GameData::_playerStat->_countryDifficulty.Set(5, Difficulty::Normal);  // Japan unlocked here
    GameData::_playerStat->_countryDifficulty.Set(6, Difficulty::Expert);  // France past Normal here
    // Copied after the two live changes, so the backup differs from the live record only in the
    // three fields set next.
    PlayerStatistics backup = *GameData::_playerStat;
    backup._countryDifficulty.Set(5, Difficulty::None);
    backup._countryDifficulty.Set(6, Difficulty::None);
    backup._undoItemCount = 40;
    GameData::OverwriteData(GameData::ObjectToByteArray(backup));
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[5], Difficulty::Normal);
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[6], Difficulty::None);
    EXPECT_EQ(GameData::_playerStat->_undoItemCount, 40);

    const std::vector<uint8_t> garbage = {1, 2, 3};
    // Three bytes make no record. The 40 checked below comes from the overwrite before, which
    // shows that a refused backup leaves the live data whole.
    GameData::OverwriteData(garbage);  // refused: the live record stays
    EXPECT_EQ(GameData::_playerStat->_undoItemCount, 40);
}

TEST_F(GameDataStore, SnapshotsRoundTripThroughTheStore)
{
    GameData::LoadData();
    GameData::LoadPrevData();
    // Country and difficulty are set on the player record, not on the snapshots. SavePrevData has
    // to carry the country over, which is why Japan is expected in _prevData after the load.
    GameData::_playerStat->_selectedCountry = WorldManager::Country::Japan;
    GameData::_playerStat->_selectedDifficulty = Difficulty::Expert;
    GameData::_prevData->_prevRideIndexList.Add(
        RecordList<int32_t>({1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 16, 16));
    // One board needs at least one score, otherwise the load below would refuse the game as
    // unplayable.
    GameData::_prevData->_prevScoreList.Add(0);
    GameData::SavePrevData();
    // Copied after the save, which fills in fields of _prevData, and before the load, which
    // replaces it.
    const PrevData saved = *GameData::_prevData;
    GameData::LoadPrevData();
    EXPECT_EQ(*GameData::_prevData, saved);
    EXPECT_EQ(GameData::_prevData->_prevSelectedCountry, WorldManager::Country::Japan);
    GameData::ClearPrevData();
    GameData::LoadPrevData();
    EXPECT_TRUE(GameData::_prevData->_prevRideIndexList.Empty());
}

// With nothing stored, the getters give their defaults, some of them relative to the fixed clock.
// The second half checks the exact key names and text format, which existing preferences depend
// on.
TEST_F(GameDataStore, PreferenceDefaults)
{
    EXPECT_EQ(GameData::GetMissionType(2), Enums::MissionType::None);
    EXPECT_EQ(GameData::GetMissionRefreshTime(1), engine::DateTime(2026, 12, 13));
    EXPECT_EQ(GameData::GetAdGiftRefreshTime(), engine::DateTime(2026, 12, 13));
    EXPECT_EQ(GameData::GetItemAdTime(), engine::DateTime(2026, 12, 23, 15, 27, 0));
    EXPECT_TRUE(GameData::GetNumixToggle());
    EXPECT_EQ(GameData::GetLogInType(), Enums::LogInType::None);

    GameData::SetMissionRefreshTime(1, engine::DateTime(2027, 1, 2, 3, 4, 5));
    // The parts are padded to fixed width, year first: 3:04:05 on 2 January becomes "2027/01/02
    // 03:04:05".
    EXPECT_EQ(PlayerPrefs::GetString("MissionRefreshTime1"), "2027/01/02 03:04:05");
    EXPECT_EQ(GameData::GetMissionRefreshTime(1), engine::DateTime(2027, 1, 2, 3, 4, 5));
    GameData::SetMissionParam(0, 1, 9);
    // The key joins both indexes, so mission 0 with parameter 1 gives "MissionParam0_1".
    EXPECT_EQ(PlayerPrefs::GetInt("MissionParam0_1"), 9);
    GameData::SetItemAdTime(engine::DateTime(2026, 12, 24, 8, 0, 0));
    EXPECT_EQ(GameData::GetItemAdTime(), engine::DateTime(2026, 12, 24, 8, 0, 0));

    // A time that cannot be parsed gives the same default as a missing one, but leaves a line in
    // the log.
    PlayerPrefs::SetString("ItemAdTime", "yesterday-ish");
    EXPECT_EQ(GameData::GetItemAdTime(), engine::DateTime(2026, 12, 23, 15, 27, 0));
    EXPECT_TRUE(engine::Log::Contains("ItemAdTime cannot be read"));
    PlayerPrefs::SetInt("NumixToggle", 7);  // any value other than 0 is true
    EXPECT_TRUE(GameData::GetNumixToggle());
}

// Walks through the states in order: no GameData component, a guest, a signed-in desktop player,
// then Android, where the desktop login no longer counts and the name has to be the game service's
// user id.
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
    // The service state is static, so the user is signed out again before the next test.
    engine::GameService::SignOut();
}

// A record under a row of another kind reads as no record, yet it is what the player had: kept aside first.
TEST_F(GameDataStore, RecordUnderARowOfAnotherKindIsKeptAsideBeforeTheNewPlayer)
{
    PlayerPrefs::SetInt("GameData", 42);
    // 2.5 has an exact binary form, so its text is the same short "2.5" that is expected in the
    // kept copy.
    PlayerPrefs::SetFloat("PrevData", 2.5f);
    GameData::LoadData();
    GameData::LoadPrevData();
    EXPECT_EQ(PlayerPrefs::GetString("GameData.corrupt"), "42");
    EXPECT_EQ(PlayerPrefs::GetString("PrevData.corrupt"), "2.5");
    EXPECT_EQ(PlayerPrefs::GetString("GameData"), Fixture("player_new"));
    EXPECT_TRUE(GameData::_prevData->_prevRideIndexList.Empty());
    EXPECT_TRUE(engine::Log::Contains("kind \"int\""));
}

TEST_F(GameDataStore, CopiesKeptAsideAreNumberedAndNeverOverwritten)
{
    const int32_t cap = GameData::MAX_KEPT_COPIES;
    // Runs two rounds past the cap. The first copy takes the plain ".corrupt" key, rounds 2 to cap
    // take the numbered ones, and the last two find no free key, hence the two log lines expected
    // below. The record is set anew in each round because a load can put a new player in its
    // place.
    for (int32_t i = 1; i <= cap + 2; ++i) {
        PlayerPrefs::SetString("GameData", "bad record " + std::to_string(i));
        GameData::LoadData();
    }
    EXPECT_EQ(PlayerPrefs::GetString("GameData.corrupt"), "bad record 1");
    for (int32_t n = 2; n <= cap; ++n) {
        EXPECT_EQ(PlayerPrefs::GetString("GameData.corrupt." + std::to_string(n)), "bad record " + std::to_string(n));
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("GameData.corrupt." + std::to_string(cap + 1)));
    EXPECT_EQ(LinesWith("no more copies are kept"), 2u);

    // Snapshots that cannot be read stay stored until the next game replaces them: one copy, not one per start.
    PlayerPrefs::SetString("PrevData", "bad snapshots");
    GameData::LoadPrevData();
    GameData::LoadPrevData();
    EXPECT_EQ(PlayerPrefs::GetString("PrevData.corrupt"), "bad snapshots");
    EXPECT_FALSE(PlayerPrefs::HasKey("PrevData.corrupt.2"));
    EXPECT_TRUE(engine::Log::Contains("kept already under PrevData.corrupt"));
}

// Values the game cannot use are read as the nearest sound ones, in memory: the stored record is not rewritten.
struct OddPlayer {
    const char* name;
    // Changes a sound new player before it is stored, so a case differs from a good record only in
    // this one respect.
    std::function<void(PlayerStatistics&)> store;
    // Reduces the checked value to one int, so enums, tiers and counts fit the same table. It is
    // applied both to the loaded record and to the one that was stored.
    std::function<int32_t(const PlayerStatistics&)> read;
    int32_t expected;
};

// GoogleTest finds this overload by argument lookup and prints the case name in its messages in
// place of the raw bytes of the struct.
void PrintTo(const OddPlayer& c, std::ostream* out) { *out << c.name; }

class GameDataOddPlayer : public GameDataStore, public ::testing::WithParamInterface<OddPlayer> {};

TEST_P(GameDataOddPlayer, ReadsAsTheNearestSoundValueWithoutASave)
{
    PlayerStatistics stat = Decoded(Fixture("player_new"));
    GetParam().store(stat);
    Store(stat);
    const std::string stored = PlayerPrefs::GetString("GameData");
    // Cleared after Store, whose own write would otherwise break the check for 0 saves.
    _store->writes.clear();
    GameData::LoadData();
    EXPECT_EQ(GetParam().read(*GameData::_playerStat), GetParam().expected);
    // The log line is expected exactly when the stored value differs from the expected one. For a
    // stored progress of 4, read back as 4, there must be no line; for 5, read as 4, there must be
    // one.
    EXPECT_EQ(GetParam().read(stat) != GetParam().expected, engine::Log::Contains("which the game cannot use"));
    EXPECT_EQ(_store->writes["GameData"], 0);
    EXPECT_EQ(PlayerPrefs::GetString("GameData"), stored);
}

int32_t Selected(const PlayerStatistics& s) { return static_cast<int32_t>(s._selectedCountry); }
int32_t Played(const PlayerStatistics& s) { return static_cast<int32_t>(s._selectedDifficulty); }
// The index is captured by value, since the returned function is called long after this one has
// ended.
std::function<int32_t(const PlayerStatistics&)> Progress(int32_t c)
{
    return [c](const PlayerStatistics& s) { return static_cast<int32_t>(s._countryDifficulty[c]); };
}
std::function<int32_t(const PlayerStatistics&)> Found(int32_t c)
{
    return [c](const PlayerStatistics& s) { return s._countryFoundTier[c]; };
}
// Takes a plain int, so that values outside the enum, such as -1 or 5, can be put into a record.
std::function<void(PlayerStatistics&)> SetProgress(int32_t c, int32_t v)
{
    return [c, v](PlayerStatistics& s) { s._countryDifficulty.Set(c, static_cast<Difficulty>(v)); };
}
std::function<void(PlayerStatistics&)> SetFound(int32_t c, int32_t v)
{
    return [c, v](PlayerStatistics& s) { s._countryFoundTier.Set(c, v); };
}

// The ranges behind the expected values: the selected country lies in 0 to 7, so None reads as 7
// and -1 as 0. The selected difficulty lies in 1 to 3, while progress may also be 0 (locked) or 4
// (all clear), except that country 0 can't be locked and reads as 1. A found tier ends at the
// country's top landmark, so 14 becomes 13 for country 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameDataOddPlayer,
    ::testing::Values(
        OddPlayer{"CountryNone", [](PlayerStatistics& s) { s._selectedCountry = Country::None; }, Selected, 7},
        OddPlayer{"CountryNegative", [](PlayerStatistics& s) { s._selectedCountry = static_cast<Country>(-1); },
                  Selected, 0},
        OddPlayer{"CountryKorea", [](PlayerStatistics& s) { s._selectedCountry = Country::Korea; }, Selected, 7},
        OddPlayer{"DifficultyNone", [](PlayerStatistics& s) { s._selectedDifficulty = Difficulty::None; }, Played, 1},
        OddPlayer{"DifficultyAllClear", [](PlayerStatistics& s) { s._selectedDifficulty = Difficulty::AllClear; },
                  Played, 3},
        OddPlayer{"DifficultyMaster", [](PlayerStatistics& s) { s._selectedDifficulty = Difficulty::Master; }, Played,
                  3},
        OddPlayer{"EgyptLocked", SetProgress(0, 0), Progress(0), 1},
        OddPlayer{"ProgressPastAllClear", SetProgress(7, 5), Progress(7), 4},
        OddPlayer{"ProgressAllClear", SetProgress(7, 4), Progress(7), 4},
        OddPlayer{"ProgressNegative", SetProgress(5, -1), Progress(5), 0},
        OddPlayer{"FoundTierPastTheTopLandmark", SetFound(0, 14), Found(0), 13},
        OddPlayer{"FoundTierAtTheTopLandmark", SetFound(0, 13), Found(0), 13},
        OddPlayer{"FoundTierHuge", SetFound(3, std::numeric_limits<int32_t>::max()), Found(3), 16},
        OddPlayer{"FoundTierNegative", SetFound(2, -1), Found(2), 0},
        OddPlayer{"TenCountries",
                  [](PlayerStatistics& s) {
                      // Two entries are added to the usual eight. Countries beyond the known ones
                      // are left as stored, even with a progress of 9, so the list is neither
                      // shortened nor clamped there.
                      s._countryDifficulty.Add(Difficulty::Normal);
                      s._countryDifficulty.Add(static_cast<Difficulty>(9));
                  },
                  [](const PlayerStatistics& s) {
                      // Packs the count and the last value into one number: 10 * 100 + 9 = 1009.
                      return s._countryDifficulty.Count() * 100 + static_cast<int32_t>(s._countryDifficulty[9]);
                  },
                  1009}),
    [](const ::testing::TestParamInfo<OddPlayer>& info) { return info.param.name; });

// A saved game the play scene could not show or undo to is kept aside and a new game starts; one it can is kept.
struct OddGame {
    const char* name;
    // Applied to the result of SoundGame, so a refusal can be put down to this one change.
    std::function<void(PrevData&)> change;
    bool playable;
};

void PrintTo(const OddGame& c, std::ostream* out) { *out << c.name; }

class GameDataOddGame : public GameDataStore, public ::testing::WithParamInterface<OddGame> {};

// Egypt at Normal (landmark 8): two boards and their scores.
PrevData SoundGame()
{
    PrevData prev;
    prev._prevSelectedCountry = Country::Egypt;
    prev._prevCountryDifficulty = Difficulty::Normal;
    prev._prevRideIndexList.Add(RecordList<int32_t>({1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 16, 16));
    prev._prevRideIndexList.Add(RecordList<int32_t>({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 16, 16));
    // Two boards need at least two scores. The cases below show that one fewer makes the game
    // unplayable, while one more does no harm.
    prev._prevScoreList.Add(0);
    prev._prevScoreList.Add(4);
    return prev;
}

// Has the right number of tiles but no block on it, so a refusal comes from the content and not
// from the size.
RecordList<int32_t> EmptyBoard() { return RecordList<int32_t>(std::vector<int32_t>(16, 0), 16, 16); }

// Edits the tile in place, so the chosen board must exist and not be null.
std::function<void(PrevData&)> SetTier(int32_t board, int32_t tile, int32_t tier)
{
    return [=](PrevData& p) { p._prevRideIndexList.At(board)->Set(tile, tier); };
}

TEST_P(GameDataOddGame, IsContinuedOnlyWhenThePlaySceneCanPlayIt)
{
    PrevData prev = SoundGame();
    GetParam().change(prev);
    const std::string stored = Encoded(prev);
    PlayerPrefs::SetString("PrevData", stored);
    GameData::LoadPrevData();
    EXPECT_EQ(PlayerPrefs::GetString("PrevData"), stored);  // never rewritten for it
    if (GetParam().playable) {
        // Full equality: a playable game must come through with nothing adjusted, not even a
        // surplus score.
        EXPECT_EQ(*GameData::_prevData, prev);
        EXPECT_FALSE(PlayerPrefs::HasKey("PrevData.corrupt"));
    } else {
        // A refused game is dropped as a whole. Nothing of it, such as its country, may remain in
        // the live snapshots, while the full text is kept under the ".corrupt" key.
        EXPECT_EQ(*GameData::_prevData, PrevData{});
        EXPECT_EQ(PlayerPrefs::GetString("PrevData.corrupt"), stored);
        EXPECT_TRUE(engine::Log::Contains("the saved game cannot be played"));
    }
}

// Each limit is tried from both sides where it has two: tier 8 is accepted at landmark 8 and 9 is
// refused, and boards of 15 or 17 tiles are refused where 16 pass. An earlier board is checked as
// strictly as the last, since undo leads back to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameDataOddGame,
    ::testing::Values(
        OddGame{"Sound", [](PrevData&) {}, true}, OddGame{"TierAtTheLandmark", SetTier(1, 3, 8), true},
        OddGame{"TierPastTheLandmark", SetTier(1, 3, 9), false}, OddGame{"NegativeTier", SetTier(0, 2, -1), false},
        OddGame{"OneScoreShort", [](PrevData& p) { p._prevScoreList.RemoveAt(1); }, false},
        OddGame{"NoScores", [](PrevData& p) { p._prevScoreList = RecordList<int32_t>::Null(); }, false},
        OddGame{"AScoreMore", [](PrevData& p) { p._prevScoreList.Add(8); }, true},
        OddGame{"EmptyLastBoard", [](PrevData& p) { p._prevRideIndexList.Set(1, EmptyBoard()); }, false},
        OddGame{"EmptyEarlierBoard", [](PrevData& p) { p._prevRideIndexList.Set(0, EmptyBoard()); }, false},
        OddGame{"NullBoard", [](PrevData& p) { p._prevRideIndexList.Set(0, std::nullopt); }, false},
        OddGame{"FifteenTiles", [](PrevData& p) { p._prevRideIndexList.At(1)->RemoveAt(15); }, false},
        OddGame{"SeventeenTiles", [](PrevData& p) { p._prevRideIndexList.At(1)->Add(0); }, false},
        OddGame{"CountryNone", [](PrevData& p) { p._prevSelectedCountry = Country::None; }, false},
        OddGame{"DifficultyNone", [](PrevData& p) { p._prevCountryDifficulty = Difficulty::None; }, false},
        OddGame{"DifficultyAllClear", [](PrevData& p) { p._prevCountryDifficulty = Difficulty::AllClear; }, false},
        OddGame{"KoreaMasterAtItsLandmark",
                [](PrevData& p) {
                    // The tier limit follows country and difficulty: 16 is accepted here, although
                    // 9 is already too much for Egypt at Normal.
                    p._prevSelectedCountry = Country::Korea;
                    p._prevCountryDifficulty = Difficulty::Master;
                    p._prevRideIndexList.At(1)->Set(3, 16);
                },
                true},
        OddGame{"NoGameWithOddCountry",
                [](PrevData& p) {
                    // Without boards there is no game to refuse, so the country is not checked: 40
                    // loads unchanged and no copy is set aside.
                    p = PrevData{};
                    p._prevSelectedCountry = static_cast<Country>(40);
                },
                true}),
    [](const ::testing::TestParamInfo<OddGame>& info) { return info.param.name; });

// Settings the game cannot use read as the nearest sound value, logged once however often they are read.
TEST_F(GameDataStore, StoredSettingsOutOfRangeReadAsTheNearestSoundValue)
{
    struct Case {
        const char* key;
        int32_t stored;
        std::function<int32_t()> read;
        int32_t expected;
    };
    // The lambdas bring getters of different return types to one int32_t signature. The mission
    // getters ask for index 1, which matches the "1" at the end of the keys in the table.
    auto eco = [] { return GameData::GetEcoLevel(); };
    auto login = [] { return static_cast<int32_t>(GameData::GetLogInType()); };
    auto kind = [] { return static_cast<int32_t>(GameData::GetMissionType(1)); };
    auto reward = [] { return static_cast<int32_t>(GameData::GetMissionRewardItemType(1)); };
    // Upper limits are 2 for the eco level and login type, 6 for the mission type and 3 for the
    // reward kind; counts and progress are only held at 0 or above, so 100 passes. A negative
    // value reads as 0 except for the mission type, where -1 reads as 6.
    const Case cases[] = {
        {"EcoLevel", 3, eco, 2},
        {"EcoLevel", 2, eco, 2},
        {"EcoLevel", -1, eco, 0},
        {"EcoLevel", 0, eco, 0},
        {"LogInType", 3, login, 2},
        {"LogInType", -4, login, 0},
        {"MissionType1", 7, kind, 6},
        {"MissionType1", 6, kind, 6},
        {"MissionType1", -1, kind, 6},
        {"MissionType1", 0, kind, 0},
        {"MissionRewardItemType1", 4, reward, 3},
        {"MissionRewardItemType1", 3, reward, 3},
        {"MissionRewardItemType1", -2, reward, 0},
        {"MissionRewardCount1", -5, [] { return GameData::GetMissionRewardCount(1); }, 0},
        {"MissionRewardCount1", 0, [] { return GameData::GetMissionRewardCount(1); }, 0},
        {"MissionProgress1", -1, [] { return GameData::GetMissionProgress(1); }, 0},
        {"MaxMissionProgress1", -3, [] { return GameData::GetMaxMissionProgress(1); }, 0},
        {"MaxMissionProgress1", 100, [] { return GameData::GetMaxMissionProgress(1); }, 100},
    };
    for (const Case& c : cases) {
        // Clearing the log per case shows that logging once applies to a stored value and not to a
        // key: "EcoLevel" is reported for 3 and must be reported again for -1.
        engine::Log::Clear();
        PlayerPrefs::SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected) << c.key << " " << c.stored;
        // The second read is deliberate: it must give the same value without adding a second log
        // line.
        EXPECT_EQ(c.read(), c.expected) << c.key << " " << c.stored;
        // The quotes make the search match the whole key. Without them, "MissionProgress1" would
        // also be found inside "MaxMissionProgress1".
        const std::string quotedKey =
            std::string(1, '"').append(c.key).append(1, '"');  // not "\"" + ...: a false -Wrestrict at -O3
        EXPECT_EQ(LinesWith(quotedKey), c.stored == c.expected ? 0u : 1u) << c.key << " " << c.stored;
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.stored);  // read so, never rewritten for it
    }

    PlayerPrefs::SetString("MissionRefreshTime2", "sometime soon");  // the mission check reads it every second
    engine::Log::Clear();
    // Three reads of the same unreadable text give the default date each time but only one log
    // line.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GameData::GetMissionRefreshTime(2), engine::DateTime(2026, 12, 13));
    EXPECT_EQ(LinesWith("sometime soon"), 1u);
}

// The store is a preferences file that was locked when the game started, and is set free during the run.
class GameDataLockedAtStart : public ::testing::TestWithParam<int32_t> {
protected:
    // Installs no store yet: a test first writes its rows into the file, and StartLocked then
    // opens it under the lock.
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
        GameData::_playerStat.reset();
        GameData::_prevData.reset();
    }
    // Runs before the fixture's members are destroyed, so the store has let go of the file by the
    // time the temporary directory goes.
    void TearDown() override { PlayerPrefs::UseStore(nullptr); }

    // Opens the game's store while another program holds the file, and loads the records as start-up does.
    void StartLocked()
    {
        _other = std::make_unique<Connection>(_path);
        // BEGIN EXCLUSIVE takes the lock at once and not at the first write, and the open
        // transaction holds it until Unlock.
        _other->Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
        PlayerPrefs::UseStore(std::make_unique<engine::SqlitePrefsStore>(_path));
        // The rest has meaning only while the store waits for the lock. ASSERT_TRUE needs a void
        // function and returns from this helper alone.
        ASSERT_TRUE(PlayerPrefs::Store().IsWaitingForLock());
        GameData::LoadData();
        GameData::LoadPrevData();
        EXPECT_EQ(GameData::_playerStat->_undoItemCount, 3);  // a new player for this run
        // Raises the undo count from 3 to 5. The later checks use that 5 to recognise this run's
        // player in the file.
        GameData::AddItem(Enums::ItemType::Undo, 2);
        GameData::SavePrevData();
    }
    // Destroying the connection ends its open transaction, which frees the file.
    void Unlock() { _other.reset(); }

    // The order matters: _path is built from _dir, and members are destroyed in reverse, so _other
    // closes before the directory is removed.
    TempDir _dir;
    std::string _path = _dir.File("prefs.sqlite3");
    std::unique_ptr<Connection> _other;
};

// The player stored in the file stays as it was; this run's records go under the first free "lockedrun" keys,
// and when all of those are taken, nowhere.
TEST_P(GameDataLockedAtStart, AStoredPlayerIsNeverReplacedByTheRunsNewOne)
{
    // How many "lockedrun" keys earlier runs have already filled.
    const int32_t taken = GetParam();
    {
        // The inner block closes this connection before StartLocked asks for an exclusive lock on
        // the same file.
        engine::SqlitePrefsStore file(_path);
        file.Set("GameData", Fixture("player_progress"));
        file.Set("PrevData", Fixture("prev_game"));
        for (int32_t n = 1; n <= taken; ++n) {
            // The first key has no number and the second ends in ".2", as with the ".corrupt"
            // copies.
            file.Set(n == 1 ? "GameData.lockedrun" : "GameData.lockedrun." + std::to_string(n),
                     std::string("earlier run"));
        }
    }
    StartLocked();
    EXPECT_FALSE(PlayerPrefs::HasKey("GameData"));  // not even in the store's memory: it would reach the file
    // While the file is locked, nobody can tell whether it holds a player, so the choice of keys
    // is left open until a save gets through.
    EXPECT_FALSE(GameData::IsRunKeptAside());
    Unlock();
    GameData::SaveData(true);  // the next save finds the file free
    EXPECT_TRUE(PlayerPrefs::Store().Ok());
    EXPECT_TRUE(GameData::IsRunKeptAside());
    GameData::SavePrevData();
    // Dropping the store first means the checks below read what is in the file and not what the
    // store holds in memory.
    PlayerPrefs::UseStore(nullptr);

    engine::SqlitePrefsStore file(_path);
    EXPECT_EQ(file.Get("GameData"), PrefValue(Fixture("player_progress")));
    EXPECT_EQ(file.Get("PrevData"), PrefValue(Fixture("prev_game")));
    // The first free key: with 0 taken it is ".lockedrun", with 1 taken ".lockedrun.2". With all
    // taken it is one number past the cap, and that key must not appear.
    const std::string aside = taken == 0 ? ".lockedrun" : ".lockedrun." + std::to_string(taken + 1);
    if (taken < GameData::MAX_KEPT_COPIES) {
        ASSERT_TRUE(file.Get("GameData" + aside));
        EXPECT_EQ(Decoded(std::get<std::string>(*file.Get("GameData" + aside)))._undoItemCount, 5);
        EXPECT_TRUE(file.Get("PrevData" + aside));
    } else {
        EXPECT_FALSE(file.Get("GameData" + aside));
        EXPECT_TRUE(engine::Log::Contains("this run's records are not saved"));
    }
    if (taken > 0) {
        EXPECT_EQ(file.Get("GameData.lockedrun"), PrefValue(std::string("earlier run")));
    }
}

// Covers no key taken, one taken so that numbering starts, and all taken so that nothing is saved.
INSTANTIATE_TEST_SUITE_P(LockedRunKeysTaken, GameDataLockedAtStart, ::testing::Values(0, 1, GameData::MAX_KEPT_COPIES));

TEST_F(GameDataLockedAtStart, AStoreWithoutAPlayerTakesTheRunsPlayerOnceFree)
{
    // Creates the file with a row but without a player. The temporary store is destroyed at the
    // end of the statement, so it is closed before the lock is taken.
    engine::SqlitePrefsStore(_path).Set("EcoLevel", int32_t{1});
    StartLocked();
    Unlock();
    // With no stored player to protect, the run's records go under the ordinary keys, again marked
    // by the undo count of 5.
    GameData::SaveData(false);
    EXPECT_FALSE(GameData::IsRunKeptAside());
    PlayerPrefs::UseStore(nullptr);

    engine::SqlitePrefsStore file(_path);
    ASSERT_TRUE(file.Get("GameData"));
    EXPECT_EQ(Decoded(std::get<std::string>(*file.Get("GameData")))._undoItemCount, 5);
    EXPECT_TRUE(file.Get("PrevData"));
    EXPECT_EQ(file.Get("EcoLevel"), PrefValue(int32_t{1}));
}

// Rows no writer of ours makes, under the record keys, kept aside as their text before the new player is stored.
TEST(GameDataOnFile, RowsOfUnknownKindUnderARecordKeyAreKeptAsideAsText)
{
    engine::Log::SetEcho(false);
    if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
    TempDir dir;
    // Each pair holds the kind and value columns as SQL and the text expected in the kept copy.
    // The value's own type decides the text: the blob x'414243' is kept as the characters "ABC".
    const std::pair<const char*, const char*> rows[] = {{"'bool', 1", "1"},
                                                        {"'int', 'AAEAAAD/////'", "AAEAAAD/////"},
                                                        {"'string', NULL", ""},
                                                        {"'record', x'414243'", "ABC"}};
    int i = 0;
    for (const auto& [row, kept] : rows) {
        // A new file for each row, so the copy is expected under the plain ".corrupt" key and not
        // under a numbered one.
        const std::string path = dir.File("prefs" + std::to_string(i++) + ".sqlite3");
        // Writing through the store first creates the prefs table that the raw INSERT needs. SQL
        // is used for the odd row because a typed PrefValue cannot hold a kind and a value that
        // disagree.
        engine::SqlitePrefsStore(path).Set("EcoLevel", int32_t{1});
        Connection(path).Exec(std::string("INSERT INTO prefs VALUES('GameData', ") + row + ")");
        PlayerPrefs::UseStore(std::make_unique<engine::SqlitePrefsStore>(path));
        GameData::LoadData();
        EXPECT_EQ(PlayerPrefs::GetString("GameData.corrupt"), kept) << row;
        EXPECT_EQ(PlayerPrefs::GetString("GameData"), Fixture("player_new")) << row;
        PlayerPrefs::UseStore(nullptr);
    }
}

// Odd records reach the play scene: it starts, and its board can be played and undone.
struct OddStart {
    const char* name;
    // Gets both records, so a case can spoil the player, the saved game or both.
    std::function<void(PlayerStatistics&, PrevData&)> make;
};

void PrintTo(const OddStart& c, std::ostream* out) { *out << c.name; }

// Builds on HeadlessGame and not on GameDataStore, because here the scene itself has to start and
// run.
class GameDataOddStart : public HeadlessGame, public ::testing::WithParamInterface<OddStart> {};

TEST_P(GameDataOddStart, ThePlaySceneStartsAPlayableBoard)
{
    // Relies on the base fixture having loaded a player already; the optional must not be empty
    // here.
    PlayerStatistics stat = *GameData::_playerStat;
    PrevData prev = SoundGame();
    GetParam().make(stat, prev);
    PlayerPrefs::SetString("GameData", Encoded(stat));
    PlayerPrefs::SetString("PrevData", Encoded(prev));
    // Dropped so that the loads below work from the stored text and not from the live record.
    GameData::_playerStat.reset();
    GameData::LoadData();
    GameData::LoadPrevData();
    StartPlayScene();
    StepSeconds(0.5);

    PlayBoardController& board = Board();
    const int32_t before = board.GetPrevStateCount();
    ASSERT_GE(before, 1);
    EXPECT_GT(board.GetLendBlockList().size(), 0u);
    // A swipe may leave a given board unchanged, and the board differs between cases, as a refused
    // game is replaced by a new one. Trying all four directions should give at least one move that
    // adds a state.
    for (Direction dir : {Direction::Upper, Direction::Left, Direction::Right, Direction::Lower}) {
        PlaySceneManager::_instance->ProcessSwipe(dir);
        StepSeconds(0.5);
    }
    EXPECT_GT(board.GetPrevStateCount(), before);
    board.UndoPlayBoard();
    StepSeconds(0.5);
    // Undo must take back a board together with its score, or the two lists would no longer match.
    EXPECT_EQ(GameData::_prevData->_prevScoreList.Count(), GameData::_prevData->_prevRideIndexList.Count());
}

// The first case is the control with both records sound. The others pair with rules tested above:
// player values are corrected on load, while a spoilt game is set aside, so the scene starts on a
// new board.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameDataOddStart,
    ::testing::Values(
        OddStart{"SoundGame", [](PlayerStatistics&, PrevData&) {}},
        OddStart{"CountryAndDifficultyOutOfRange",
                 [](PlayerStatistics& s, PrevData&) {
                     s._selectedCountry = static_cast<Country>(12);
                     s._selectedDifficulty = static_cast<Difficulty>(7);
                 }},
        OddStart{"FoundTierPastTheLandmark", [](PlayerStatistics& s, PrevData&) { s._countryFoundTier.Set(0, 40); }},
        OddStart{"TierPastTheLandmark", [](PlayerStatistics&, PrevData& p) { p._prevRideIndexList.At(1)->Set(3, 21); }},
        OddStart{"FewerScoresThanBoards", [](PlayerStatistics&, PrevData& p) { p._prevScoreList.RemoveAt(1); }},
        OddStart{"EmptyLastBoard", [](PlayerStatistics&, PrevData& p) { p._prevRideIndexList.Set(1, EmptyBoard()); }},
        OddStart{"NullLists",
                 [](PlayerStatistics& s, PrevData& p) {
                     // Null lists are absent, which differs from lists that are present but empty;
                     // the load has to cope with both.
                     s._countryDifficulty = RecordList<Difficulty>::Null();
                     s._countryFoundTierReward = PlayerStatistics::RewardList::Null();
                     p = PrevData{};
                     p._prevRideIndexList = RecordList<std::optional<RecordList<int32_t>>>::Null();
                 }}),
    [](const ::testing::TestParamInfo<OddStart>& info) { return info.param.name; });

// Pins the text formats: at least two digits for short numbers, at most two decimals without
// trailing zeros, and a comma every three digits, with the minus sign not counted as a digit.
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
    // Each text breaks one rule of the pattern: a day that does not exist, a month of one digit, a
    // character left over at the end, and a year of two digits.
    for (const char* bad : {"2024/02/30 00:00:00", "2024/1/01 00:00:00", "2024/01/01 00:00:00x", "24/01/01 00:00:00"}) {
        EXPECT_FALSE(engine::DateTime::Parse(bad, Utility::DATE_PATTERN)) << bad;
    }
    const glm::vec4 c = Utility::GetColor255(255, 0, 51, 255);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    // 51 / 255 is 0.2, which a float cannot hold exactly, so a small tolerance is allowed.
    EXPECT_NEAR(c.b, 0.2f, 1e-6f);
}
