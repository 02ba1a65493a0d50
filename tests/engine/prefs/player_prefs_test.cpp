/*
 * Checks the static PlayerPrefs calls: defaults for absent keys and for keys of another kind,
 * listing and deleting, and changing the store underneath. Values go through whichever store
 * UseStore installed last, and that store is shared by the whole process. The fixture therefore
 * installs a new one around each test.
 */
#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/prefs/temp_dir.h"

namespace {

using engine::PlayerPrefs;
using engine::PrefEntry;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // Starts each test with an empty store in memory, so no key carries over from the test before.
    void SetUp() override { PlayerPrefs::UseStore(std::make_unique<engine::MemoryPrefsStore>()); }
    void TearDown() override { PlayerPrefs::UseStore(nullptr); }
};

TEST_F(PlayerPrefsTest, AbsentKeysGiveTheDefaults)
{
    EXPECT_FALSE(PlayerPrefs::HasKey("MissionType0"));
    EXPECT_EQ(PlayerPrefs::GetInt("MissionType0"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("MissionType0", 6), 6);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume", 0.75f), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("GameData"), "");
    EXPECT_EQ(PlayerPrefs::GetString("GameData", "none"), "none");
}

TEST_F(PlayerPrefsTest, AGetterOfAnotherKindGivesItsDefault)
{
    PlayerPrefs::SetInt("LocalizationIndex", 4);
    EXPECT_TRUE(PlayerPrefs::HasKey("LocalizationIndex"));
    EXPECT_EQ(PlayerPrefs::GetInt("LocalizationIndex", -1), 4);
    // Nothing is converted between kinds: the int 4 is not read as 4.0f or "4", and the caller's
    // default comes back instead.
    EXPECT_EQ(PlayerPrefs::GetFloat("LocalizationIndex", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("LocalizationIndex", "en"), "en");

    // A key holds one value of one kind, so writing a string here replaces the int.
    PlayerPrefs::SetString("LocalizationIndex", "4");
    EXPECT_EQ(PlayerPrefs::GetInt("LocalizationIndex", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("LocalizationIndex"), "4");

    PlayerPrefs::SetFloat("LocalizationIndex", 4.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("LocalizationIndex", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("LocalizationIndex"), 4.0f);
}

TEST_F(PlayerPrefsTest, AllListsKindsAndValuesUntilDeleted)
{
    PlayerPrefs::SetString("ReviewVersion", "1.0.3");
    PlayerPrefs::SetInt("EcoLevel", 2);
    PlayerPrefs::SetFloat("Volume", 0.25f);
    // The list is in key order, not in the order of writing: EcoLevel comes first though it was
    // set second.
    EXPECT_EQ(PlayerPrefs::All(), (std::vector<PrefEntry>{
                                      {"EcoLevel", int32_t{2}},
                                      {"ReviewVersion", std::string("1.0.3")},
                                      {"Volume", 0.25f},
                                  }));
    PlayerPrefs::DeleteKey("EcoLevel");
    EXPECT_FALSE(PlayerPrefs::HasKey("EcoLevel"));
    EXPECT_EQ(PlayerPrefs::All().size(), 2u);
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::All().empty());
}

TEST_F(PlayerPrefsTest, UseStoreMovesToThatStoreAndNullGivesAFreshMemoryOne)
{
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    PlayerPrefs::SetInt("EcoLevel", 1);  // stays behind in the memory store
    // UseStore takes ownership of the store and copies nothing into it, so EcoLevel is absent
    // afterwards.
    PlayerPrefs::UseStore(std::make_unique<engine::SqlitePrefsStore>(path));
    EXPECT_TRUE(PlayerPrefs::Store().Ok());
    EXPECT_FALSE(PlayerPrefs::HasKey("EcoLevel"));
    PlayerPrefs::SetInt("IsFirstMission", 1);

    PlayerPrefs::UseStore(nullptr);
    // The pointer form of dynamic_cast gives null for another type, so this shows which kind of
    // store is in use.
    EXPECT_NE(dynamic_cast<engine::MemoryPrefsStore*>(&PlayerPrefs::Store()), nullptr);
    EXPECT_TRUE(PlayerPrefs::All().empty());
    // Opens the file again by itself, since PlayerPrefs no longer uses it. Only the key set while
    // the SQLite store was installed is there.
    EXPECT_EQ(engine::SqlitePrefsStore(path).All(), (std::vector<PrefEntry>{{"IsFirstMission", int32_t{1}}}));
}

}  // namespace
