/*
 * Exercises the SQLite preferences store against real files. A test prepares the file with a
 * store, a raw Connection or plain bytes, opens a store on it, and checks the store's answers,
 * what a second store or connection reads back, and the engine's log. Scopes and temporaries
 * matter here, since a store or connection lets go of the file where its scope ends. Much of it is
 * about refused files and locks: the store then runs on in memory, and after a lock its changes
 * are written once the file is free.
 */
#include "engine/prefs/sqlite_prefs_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_connection.h"
#include "engine/prefs/temp_dir.h"

namespace {

using engine::PrefEntry;
using engine::PrefValue;
using engine::SqlitePrefsStore;

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// the same here.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed before the
// function returns and a store can open the file at once.
void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The log is shared by the whole process, so it is cleared before a test and ErrorLines then holds
// only what that test caused.
class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    // Keeps the order of the log, so a test can compare the whole list with the one message it
    // expects and catch a repeated report as well.
    std::vector<std::string> ErrorLines() const
    {
        std::vector<std::string> lines;
        for (const auto& line : engine::Log::Lines()) {
            if (line.level == engine::Log::Level::Error) lines.push_back(line.text);
        }
        return lines;
    }
    // SQLite's shared-memory and WAL side files are left out: reading a WAL database makes them.
    std::vector<std::string> FilesInDir() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_dir.Path())) {
            const std::string name = entry.path().filename().string();
            if (!name.ends_with("-shm") && !name.ends_with("-wal")) names.push_back(name);
        }
        // A directory iterator gives entries in no particular order; sorting makes two listings
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before _path, whose initializer calls it: members are initialized in
    // order of declaration.
    TempDir _dir;
    std::string _path = _dir.File("prefs.sqlite3");
};

