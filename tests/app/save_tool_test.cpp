#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/save_tool.h"
#include "engine/prefs/player_prefs.h"

namespace fs = std::filesystem;

namespace {
std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class SaveToolRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        _dir = fs::temp_directory_path() / ("brickmere_save_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override
    {
        engine::PlayerPrefs::UseStore(nullptr);
        fs::remove_all(_dir);
    }
    int Run(std::vector<std::string> args, const std::string& input = "")
    {
        std::istringstream in(input);
        _out.str("");
        _err.str("");
        return SaveTool::Run(args, in, _out, _err);
    }
    int RunIn(const fs::path& dir, std::vector<std::string> args, const std::string& input = "")
    {
        args.insert(args.begin(), {"--data-dir", dir.string()});
        return Run(args, input);
    }
    fs::path _dir;
    std::ostringstream _out, _err;
};
}  // namespace

TEST_F(SaveToolRun, DecodeAndEncodeEveryFixture)
{
    for (const char* name : {"player_new", "player_progress", "player_seven", "player_empty_lists", "player_null_inner",
                             "prev_empty", "prev_game", "prev_full"}) {
        const fs::path base = fs::path(BRICKMERE_FIXTURES) / "nrbf" / name;
        ASSERT_EQ(Run({"decode"}, ReadFile(base.string() + ".b64")), 0) << name << _err.str();
        const nlohmann::json decoded = nlohmann::json::parse(_out.str());
        EXPECT_EQ(decoded, nlohmann::json::parse(ReadFile(base.string() + ".json"))) << name;
        ASSERT_EQ(Run({"encode"}, decoded.dump()), 0) << name << _err.str();
        EXPECT_EQ(_out.str(), ReadFile(base.string() + ".b64") + "\n") << name;
    }
    EXPECT_EQ(Run({"decode"}, "garbage!"), 1);
    EXPECT_EQ(Run({"encode"}, "{\"type\": \"Nope\"}"), 1);
    EXPECT_EQ(Run({"frobnicate"}), 2);
}

TEST_F(SaveToolRun, PrefsCommandsAndExportImportRoundTrip)
{
    const fs::path a = _dir / "a";
    ASSERT_EQ(RunIn(a, {"prefs", "set", "EcoLevel", "2", "int"}), 0) << _err.str();
    ASSERT_EQ(RunIn(a, {"prefs", "set", "GameData", ReadFile(fs::path(BRICKMERE_FIXTURES) / "nrbf/player_progress.b64")}), 0);
    ASSERT_EQ(RunIn(a, {"prefs", "get", "EcoLevel"}), 0);
    EXPECT_EQ(_out.str(), "2\n");
    EXPECT_EQ(RunIn(a, {"prefs", "set", "EcoLevel", "two", "int"}), 2);
    ASSERT_EQ(RunIn(a, {"export"}), 0);
    const std::string exported = _out.str();
    const nlohmann::json doc = nlohmann::json::parse(exported);
    EXPECT_EQ(doc["prefs"]["GameData"]["kind"], "record");
    EXPECT_EQ(doc["prefs"]["GameData"]["value"]["fields"]["_cleanerItemCount"], 17);
    EXPECT_EQ(doc["prefs"]["EcoLevel"]["value"], 2);

    const fs::path b = _dir / "b";
    ASSERT_EQ(RunIn(b, {"import"}, exported), 0) << _err.str();
    ASSERT_EQ(RunIn(b, {"export"}), 0);
    EXPECT_EQ(_out.str(), exported);

    nlohmann::json broken = doc;
    broken["prefs"]["ZZZ"] = {{"kind", "int"}, {"value", "not a number"}};
    broken["prefs"]["AAA"] = {{"kind", "string"}, {"value", "x"}};
    const fs::path c = _dir / "c";
    EXPECT_EQ(RunIn(c, {"import"}, broken.dump()), 1);
    ASSERT_EQ(RunIn(c, {"prefs", "list"}), 0);
    EXPECT_EQ(_out.str(), "");  // a bad entry changes nothing
    ASSERT_EQ(RunIn(a, {"prefs", "delete", "EcoLevel"}), 0);
    EXPECT_EQ(RunIn(a, {"prefs", "get", "EcoLevel"}), 1);
}

TEST_F(SaveToolRun, RefusesADatabaseThatIsNotOurs)
{
    const fs::path dir = _dir / "bad";
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.sqlite3") << "this is not sqlite";
    EXPECT_EQ(RunIn(dir, {"prefs", "set", "A", "1", "int"}), 1);
    EXPECT_EQ(ReadFile(dir / "prefs.sqlite3"), "this is not sqlite");
}

TEST_F(SaveToolRun, GameStartsAsANewPlayerOverGarbageAndKeepsIt)
{
    const fs::path data = _dir / "data";
    ASSERT_EQ(RunIn(data, {"prefs", "set", "GameData", "!!garbage!!"}), 0);
    engine::PlayerPrefs::UseStore(nullptr);  // release the database before the game opens it
    const std::string command = std::string(BRICKMERE_GAME_BINARY) + " --headless --seed 1 --frames 5 --data-dir " +
                                data.string() + " --dump-state " + (_dir / "dump.json").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const nlohmann::json dump = nlohmann::json::parse(ReadFile(_dir / "dump.json"));
    EXPECT_EQ(dump["prefs"]["GameData.corrupt"], "!!garbage!!");
    EXPECT_EQ(dump["playerStat"]["_undoItemCount"], 3);
    EXPECT_EQ(dump["board"].size(), 16u);
}
