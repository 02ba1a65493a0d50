/*
 * Writes state dumps into a temporary folder and reads them back. Text that is not valid UTF-8
 * must still give a file that parses, and a path that cannot be opened must give false and a log
 * line with the reason. The log, the preference store and the engine are reached through static
 * calls, so the fixture resets them around each test.
 */
#include "app/state_dump.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/temp_dir.h"

namespace {

class StateDumpWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::PlayerPrefs::UseStore(nullptr);
    }
    void TearDown() override
    {
        engine::Engine::Instance().Shutdown();
        engine::PlayerPrefs::UseStore(nullptr);
        engine::Log::Clear();
    }

    TempDir _dir;
};

TEST_F(StateDumpWrite, BrokenUtf8InStoredTextsAndLogLinesIsWrittenAsReplacementCharacters)
{
    // In UTF-8 E9 opens a three-byte sequence, but nothing follows it here, so that one byte
    // becomes one U+FFFD, the bytes EF BF BD.
    engine::PlayerPrefs::SetString("Nickname", "caf\xE9");
    // FF is never valid in UTF-8; having it in the name checks that keys are repaired as well as
    // values.
    engine::PlayerPrefs::SetString("Key\xFF", "ok");
    engine::Log::Warning("a line from outside: \xC3");
    const std::string path = _dir.File("dump.json");

    ASSERT_TRUE(StateDump::Write(path));
    std::ifstream file(path);
    const nlohmann::json dump = nlohmann::json::parse(file);  // valid UTF-8 JSON, or this throws
    EXPECT_EQ(dump["prefs"]["Nickname"], "caf\xEF\xBF\xBD");
    EXPECT_EQ(dump["prefs"]["Key\xEF\xBF\xBD"], "ok");
    EXPECT_EQ(dump["log"].back(), "[warning] a line from outside: \xEF\xBF\xBD");
}

TEST_F(StateDumpWrite, AFileThatCannotBeWrittenReturnsFalseWithTheReason)
{
    // A folder standing at the target path makes the first case fail; "missing" is never created,
    // which fails the second.
    std::filesystem::create_directories(_dir.Path() / "folder");
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {_dir.File("folder"), "Is a directory"},
        {_dir.File("missing/dump.json"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(StateDump::Write(c.path)) << c.path;
        EXPECT_TRUE(engine::Log::Contains("Cannot write the state dump to " + c.path + ": " + c.reason)) << c.path;
    }
    EXPECT_TRUE(StateDump::Write(_dir.File("dump.json")));
}

}  // namespace
