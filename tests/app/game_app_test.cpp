#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/nrbf/base64.h"
#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/prefs/temp_dir.h"
#include "support/game_process.h"
#include "support/read_file.h"

namespace fs = std::filesystem;

namespace {
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// The game program on a data folder of its own, with the tutorial already seen so the arrow keys play.
class GameRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        engine::SqlitePrefsStore store(_dir.File("prefs.sqlite3"));
        store.Set("IsTutorialClear", 1);
    }

    std::vector<std::string> Arguments(const std::string& replay, int64_t frames) const
    {
        WriteFile(_dir.Path() / "replay.txt", replay);
        return {"--headless",          "--start-scene",      "InGameScene", "--seed",           "3",
                "--data-dir",          _dir.Path().string(), "--replay",    File("replay.txt"), "--frames",
                std::to_string(frames)};
    }
    std::string File(const std::string& name) const { return _dir.File(name); }
    // Two moves, then a dump that tells the test they were played.
    std::string Moves() const { return "5 key Right\n20 key Up\n40 dump " + File("marker.json") + "\n"; }

    // Waits until the running game has written its marker dump: by then it has played the replay's moves.
    bool WaitFor(const std::string& name) const
    {
        for (int i = 0; i < 2000 && !fs::exists(_dir.Path() / name); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return fs::exists(_dir.Path() / name);
    }

    // How many boards the stored snapshot record holds (0 when none is stored).
    int32_t StoredSnapshots() const
    {
        engine::SqlitePrefsStore store(_dir.File("prefs.sqlite3"));
        const auto text = store.Get("PrevData");
        if (!text) return 0;
        const auto bytes = nrbf::Base64::Decode(std::get<std::string>(*text));
        if (!bytes) return -1;
        const auto record = GameData::ByteArrayToPrevData(*bytes, nullptr);
        return record ? record->_prevRideIndexList.Count() : -1;
    }

    TempDir _dir;
};

}  // namespace

TEST_F(GameRun, EveryWayOfQuittingSavesTheBoardFirst)
{
    struct Case {
        const char* name;
        int signal;  // 0: the end of --frames
    };
    for (const Case& c :
         {Case{"frames", 0}, Case{"SIGTERM", SIGTERM}, Case{"SIGINT", SIGINT}, Case{"SIGHUP", SIGHUP}}) {
        SCOPED_TRACE(c.name);
        fs::remove(_dir.Path() / "marker.json");
        {
            engine::SqlitePrefsStore(File("prefs.sqlite3")).Delete("PrevData");
        }
        GameProcess game(Arguments(Moves(), c.signal ? 50'000'000 : 60), File("out.txt"));
        ASSERT_TRUE(game.Started());
        if (c.signal) {
            ASSERT_TRUE(WaitFor("marker.json"));
            game.Signal(c.signal);
        }
        EXPECT_EQ(game.Wait(), 0) << ReadFile(File("out.txt"));
        EXPECT_GE(StoredSnapshots(), 2) << "the board of the run was not saved";  // the first board and a move
        if (c.signal) {
            EXPECT_NE(ReadFile(File("game.log")).find(std::string("Quit on ") + c.name), std::string::npos);
        }
    }
}

TEST_F(GameRun, ASecondInstanceOnTheSameFolderSaysSoAndExits)
{
    GameProcess first(Arguments(Moves(), 50'000'000), File("first.txt"));
    ASSERT_TRUE(WaitFor("marker.json"));
    EXPECT_EQ(GameProcess::Run({"--headless", "--frames", "5", "--data-dir", _dir.Path().string()}, File("second.txt")),
              3);
    EXPECT_NE(ReadFile(File("second.txt")).find("already running with the data folder " + _dir.Path().string()),
              std::string::npos)
        << ReadFile(File("second.txt"));
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
    // Once the first has gone, the folder is free again.
    EXPECT_EQ(GameProcess::Run({"--headless", "--frames", "5", "--data-dir", _dir.Path().string()}, File("third.txt")),
              0);
}

TEST_F(GameRun, AReplayLineThatCannotWriteItsFileFailsTheRun)
{
    for (const char* line : {"10 dump /no/such/folder/state.json\n", "10 screenshot shot.png\n"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(GameProcess::Run(Arguments(line, 20), File("out.txt")), 1) << ReadFile(File("out.txt"));
    }
}
