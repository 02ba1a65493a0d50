/*
 * Runs the save tool's commands inside the test process and checks exit code, output, messages and
 * what ends up in the data folder. The SaveToolRun fixture feeds text as standard input, keeps the
 * two output streams of the last command, and gives each test a scratch folder. To get past the
 * tool's own checks, tests also read and write the database directly, through SqlitePrefsStore or
 * a raw SQLite connection. Refusals are checked from both sides: the message has to name the
 * cause, and the stored data has to be as it was. The last test starts the game itself on a
 * damaged save.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "app/data_folder_lock.h"
#include "app/save_tool.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/sqlite_connection.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/prefs/temp_dir.h"
#include "support/read_file.h"

namespace fs = std::filesystem;
using engine::PrefEntry;
using engine::PrefValue;

namespace {
// Fixture text from the nrbf folder, as ReadFile returns it. The .b64 and .json files of one base
// name hold the same record in its two forms.
std::string Fixture(const std::string& name) { return ReadFile(fs::path(BRICKMERE_FIXTURES) / "nrbf" / name); }

// Without a line break find gives npos and the whole text comes back. Tests compare a text with
// FirstLine(text) + "\n" to require exactly one line, ended by a line break.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Another program's connection to a data folder's database.
Connection OtherConnection(const fs::path& dir) { return Connection((dir / "prefs.sqlite3").string()); }

// Holds the streams and the scratch folder that the tests share. Since the tool runs in this
// process, what it does to the static PlayerPrefs would outlast a test if the fixture did not
// reset it.
class SaveToolRun : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so PlayerPrefs has no store any more when
    // _temp goes.
    void TearDown() override { engine::PlayerPrefs::UseStore(nullptr); }
    int Run(std::vector<std::string> args, const std::string& input = "")
    {
        std::istringstream in(input);
        // Each call begins with empty streams, so _out and _err describe the last command only. A
        // test that needs earlier output, such as an export to import later, has to copy it first.
        _out.str("");
        _err.str("");
        return SaveTool::Run(args, in, _out, _err);
    }
    int RunIn(const fs::path& dir, std::vector<std::string> args, const std::string& input = "")
    {
        // The folder option goes in front of the command, where the tool expects it. args is a
        // copy, so the caller's list stays as it was and can be used again.
        args.insert(args.begin(), {"--data-dir", dir.string()});
        return Run(args, input);
    }
    // What the folder's database holds, read past the tool.
    static std::vector<PrefEntry> Stored(const fs::path& dir)
    {
        // A store opened for this one read and destroyed with the statement, so it holds nothing
        // open while the next command runs.
        return engine::SqlitePrefsStore((dir / "prefs.sqlite3").string()).All();
    }
    const TempDir _temp;
    // Built from _temp, so it must be declared after it: members are initialised in the order of
    // declaration.
    const fs::path _dir = _temp.Path();
    std::ostringstream _out, _err;
};
}  // namespace

// Decoding and encoding must be exact opposites: each record goes from Base64 to JSON and back and
// has to give the same characters again. The fixtures include empty lists and a null inner list,
// which are easy to mix up on the way.
TEST_F(SaveToolRun, DecodeAndEncodeEveryFixture)
{
    for (const char* name : {"player_new", "player_progress", "player_seven", "player_empty_lists", "player_null_inner",
                             "prev_empty", "prev_game", "prev_full"}) {
        const fs::path base = fs::path(BRICKMERE_FIXTURES) / "nrbf" / name;
        ASSERT_EQ(Run({"decode"}, ReadFile(base.string() + ".b64")), 0) << name << _err.str();
        const nlohmann::json decoded = nlohmann::json::parse(_out.str());
        // Both sides are parsed first, so spacing and the order of members do not matter here; the
        // encoded text below is compared character by character.
        EXPECT_EQ(decoded, nlohmann::json::parse(ReadFile(base.string() + ".json"))) << name;
        ASSERT_EQ(Run({"encode"}, decoded.dump()), 0) << name << _err.str();
        EXPECT_EQ(_out.str(), ReadFile(base.string() + ".b64") + "\n") << name;
    }
    // Unusable input gives exit code 1, whereas a wrong command line gives 2 in the refusal table
    // further down.
    EXPECT_EQ(Run({"decode"}, "garbage!"), 1);
    EXPECT_EQ(Run({"encode"}, "{\"type\": \"Nope\"}"), 1);
}

// An export has to carry everything needed to rebuild a store elsewhere: folder a is exported,
// imported into b, and b's export must be the same text. A record is written out as fields that
// can be read, not as its Base64 text.
TEST_F(SaveToolRun, PrefsCommandsAndExportImportRoundTrip)
{
    const fs::path a = _dir / "a";
    ASSERT_EQ(RunIn(a, {"prefs", "set", "EcoLevel", "2", "int"}), 0) << _err.str();
    // No kind is given, so the value is taken as a string, which is how records are stored.
    ASSERT_EQ(RunIn(a, {"prefs", "set", "GameData", Fixture("player_progress.b64")}), 0) << _err.str();
    ASSERT_EQ(RunIn(a, {"prefs", "get", "EcoLevel"}), 0);
    EXPECT_EQ(_out.str(), "2\n");
    ASSERT_EQ(RunIn(a, {"export"}), 0);
    // Warnings go to the error stream, so an empty one means that nothing had to be altered for
    // JSON.
    EXPECT_EQ(_err.str(), "");
    const std::string exported = _out.str();
    const nlohmann::json doc = nlohmann::json::parse(exported);
    EXPECT_EQ(doc["prefs"]["GameData"]["kind"], "record");
    EXPECT_EQ(doc["prefs"]["GameData"]["value"]["fields"]["_cleanerItemCount"], 17);
    EXPECT_EQ(doc["prefs"]["EcoLevel"]["value"], 2);

    const fs::path b = _dir / "b";
    ASSERT_EQ(RunIn(b, {"import"}, exported), 0) << _err.str();
    ASSERT_EQ(RunIn(b, {"export"}), 0);
    EXPECT_EQ(_out.str(), exported);

    ASSERT_EQ(RunIn(a, {"prefs", "delete", "EcoLevel"}), 0);
    // A missing key is an error with a message, not an empty value with exit code 0.
    EXPECT_EQ(RunIn(a, {"prefs", "get", "EcoLevel"}), 1);
    EXPECT_EQ(_err.str(), "prefs get: no preference \"EcoLevel\"\n");
}

// Every refusal exits non-zero with one line saying what is wrong, and leaves no store behind.
TEST_F(SaveToolRun, RefusesBadCommandLinesWithAMessage)
{
    // This folder is never created by the test, so its existence afterwards would show that a
    // refused command had touched the disk.
    const std::string dir = (_dir / "d").string();
    const std::string player = Fixture("player_progress.b64");
    const std::string prev = Fixture("prev_game.b64");
    const std::string range = "out of range -2147483648..2147483647";
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;  // in the first line of stderr
    };
    // Code 2 means that the command line itself is wrong; code 1 that it is well formed but there
    // is no preferences file to read. The whole numbers reach just past both ends of 32 bits and
    // beyond: 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits, and 400
    // digits fit no integer type. GameData and PrevData are tied to a record type of their own, so
    // a valid record of the other type is refused too.
    const std::vector<Case> cases = {
        {{}, 2, "no command"},
        {{"frobnicate"}, 2, "unknown command \"frobnicate\""},
        {{"--data-dir"}, 2, "--data-dir needs a folder"},
        {{"--data-dir", "", "prefs", "list"}, 2, "--data-dir needs a folder"},
        {{"--data-dir", dir, "export", "all.json"}, 2, "export takes no arguments, not \"all.json\""},
        {{"decode", "record.b64"}, 2, "decode takes no arguments"},
        {{"--data-dir", dir, "prefs"}, 2, "prefs needs list, get, set or delete"},
        {{"--data-dir", dir, "prefs", "show"}, 2, "unknown prefs command \"show\""},
        {{"--data-dir", dir, "prefs", "get"}, 2, "prefs get: wrong number of arguments"},
        {{"--data-dir", dir, "prefs", "list", "all"}, 2, "prefs list: wrong number of arguments"},
        {{"--data-dir", dir, "prefs", "set", "", "1", "int"}, 2, "prefs set: the key is empty"},
        {{"--data-dir", dir, "prefs", "set", "A", "1", "bool"}, 2, "kind must be int, float or string, not \"bool\""},
        {{"--data-dir", dir, "prefs", "set", "A", "12abc", "int"}, 2, "\"12abc\" is not a whole number"},
        {{"--data-dir", dir, "prefs", "set", "A", "1e9", "int"}, 2, "\"1e9\" is not a whole number"},
        {{"--data-dir", dir, "prefs", "set", "A", "", "int"}, 2, "\"\" is not a whole number"},
        {{"--data-dir", dir, "prefs", "set", "A", " 1", "int"}, 2, "\" 1\" is not a whole number"},
        {{"--data-dir", dir, "prefs", "set", "A", "1.0", "int"}, 2, "\"1.0\" is not a whole number"},
        {{"--data-dir", dir, "prefs", "set", "A", "+-1", "int"}, 2, "\"+-1\" is not a whole number"},
        {{"--data-dir", dir, "prefs", "set", "A", "4294967297", "int"}, 2, "\"4294967297\" is " + range},
        {{"--data-dir", dir, "prefs", "set", "A", "2147483648", "int"}, 2, "\"2147483648\" is " + range},
        {{"--data-dir", dir, "prefs", "set", "A", "-2147483649", "int"}, 2, "\"-2147483649\" is " + range},
        {{"--data-dir", dir, "prefs", "set", "A", std::string(400, '9'), "int"}, 2, range},
        {{"--data-dir", dir, "prefs", "set", "A", "1.5x", "float"}, 2, "\"1.5x\" is not a finite number"},
        {{"--data-dir", dir, "prefs", "set", "A", "0x1p3", "float"}, 2, "\"0x1p3\" is not a finite number"},
        {{"--data-dir", dir, "prefs", "set", "A", "1,5", "float"}, 2, "\"1,5\" is not a finite number"},
        {{"--data-dir", dir, "prefs", "set", "A", "3.5e38", "float"}, 2, "\"3.5e38\" is out of the float range"},
        {{"--data-dir", dir, "prefs", "set", "A", "nan", "float"}, 2, "\"nan\" is not a finite number"},
        {{"--data-dir", dir, "prefs", "set", "A", "-inf", "float"}, 2, "\"-inf\" is not a finite number"},
        {{"--data-dir", dir, "prefs", "set", "GameData", prev},
         2,
         "\"GameData\" takes a PlayerStatistics record (record: root: class PrevData is not PlayerStatistics)"},
        {{"--data-dir", dir, "prefs", "set", "PrevData", player},
         2,
         "\"PrevData\" takes a PrevData record (record: root: class PlayerStatistics is not PrevData)"},
        {{"--data-dir", dir, "prefs", "set", "GameData", "!!garbage!!"},
         2,
         "\"GameData\" takes a PlayerStatistics record (Base64: "},
        {{"--data-dir", dir, "prefs", "set", "GameData", player, "int"},
         2,
         "\"GameData\" holds a PlayerStatistics record (a string), not an int"},
        {{"--data-dir", dir, "prefs", "list"}, 1, "prefs list: no preferences file"},
        {{"--data-dir", dir, "prefs", "get", "A"}, 1, "prefs get: no preferences file"},
        {{"--data-dir", dir, "export"}, 1, "export: no preferences file"},
    };
    for (const Case& c : cases) {
        const std::string line = ::testing::PrintToString(c.args);
        EXPECT_EQ(Run(c.args), c.code) << line;
        // Only the first line is searched, so the reason must come first even where more text
        // follows it.
        EXPECT_NE(FirstLine(_err.str()).find(c.message), std::string::npos) << line << "\n" << _err.str();
        if (c.code == 1) {
            EXPECT_EQ(_err.str(), FirstLine(_err.str()) + "\n") << line;
        }
        EXPECT_EQ(_out.str(), "") << line;
        EXPECT_FALSE(fs::exists(dir)) << line;
    }
}

// The counterpart of the refusals: the largest and smallest values that fit, and odd but valid
// spellings such as +7 and 007. The values are read back through the store, so the stored type is
// checked along with the number.
TEST_F(SaveToolRun, StoresValuesAtTheEdgesOfWhatItAccepts)
{
    const fs::path dir = _dir / "d";
    const std::string player = Fixture("player_progress.b64");
    struct Case {
        std::vector<std::string> set;  // KEY VALUE [KIND]
        PrefValue stored;
    };
    const std::vector<Case> cases = {
        {{"I1", "2147483647", "int"}, int32_t{2147483647}},
        {{"I2", "-2147483648", "int"}, std::numeric_limits<int32_t>::min()},
        {{"I3", "+7", "int"}, int32_t{7}},
        {{"I4", "007", "int"}, int32_t{7}},
        {{"F1", "1e-3", "float"}, 0.001f},
        {{"F2", "+3", "float"}, 3.0f},
        {{"F3", "3.4028235e38", "float"}, std::numeric_limits<float>::max()},
        {{"S1", "12abc"}, std::string("12abc")},
        {{"GameData", "\n" + player + "\n"}, player},  // white space around a record is dropped
        {{"PrevData", ""}, std::string()},             // empty: nothing stored yet, as the game reads it
    };
    std::vector<PrefEntry> expected;
    // Sets the values one by one in the same folder and notes what each should have become. An
    // empty error stream shows that none of them was accepted with a warning.
    for (const Case& c : cases) {
        std::vector<std::string> args = {"prefs", "set"};
        args.insert(args.end(), c.set.begin(), c.set.end());
        EXPECT_EQ(RunIn(dir, args), 0) << c.set[0] << _err.str();
        EXPECT_EQ(_err.str(), "");
        expected.push_back({c.set[0], c.stored});
    }
    // Stored lists entries by key, not in the order they were set, so the expected list is sorted
    // the same way: F1 to F3, GameData, I1 to I4, PrevData, S1.
    std::sort(expected.begin(), expected.end(), [](const PrefEntry& x, const PrefEntry& y) { return x.key < y.key; });
    EXPECT_EQ(Stored(dir), expected);
}

// An import is all or nothing as far as its content goes: one bad entry refuses the whole
// document, however many good ones stand beside it. The same rules hold as for setting a single
// value, but here the exit code is 1 because the input is wrong and not the command line.
TEST_F(SaveToolRun, ImportRefusesEntriesThatDoNotFitTheirKeyAndChangesNothing)
{
    const nlohmann::json player = nlohmann::json::parse(Fixture("player_progress.json"));
    const nlohmann::json prev = nlohmann::json::parse(Fixture("prev_game.json"));
    const std::string range = "out of range -2147483648..2147483647";
    struct Case {
        std::string key;
        nlohmann::json entry;
        std::string message;
    };
    // Numbers in JSON have a type already, so the string "3" is no int and 2.5 is not rounded. The
    // optional "bytes" member must be Base64 and is allowed for a string only, and unknown members
    // are refused instead of being passed over.
    const std::vector<Case> cases = {
        {"GameData",
         {{"kind", "record"}, {"value", prev}},
         "a PrevData record where a PlayerStatistics record belongs"},
        {"PrevData",
         {{"kind", "record"}, {"value", player}},
         "a PlayerStatistics record where a PrevData record belongs"},
        {"GameData",
         {{"kind", "string"}, {"value", Fixture("prev_game.b64")}},
         "\"GameData\" takes a PlayerStatistics record"},
        {"PrevData", {{"kind", "string"}, {"value", "!!garbage!!"}}, "\"PrevData\" takes a PrevData record (Base64: "},
        {"GameData", {{"kind", "int"}, {"value", 1}}, "holds a PlayerStatistics record, not an int"},
        {"A", {{"kind", "int"}, {"value", 4294967297LL}}, "value 4294967297 is " + range},
        {"A", {{"kind", "int"}, {"value", -2147483649LL}}, "value -2147483649 is " + range},
        {"A", {{"kind", "int"}, {"value", 2.5}}, "value 2.5 is not a whole number"},
        {"A", {{"kind", "int"}, {"value", "3"}}, "value \"3\" is not a whole number"},
        {"A", {{"kind", "float"}, {"value", 1e300}}, "is out of the float range"},
        {"A", {{"kind", "float"}, {"value", "fast"}}, "value \"fast\" is not a number"},
        {"A", {{"kind", "string"}, {"value", 3}}, "value 3 is not a string"},
        {"A", {{"kind", "string"}, {"value", "x"}, {"bytes", "!!"}}, "\"bytes\" is not Base64"},
        {"A", {{"kind", "int"}, {"value", 1}, {"bytes", "AA=="}}, "\"bytes\" belongs to a string entry"},
        {"A", {{"kind", "int"}, {"value", 1}, {"note", 1}}, "unknown member \"note\""},
        {"A", {{"kind", "bool"}, {"value", true}}, "\"kind\" must be"},
        {"A", 7, "not an entry"},
        {"", {{"kind", "int"}, {"value", 1}}, "the key is empty"},
    };
    const fs::path dir = _dir / "d";
    for (const Case& c : cases) {
        // A good entry goes along with the bad one. nlohmann::json keeps its keys sorted, so AAA
        // comes before GameData and PrevData: an import that stored entries while checking them
        // would have written AAA before it met the fault.
        nlohmann::json doc = {{"prefs", {{"AAA", {{"kind", "string"}, {"value", "first"}}}}}};
        doc["prefs"][c.key] = c.entry;
        EXPECT_EQ(RunIn(dir, {"import"}, doc.dump()), 1) << c.entry;
        // The message must begin with the command and the key, so that the user can find the entry
        // in a long file.
        EXPECT_EQ(_err.str().rfind("import: \"" + c.key + "\": ", 0), 0u) << _err.str();
        EXPECT_NE(_err.str().find(c.message), std::string::npos) << _err.str();
        EXPECT_EQ(_err.str(), FirstLine(_err.str()) + "\n");
        EXPECT_FALSE(fs::exists(dir)) << c.entry;  // checked before the store is opened
    }
    // Three ways to miss the outer shape: no JSON at all, an array at the top, and a "prefs" that
    // is not an object. No entry can be named here, so the message shows the expected form
    // instead.
    for (const char* text : {"not json", "[]", "{\"prefs\": []}"}) {
        EXPECT_EQ(RunIn(dir, {"import"}, text), 1) << text;
        EXPECT_NE(_err.str().find("import: expected {\"prefs\""), std::string::npos) << _err.str();
    }
}

// A file of another kind under the database's name must not be replaced or repaired by any of the
// commands, the writing ones included.
TEST_F(SaveToolRun, StoreThatIsNotOursFailsEveryCommandAndIsLeftAsItIs)
{
    const fs::path dir = _dir / "bad";
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.sqlite3") << "this is not sqlite";
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"prefs", "list"},
                                                                                      {"prefs", "get", "A"},
                                                                                      {"prefs", "set", "A", "1", "int"},
                                                                                      {"prefs", "delete", "A"},
                                                                                      {"export"},
                                                                                      {"import"}}) {
        // The document is there for import. It has no entries, so import fails here on opening the
        // store and not on a value.
        EXPECT_EQ(RunIn(dir, args, "{\"prefs\": {}}"), 1) << args[0];
        EXPECT_NE(_err.str().find("is not a SQLite database"), std::string::npos) << _err.str();
        EXPECT_EQ(_err.str(), FirstLine(_err.str()) + "\n");
    }
    // Compared after all six commands, so none of them has changed a byte of the text.
    EXPECT_EQ(ReadFile(dir / "prefs.sqlite3"), "this is not sqlite");
}

// Locked at open (the other program holds the whole file) or only for writing (it holds a write transaction):
// either way a change the store could not commit is reported, never claimed.
TEST_F(SaveToolRun, LockedStoreFailsWithTheStoresMessageAndKeepsTheFile)
{
    const fs::path dir = _dir / "d";
    ASSERT_EQ(RunIn(dir, {"prefs", "set", "EcoLevel", "2", "int"}), 0);
    // The contents before any lock is taken; each case must leave exactly this behind.
    const std::vector<PrefEntry> before = Stored(dir);
    // EcoLevel comes first in key order and is already stored as 2, so a write that slipped
    // through would show as 1. As the first write fails, the message has to count 0 of 2 entries.
    const std::string import =
        R"({"prefs": {"EcoLevel": {"kind": "int", "value": 1}, "Z": {"kind": "int", "value": 1}}})";
    struct Case {
        const char* lock;
        std::vector<std::string> args;
        std::string message;
    };
    // With the plain transaction the store opens and the write fails, so the message names the
    // entry. With the exclusive locking mode opening fails already, and only the command's name
    // stands before the store's own message.
    const std::vector<Case> cases = {
        {"BEGIN EXCLUSIVE", {"prefs", "delete", "EcoLevel"}, "prefs delete: \"EcoLevel\" was not deleted: "},
        {"BEGIN EXCLUSIVE", {"prefs", "set", "EcoLevel", "1", "int"}, "prefs set: \"EcoLevel\" was not stored: "},
        {"BEGIN EXCLUSIVE", {"import"}, "import: stopped at \"EcoLevel\" with 0 of 2 entries stored: "},
        {"PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", {"prefs", "list"}, "prefs list: "},
        {"PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", {"export"}, "export: "},
        {"PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", {"prefs", "set", "EcoLevel", "1", "int"}, "prefs set: "},
    };
    for (const Case& c : cases) {
        {
            // The other connection lives only in this block. Its end closes the connection and
            // gives up the lock, without which reading the store back below would fail as well.
            Connection other = OtherConnection(dir);
            other.Exec(c.lock);
            EXPECT_EQ(RunIn(dir, c.args, import), 1) << c.lock << " " << c.args[0];
        }
        EXPECT_EQ(_err.str().rfind(c.message, 0), 0u) << _err.str();
        EXPECT_NE(_err.str().find("locked"), std::string::npos) << _err.str();
        EXPECT_EQ(_err.str(), FirstLine(_err.str()) + "\n");
        EXPECT_EQ(_out.str(), "");
        EXPECT_EQ(Stored(dir), before) << c.args[0];
    }
}

// Commands that change the store need the folder's lock, while reading does not. The lock is taken
// here by the test itself, in the same process as the tool, and the edits must be refused all the
// same.
TEST_F(SaveToolRun, EditsWaitUntilTheGameHasLeftTheFolder)
{
    const fs::path dir = _dir / "d";
    ASSERT_EQ(RunIn(dir, {"prefs", "set", "EcoLevel", "2", "int"}), 0);
    DataFolderLock game;  // what a running game holds
    std::string error;
    ASSERT_TRUE(game.Acquire(dir.string(), error)) << error;
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"prefs", "set", "EcoLevel", "1", "int"}, {"prefs", "delete", "EcoLevel"}, {"import"}}) {
        // The import has nothing to store, so its refusal shows that the lock is asked for
        // whatever the document holds.
        EXPECT_EQ(RunIn(dir, args, R"({"prefs": {}})"), 1) << args[1];
        EXPECT_NE(_err.str().find("already running with the data folder"), std::string::npos) << _err.str();
    }
    EXPECT_EQ(RunIn(dir, {"prefs", "get", "EcoLevel"}), 0);  // reading while it plays is fine
    // Still the first value: the refused set to 1 left no trace.
    EXPECT_EQ(_out.str(), "2\n");
}

// Stored values JSON cannot hold as they are (broken UTF-8 in a value or a key, floats that are not finite) and
// rows the store cannot read: list and export still work, say what they changed, and the export restores exactly.
TEST_F(SaveToolRun, OddStoredValuesListExportAndRoundTrip)
{
    const fs::path a = _dir / "a";
    ASSERT_EQ(RunIn(a, {"prefs", "set", "EcoLevel", "2", "int"}), 0);
    // The rows are written with plain SQL, since the tool would not accept them. X'66FF6F' is the
    // letter f, a byte that is not valid in UTF-8, and the letter o; X'4BFF' is a key ending in
    // such a byte. NULL in a float row is read as NaN, -9e999 overflows to minus infinity, and
    // bool is not a kind the store knows.
    OtherConnection(a).Exec(
        "INSERT INTO prefs VALUES('Name', 'string', CAST(X'66FF6F' AS TEXT)), (CAST(X'4BFF' AS TEXT), 'string', 'v'),"
        " ('Ratio', 'float', NULL), ('Far', 'float', -9e999), ('Flag', 'bool', 1)");

    ASSERT_EQ(RunIn(a, {"prefs", "list"}), 0) << _err.str();
    // In the listed value the bad byte is replaced by U+FFFD, which is EF BF BD in UTF-8, but the
    // key is printed with its byte unchanged. The Flag row is missing here and is mentioned on the
    // error stream instead.
    EXPECT_EQ(_out.str(),
              "EcoLevel\tint\t2\nFar\tfloat\t-Infinity\nK\xFF\tstring\t\"v\"\n"
              "Name\tstring\t\"f\xEF\xBF\xBDo\"\nRatio\tfloat\tNaN\n");
    EXPECT_NE(_err.str().find("\"Name\" is not valid UTF-8"), std::string::npos) << _err.str();
    EXPECT_NE(_err.str().find("unreadable value of kind \"bool\" for \"Flag\""), std::string::npos) << _err.str();
    ASSERT_EQ(RunIn(a, {"prefs", "get", "Name"}), 0);
    // A single value is printed with its own bytes, with no replacement, unlike in the list.
    EXPECT_EQ(_out.str(), "f\xFFo\n");

    ASSERT_EQ(RunIn(a, {"export"}), 0) << _err.str();
    const std::string exported = _out.str();
    const nlohmann::json doc = nlohmann::json::parse(exported);
    // The "value" is the readable form with the replacement character, and "bytes" keeps the
    // original: Zv9v is Base64 for 66 FF 6F. Import takes the bytes, which is how the exact string
    // comes back below.
    EXPECT_EQ(doc["prefs"]["Name"],
              nlohmann::json({{"kind", "string"}, {"value", "f\xEF\xBF\xBDo"}, {"bytes", "Zv9v"}}));
    // JSON has no number for NaN or infinity, so they are written as strings.
    EXPECT_EQ(doc["prefs"]["Ratio"]["value"], "NaN");
    EXPECT_EQ(doc["prefs"]["Far"]["value"], "-Infinity");
    // A key has no place for its original bytes, so it is exported with the replacement character.
    // This entry returns under a changed key, and the export warns of it.
    EXPECT_TRUE(doc["prefs"].contains("K\xEF\xBF\xBD"));
    EXPECT_NE(_err.str().find("\"Name\" is not valid UTF-8"), std::string::npos) << _err.str();
    EXPECT_NE(_err.str().find("a key is not valid UTF-8"), std::string::npos) << _err.str();
    EXPECT_NE(_err.str().find("for \"Flag\""), std::string::npos) << _err.str();

    const fs::path b = _dir / "b";
    ASSERT_EQ(RunIn(b, {"import"}, exported), 0) << _err.str();
    const std::vector<PrefEntry> restored = Stored(b);
    // Five of the six rows: the unreadable Flag row was not exported.
    ASSERT_EQ(restored.size(), 5u);
    EXPECT_EQ(restored[0], (PrefEntry{"EcoLevel", int32_t{2}}));
    EXPECT_EQ(restored[1], (PrefEntry{"Far", -std::numeric_limits<float>::infinity()}));
    EXPECT_EQ(restored[2], (PrefEntry{"K\xEF\xBF\xBD", std::string("v")}));
    EXPECT_EQ(restored[3], (PrefEntry{"Name", std::string("f\xFFo")}));
    EXPECT_EQ(restored[4].key, "Ratio");
    // NaN is not equal to itself, so this entry cannot be compared as a whole like the others; its
    // key and its value are checked separately.
    EXPECT_TRUE(std::isnan(std::get<float>(restored[4].value)));
    ASSERT_EQ(RunIn(b, {"export"}), 0);
    // The two exports agree even for the altered key, since its replacement character is valid
    // UTF-8 and needs no further change.
    EXPECT_EQ(_out.str(), exported);
}

// An export shows a record key that holds no record of its type as the text it is, says so, and import refuses it.
TEST_F(SaveToolRun, ExportTellsOfARecordKeyHoldingSomethingElse)
{
    const fs::path a = _dir / "a";
    fs::create_directories(a);
    // Written through the store directly, because the tool's own set refuses a PrevData record
    // under this key.
    engine::SqlitePrefsStore((a / "prefs.sqlite3").string()).Set("GameData", Fixture("prev_game.b64"));
    ASSERT_EQ(RunIn(a, {"export"}), 0);
    const nlohmann::json doc = nlohmann::json::parse(_out.str());
    // The export still succeeds and loses nothing: the text is given as a plain string, with a
    // warning in place of a failure.
    EXPECT_EQ(doc["prefs"]["GameData"], nlohmann::json({{"kind", "string"}, {"value", Fixture("prev_game.b64")}}));
    EXPECT_NE(_err.str().find("warning: export: \"GameData\" is not a readable PlayerStatistics record"),
              std::string::npos)
        << _err.str();
    // The exported document is not accepted back as it stands, so the misplaced record cannot
    // spread to another folder through the tool.
    EXPECT_EQ(RunIn(_dir / "b", {"import"}, doc.dump()), 1);
    EXPECT_NE(_err.str().find("\"GameData\" takes a PlayerStatistics record"), std::string::npos) << _err.str();
}

// A save that cannot be decoded must neither stop the game nor be lost. The game starts with a
// fresh player and keeps the old text under a second key, where it can still be recovered.
TEST_F(SaveToolRun, GameStartsAsANewPlayerOverGarbageAndKeepsIt)
{
    const fs::path data = _dir / "data";
    fs::create_directories(data);
    // The store takes any string, so this puts text under GameData that the tool would refuse.
    engine::SqlitePrefsStore((data / "prefs.sqlite3").string()).Set("GameData", std::string("!!garbage!!"));
    const std::string command = std::string(BRICKMERE_GAME_BINARY) +
                                " --start-scene InGameScene --headless --seed 1 --frames 5 --data-dir " +
                                data.string() + " --dump-state " + (_dir / "dump.json").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const nlohmann::json dump = nlohmann::json::parse(ReadFile(_dir / "dump.json"));
    // The unreadable text has to be kept character for character, not just noted as damaged.
    EXPECT_EQ(dump["prefs"]["GameData.corrupt"], "!!garbage!!");
    // The statistics come from a new player, who has 3 undo items, and the board has its full 16
    // tiles, so the scene really did start.
    EXPECT_EQ(dump["playerStat"]["_undoItemCount"], 3);
    EXPECT_EQ(dump["board"].size(), 16u);
}
