// "Tidy Up" in the real program, by a headless replay: a saved board with no move left, the no-more-move screen,
// a first ask that finds no video yet (the ad manager of a play scene started directly is made by that ask), and a
// second that plays one on the desktop SDK and sorts the board.
#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/game_data.h"
#include "data/nrbf/base64.h"
#include "data/record_json.h"
#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/prefs/temp_dir.h"
#include "support/game_process.h"
#include "support/read_file.h"

namespace {
// No two equal neighbours, index x * 4 + z.
constexpr const char* STUCK_BOARD = "[1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 3, 1, 2, 1]";

int Count(const nlohmann::json& list, const std::string& value)
{
    return static_cast<int>(std::count(list.begin(), list.end(), value));
}

class TidyUpReplay : public ::testing::Test {
protected:
    // The saved stuck board, the ad mode, then the replay run to its end; false when the program failed.
    bool Run(const char* adMode, const std::string& replay, int frames)
    {
        engine::Log::SetEcho(false);
        const auto json = RecordJson::Parse(std::string(R"({"type": "PrevData", "fields": {
            "_prevSelectedCountry": 0, "_prevCountryDifficulty": 1,
            "_prevRideIndexList": {"capacity": 4, "size": 1, "version": 1, "items": [
                {"capacity": 16, "size": 16, "version": 16, "items": )") +
                                                STUCK_BOARD + R"(}]},
            "_prevScoreList": {"capacity": 4, "size": 1, "version": 1, "items": [0]}}})",
                                            nullptr);
        const auto board = json ? RecordJson::FromJson<PrevData>(*json, nullptr) : std::nullopt;
        if (!board) return false;
        {
            engine::SqlitePrefsStore store(_dir.File("prefs.sqlite3"));
            store.Set("PrevData", nrbf::Base64::Encode(GameData::ObjectToByteArray(*board)));
            store.Set("IsTutorialClear", 1);
        }
        std::ofstream(_dir.File("settings.json")) << R"({"AdMode": ")" << adMode << R"("})";
        std::ofstream(_dir.File("replay.txt")) << replay;
        const int code = GameProcess::Run({"--headless", "--start-scene", "InGameScene", "--seed", "5", "--data-dir",
                                           _dir.Path().string(), "--config", _dir.File("settings.json"), "--replay",
                                           _dir.File("replay.txt"), "--frames", std::to_string(frames)},
                                          _dir.File("out.txt"));
        EXPECT_EQ(code, 0) << ReadFile(_dir.File("out.txt"));
        return code == 0;
    }
    std::string Dump(const char* name) const { return _dir.File(std::string(name) + ".json"); }
    nlohmann::json Read(const char* name) const { return nlohmann::json::parse(ReadFile(Dump(name))); }
    static std::vector<std::string> Kinds(const nlohmann::json& dump)
    {
        std::vector<std::string> kinds;
        for (const auto& e : dump["ads"]["events"]) kinds.push_back(e["kind"]);
        return kinds;
    }

    TempDir _dir;
};

// The corner snake: highest at (3, 3), then along z = 3 towards x = 0, back along z = 2, and so on.
const nlohmann::json SORTED = nlohmann::json::parse("[1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 3]");
}  // namespace

TEST_F(TidyUpReplay, AWatchedVideoSortsTheSavedBoardAndTheDumpShowsIt)
{
    const std::string replay =
        "30 key Right\n"                 // no move: the screen opens
        "70 tap-widget _adSortButton\n"  // no video yet
        "72 dump " +
        Dump("failed") +
        "\n"
        "90 tap-widget OkButton\n"
        "120 tap-widget _adSortButton\n"  // a video, rewarded
        "121 dump " +
        Dump("playing") +
        "\n"
        "200 dump " +
        Dump("sorted") +
        "\n"
        "210 key Left\n"  // and play goes on
        "260 dump " +
        Dump("played") + "\n";
    ASSERT_TRUE(Run("instant", replay, 270));

    const nlohmann::json failed = Read("failed");
    EXPECT_EQ(failed["board"], nlohmann::json::parse(STUCK_BOARD));
    EXPECT_EQ(failed["ads"]["manager"]["callbacks"], nlohmann::json::array({"failed"}));
    EXPECT_NE(std::find(failed["panels"].begin(), failed["panels"].end(), "PopupUI"), failed["panels"].end())
        << failed["panels"];

    const nlohmann::json playing = Read("playing");
    EXPECT_EQ(playing["ads"]["mode"], "instant");
    EXPECT_TRUE(playing["ads"]["manager"]["videoShowing"]);

    const nlohmann::json sorted = Read("sorted");
    EXPECT_EQ(sorted["board"], SORTED);
    EXPECT_EQ(sorted["ads"]["manager"]["callbacks"], nlohmann::json::array({"failed", "close", "finish"}));
    EXPECT_FALSE(sorted["ads"]["manager"]["videoShowing"]);
    EXPECT_TRUE(sorted["ads"]["manager"]["rewardedLoaded"]);  // the next one is ready
    EXPECT_EQ(sorted["playerStat"]["_isShowSortAd"], true);
    const std::vector<std::string> kinds = Kinds(sorted);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "EarnedReward"), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "Opening"), 1);
    EXPECT_TRUE(sorted["prefs"].contains("GameData"));
    EXPECT_EQ(Count(sorted["sounds"], "Sounds/SFX/block_warning"), 1);
    EXPECT_GE(Count(sorted["sounds"], "Sounds/SFX/UI_button"), 2);  // both presses of "Tidy Up"
    EXPECT_EQ(sorted["panels"], nlohmann::json::array());

    const nlohmann::json played = Read("played");
    EXPECT_NE(played["board"], sorted["board"]);
    EXPECT_EQ(played["panels"], nlohmann::json::array());
}

// A house video of 15 s with the program in the background for 10 s of it: the reward comes once, late, and the
// close of the overlay (the back key) follows it.
TEST_F(TidyUpReplay, AVideoPausedInTheBackgroundStillRewardsOnce)
{
    const std::string replay =
        "30 key Right\n"
        "70 tap-widget _adSortButton\n"  // makes the manager; no video yet
        "90 tap-widget OkButton\n"
        "200 tap-widget _adSortButton\n"
        "500 pause\n"
        "1100 resume\n"
        "1150 dump " +
        Dump("paused") +
        "\n"  // 15 s of running would be over by now
        "1800 key Escape\n"
        "1830 dump " +
        Dump("closed") + "\n";
    ASSERT_TRUE(Run("house", replay, 1840));

    const nlohmann::json paused = Read("paused");
    EXPECT_EQ(paused["board"], nlohmann::json::parse(STUCK_BOARD));
    EXPECT_TRUE(paused["ads"]["manager"]["videoShowing"]);
    EXPECT_EQ(paused["ads"]["manager"]["callbacks"], nlohmann::json::array({"failed"}));

    const nlohmann::json closed = Read("closed");
    EXPECT_EQ(closed["board"], SORTED);
    EXPECT_EQ(closed["ads"]["manager"]["callbacks"], nlohmann::json::array({"failed", "finish", "close"}));
    const std::vector<std::string> kinds = Kinds(closed);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "EarnedReward"), 1);
    EXPECT_EQ(closed["playerStat"]["_isShowSortAd"], true);
}