TEST_F(SqlitePrefsStoreTest, NewFileGetsTheTableAndTheWalJournal)
{
    {
        // Closed at the end of this block, so the connection below sees the finished file.
        SqlitePrefsStore store(_path);
        EXPECT_TRUE(store.Ok());
        store.Set("EcoLevel", int32_t{2});
        store.Set("Volume", 0.5f);
        store.Set("GameData", std::string("AAEAAAD/////"));
    }
    Connection db(_path);
    // WAL mode is recorded in the database file, so another connection reports what the store
    // chose.
    EXPECT_EQ(db.Query("PRAGMA journal_mode"), "wal");
    // SQLite keeps the text of the CREATE statement, so this pins the column layout and even its
    // spacing.
    EXPECT_EQ(db.Query("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
    // The value column has no declared type and converts nothing, so typeof shows the storage
    // class the store wrote. The inner SELECT sorts the rows before they are joined. 0.5 is exact
    // in binary and prints without a tail of digits.
    EXPECT_EQ(db.Query("SELECT group_concat(key || ':' || kind || ':' || typeof(value) || ':' || value, ' ') "
                       "FROM (SELECT * FROM prefs ORDER BY key)"),
              "EcoLevel:int:integer:2 GameData:string:text:AAEAAAD///// Volume:float:real:0.5");
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(SqlitePrefsStoreTest, EmptyFileIsSetUpAsANewStore)
{
    // SQLite takes a file of zero bytes as an empty database, unlike the two bytes of the FewBytes
    // case below, which are refused.
    WriteBytes(_path, "");
    {
        SqlitePrefsStore store(_path);
        EXPECT_TRUE(store.Ok()) << store.Error();
        store.Set("IsTutorialClear", int32_t{1});
    }
    // A temporary store on the same path: the value has to come from the file, as the first store
    // is gone.
    EXPECT_EQ(SqlitePrefsStore(_path).Get("IsTutorialClear"), PrefValue(int32_t{1}));
}

// The process dies without closing anything: what was set before must already be in the file.
class SqlitePrefsStoreDeath : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<bool> {};

// Runs once with SIGKILL and once with _exit. Neither runs the store's destructor, so nothing gets
// a last chance to flush or close.
TEST_P(SqlitePrefsStoreDeath, WritesSurviveTheProcessDyingRightAfter)
{
    const bool killed = GetParam();
    const std::string record(3000, 'R');
    // The child must end inside its own branch. If it returned from the test, it would run the
    // fixture's clean-up and remove the directory the parent still needs.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SqlitePrefsStore store(_path);
        store.Set("IsSfxMute", int32_t{1});
        store.Set("PrevData", std::string("old"));
        // A delete has to survive as well: PrevData must be absent after the reopening, not back
        // with its old value.
        store.Delete("PrevData");
        store.Set("GameData", record);
        if (killed) raise(SIGKILL);
        // An expectation that fails in the child would not reach the parent's results, so the
        // store's state travels in the exit code. In the killed run this line is not reached and
        // the rows read below are the evidence.
        _exit(store.Ok() ? 0 : 1);
    }
    int status = 0;
    // Waiting until the child is gone means that its locks are gone too before the parent opens
    // the file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (killed) {
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    } else {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // The journal still holds the writes: the file was never closed.
    EXPECT_TRUE(std::filesystem::exists(_path + "-wal"));

    SqlitePrefsStore store(_path);
    EXPECT_TRUE(store.Ok()) << store.Error();
    // The entries come back in key order, not in the order they were set: GameData was written
    // last.
    EXPECT_EQ(store.All(), (std::vector<PrefEntry>{{"GameData", record}, {"IsSfxMute", int32_t{1}}}));
}

// Bool() gives false and true, which the lambda turns into the readable endings Exit and Sigkill
// of the test names.
INSTANTIATE_TEST_SUITE_P(KillOrExit, SqlitePrefsStoreDeath, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Sigkill" : "Exit"; });

// Files the store must report and never touch.
struct BadFile {
    // Also the ending of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Creates the file at the path, and must have closed it on return because the test reads its
    // bytes next.
    std::function<void(const std::string& path)> make;
    // A part of the message expected from Error(), not the whole of it.
    const char* problem;
};

// GoogleTest finds this through the type's namespace and prints the name in its messages instead
// of the bytes of the struct.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class SqlitePrefsStoreBadFile : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SqlitePrefsStoreBadFile, IsReportedLeftUnchangedAndTheRunGoesOnInMemory)
{
    GetParam().make(_path);
    // Taken before the store opens the file, so a change made by the opening itself counts too.
    const std::string before = ReadBytes(_path);
    const std::vector<std::string> filesBefore = FilesInDir();
    {
        SqlitePrefsStore store(_path);
        EXPECT_FALSE(store.Ok());
        EXPECT_NE(store.Error().find(GetParam().problem), std::string::npos) << store.Error();
        EXPECT_NE(store.Error().find(_path), std::string::npos);
        // The message has to fit on one line of the log.
        EXPECT_EQ(store.Error().find('\n'), std::string::npos);
        // Exactly one error is logged, with the same text as Error().
        EXPECT_EQ(ErrorLines(), std::vector<std::string>{store.Error()});

        store.Set("GameData", std::string("kept for this run"));
        store.Set("EcoLevel", int32_t{1});
        store.Delete("EcoLevel");
        EXPECT_EQ(store.All(), (std::vector<PrefEntry>{{"GameData", std::string("kept for this run")}}));
    }
    // Compared after the store has ended, so that a write made on closing would show as well.
    EXPECT_EQ(ReadBytes(_path), before);
    // No other file may appear beside it either, such as a copy or a replacement.
    EXPECT_EQ(FilesInDir(), filesBefore);
}

// Writes a real store big enough to damage: 200 values of 100 characters are 20,000 bytes, above
// the three pages of 4096 bytes (12,288) that the DamagedPages case needs. The store closes on
// return, which moves the journal into the main file where ReadBytes can see it.
void MakeOurs(const std::string& path)
{
    SqlitePrefsStore store(path);
    for (int i = 0; i < 200; ++i) store.Set("Key" + std::to_string(i), std::string(100, 'v'));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SqlitePrefsStoreBadFile,
    ::testing::Values(
        BadFile{"Text",
                [](const std::string& path) {
                    // Much longer than the 100-byte header of a SQLite file, so it is refused for
                    // its content and not for being short.
                    std::string text;
                    for (int i = 0; i < 100; ++i) text += "GameData=AAEAAAD/////AQAAAAAAAAAMAgAAAEdBc3Nl\n";
                    WriteBytes(path, text);
                },
                "is not a SQLite database"},
        BadFile{"FewBytes", [](const std::string& path) { WriteBytes(path, "hi"); }, "is not a SQLite database"},
        BadFile{"ForeignDatabase",
                [](const std::string& path) {
                    // A sound SQLite file, so the refusal has to come from looking at its tables.
                    Connection db(path);
                    db.Exec("CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 7)");
                },
                "is not a preferences database"},
        BadFile{"PrefsTableOfAnotherLayout",
                [](const std::string& path) {
                    // The table has the right name but other columns: the name alone must not be
                    // enough.
                    Connection db(path);
                    db.Exec("CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', x'00')");
                },
                "is not a preferences database"},
        BadFile{"DamagedPages",
                [](const std::string& path) {
                    MakeOurs(path);
                    std::string bytes = ReadBytes(path);
                    // Inside a lambda this returns from the lambda only, which is why it has to
                    // return void.
                    ASSERT_GT(bytes.size(), 3 * 4096u);
                    // The first 4096 bytes, with the header and the list of tables, stay intact,
                    // so the file still passes for a preferences database and the damage lies
                    // deeper. The cast keeps the low byte: i = 4096 gives 28672, which ends in 0,
                    // and 4097 gives 7.
                    for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
                    WriteBytes(path, bytes);
                },
                "is corrupt"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST_F(SqlitePrefsStoreTest, FileLockedByAnotherProgramIsReportedAndNotWritten)
{
    SqlitePrefsStore(_path).Set("GameData", std::string("saved"));
    {
        Connection other(_path);
        // In WAL mode BEGIN EXCLUSIVE alone would still let others read. With the exclusive
        // locking mode set first the file is closed to readers too, so the store fails at its
        // opening.
        other.Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
        SqlitePrefsStore store(_path);
        EXPECT_FALSE(store.Ok());
        EXPECT_TRUE(store.IsWaitingForLock());
        EXPECT_NE(store.Error().find("is locked by another process"), std::string::npos) << store.Error();
        store.Set("GameData", std::string("this run only"));
        EXPECT_FALSE(store.Retry());
        EXPECT_EQ(store.Get("GameData"), PrefValue(std::string("this run only")));
        EXPECT_EQ(ErrorLines(), std::vector<std::string>{store.Error()});  // the tries say nothing new
    }  // the store ends while the file is still locked: its values go with it
    SqlitePrefsStore store(_path);
    EXPECT_TRUE(store.Ok()) << store.Error();
    // The value set during the locked run was held in memory only, so the file still has the
    // earlier one.
    EXPECT_EQ(store.All(), (std::vector<PrefEntry>{{"GameData", std::string("saved")}}));
}

// Locked at the open: the run plays in memory; once the lock is gone, what the run set or deleted lands in the
// file and the keys it never touched keep the file's values.
TEST_F(SqlitePrefsStoreTest, FileLockedAtTheOpenTakesTheRunsChangesOnceFree)
{
    {
        SqlitePrefsStore before(_path);
        before.Set("GameData", std::string("stored player"));
        before.Set("EcoLevel", int32_t{1});
        before.Set("IsSfxMute", int32_t{1});
    }
    // Held by pointer so that the lock can be dropped in mid-test while the store lives on.
    auto other = std::make_unique<Connection>(_path);
    other->Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    SqlitePrefsStore store(_path);
    ASSERT_TRUE(store.IsWaitingForLock());
    EXPECT_NE(store.Error().find("trying the file again at the next saves"), std::string::npos) << store.Error();
    store.Set("MissionType0", int32_t{3});
    store.Delete("IsSfxMute");
    store.Set("Volume", 0.5f);
    EXPECT_FALSE(store.Ok());
    EXPECT_FALSE(store.Get("EcoLevel").has_value());  // the file could not be read
    EXPECT_EQ(store.Get("MissionType0"), PrefValue(int32_t{3}));

    other.reset();
    // No call to Retry is needed: Set itself tries the file again and writes the waiting changes
    // along with its own.
    store.Set("IsBgmMute", int32_t{1});  // the next write finds the file free
    EXPECT_TRUE(store.Ok()) << store.Error();
    EXPECT_FALSE(store.IsWaitingForLock());
    EXPECT_EQ(store.Error(), "");
    // EcoLevel and GameData come from the file, which the store can read only now; IsSfxMute is
    // missing because its delete was carried over.
    const std::vector<PrefEntry> expected = {{"EcoLevel", int32_t{1}},
                                             {"GameData", std::string("stored player")},
                                             {"IsBgmMute", int32_t{1}},
                                             {"MissionType0", int32_t{3}},
                                             {"Volume", 0.5f}};
    EXPECT_EQ(store.All(), expected);
    EXPECT_EQ(SqlitePrefsStore(_path).All(), expected);
    // The one error is from the opening; neither the writes made under the lock nor the recovery
    // add another.
    EXPECT_EQ(ErrorLines().size(), 1u);
    // The four are MissionType0, the delete of IsSfxMute, Volume, and IsBgmMute, the write that
    // found the file free.
    EXPECT_TRUE(engine::Log::Contains("is free again: wrote the 4 changes of this run"));
}

TEST_F(SqlitePrefsStoreTest, DeleteAllWhileLockedEmptiesTheFileOnceFree)
{
    SqlitePrefsStore(_path).Set("GameData", std::string("stored player"));
    auto other = std::make_unique<Connection>(_path);
    other->Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    SqlitePrefsStore store(_path);
    store.Set("Early", int32_t{1});
    // Has to cover both Early, waiting in memory, and GameData, which the store could not read.
    // Late is set afterwards and must survive, so the order of the calls has to be kept.
    store.DeleteAll();
    store.Set("Late", int32_t{2});
    other.reset();
    EXPECT_TRUE(store.Retry());
    EXPECT_EQ(SqlitePrefsStore(_path).All(), (std::vector<PrefEntry>{{"Late", int32_t{2}}}));
}

// A lock taken in the middle of the run: the refused write and the later ones wait in memory and reach the file
// once the other program lets go; what that program wrote to other keys stays.
TEST_F(SqlitePrefsStoreTest, WriteRefusedMidRunByALockLandsOnceFree)
{
    SqlitePrefsStore store(_path);
    store.Set("GameData", std::string("saved"));
    {
        Connection other(_path);
        // Takes the write lock only. The store opened the file before this, so just its writes are
        // refused.
        other.Exec("BEGIN IMMEDIATE");  // holds the write lock past the store's patience
        store.Set("EcoLevel", int32_t{2});
        EXPECT_FALSE(store.Ok());
        EXPECT_TRUE(store.IsWaitingForLock());
        EXPECT_NE(store.Error().find("writing \"EcoLevel\""), std::string::npos) << store.Error();
        EXPECT_NE(store.Error().find("locked"), std::string::npos) << store.Error();
        store.Set("IsBgmMute", int32_t{1});
        EXPECT_EQ(ErrorLines(), std::vector<std::string>{store.Error()});
        // All() joins the saved row with the two writes that are still waiting.
        EXPECT_EQ(store.All(),
                  (std::vector<PrefEntry>{
                      {"EcoLevel", int32_t{2}}, {"GameData", std::string("saved")}, {"IsBgmMute", int32_t{1}}}));
        // COMMIT ends the transaction and with it the lock, while the connection itself stays open
        // until the block ends.
        other.Exec("INSERT INTO prefs VALUES('ReviewVersion', 'string', '1.2'); COMMIT");
    }
    EXPECT_TRUE(store.Retry()) << store.Error();
    const std::vector<PrefEntry> expected = {{"EcoLevel", int32_t{2}},
                                             {"GameData", std::string("saved")},
                                             {"IsBgmMute", int32_t{1}},
                                             {"ReviewVersion", std::string("1.2")}};
    // ReviewVersion was added by the other connection, and the store shows it after the retry
    // without being reopened.
    EXPECT_EQ(store.All(), expected);
    EXPECT_EQ(SqlitePrefsStore(_path).All(), expected);
}

// Rows a hand edit may leave: the readable ones read, the others read as absent with one warning each.
TEST_F(SqlitePrefsStoreTest, RowsOfUnknownOrMismatchedKindReadAsAbsent)
{
    SqlitePrefsStore(_path).Set("Good", int32_t{1});
    // Each row but the last has a value that does not fit its kind, or a kind the store does not
    // read. 1099511627776 is 2 to the power of 40, too large for an int32_t.
    Connection(_path).Exec(
        "INSERT INTO prefs VALUES('Bool', 'bool', 1), ('IntAsText', 'int', 'seven'), ('Huge', 'int', 1099511627776),"
        " ('IntAsReal', 'int', 2.5), ('StringAsInt', 'string', 3), ('FloatAsInt', 'float', 2)");

    SqlitePrefsStore store(_path);
    EXPECT_TRUE(store.Ok());
    // Every key is read twice so that the count of warnings below proves that the second read
    // stays silent.
    for (const char* key : {"Bool", "IntAsText", "Huge", "IntAsReal", "StringAsInt"}) {
        EXPECT_FALSE(store.Get(key).has_value()) << key;
        EXPECT_FALSE(store.Get(key).has_value()) << key;
    }
    // An integer in a float row is accepted: the stored 2 reads as 2.0f.
    EXPECT_EQ(store.All(), (std::vector<PrefEntry>{{"FloatAsInt", 2.0f}, {"Good", int32_t{1}}}));
    // The rows themselves stay within reach, to be kept aside before anything replaces them.
    EXPECT_EQ(store.GetRow("Bool"), (engine::PrefRow{"bool", "1"}));
    EXPECT_EQ(store.GetRow("IntAsText"), (engine::PrefRow{"int", "seven"}));
    size_t warnings = 0;
    for (const auto& line : engine::Log::Lines()) warnings += line.level == engine::Log::Level::Warning;
    // Five bad rows give five warnings, although each was read twice and All() passed over them
    // again.
    EXPECT_EQ(warnings, 5u);
    EXPECT_TRUE(engine::Log::Contains("\"Huge\""));
}

}  // namespace
