#include <algorithm>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/prefs/temp_dir.h"
#include "support/game_process.h"
#include "support/near_clear_board.h"
#include "support/read_file.h"

// The whole loop a new player plays, by the real program and a replay: sign in as a guest, continue the saved
// Egypt Normal board, clear it, see the landmark built back in the world, and start USA.
TEST(WorldLoop, ANewPlayerClearsEgyptSeesTheLandmarkBuiltAndStartsUsa)
{
    engine::Log::SetEcho(false);
    TempDir dir;
    StoreNearClearBoard(dir.File("prefs.sqlite3"));
    // Ads that end by themselves: the world's interstitials come and go without a press.
    std::ofstream(dir.File("settings.json")) << R"({"AdMode": "instant"})";
    const auto dump = [&](const char* name) { return dir.File(std::string(name) + ".json"); };
    std::ofstream(dir.File("replay.txt")) << "20 tap-widget _guestLogInButton\n"  // the first launch asks
                                          << "60 tap-widget OkButton\n"           // guest, confirmed
                                          << "400 tap-widget OkButton\n"          // continue the saved game
                                          << "480 dump " << dump("board") << "\n"
                                          << "490 key Left\n"  // 7 + 7: the landmark
                                          << "760 dump " << dump("clear") << "\n"
                                          << "780 tap-widget _goToWorldButton\n"
                                          << "1300 dump " << dump("world") << "\n"
                                          << "1320 tap-widget _countryPlayButton\n"
                                          << "1400 tap-widget Normal/_playButton\n"
                                          << "1480 dump " << dump("usa") << "\n";
    ASSERT_EQ(GameProcess::Run({"--headless", "--seed", "4", "--data-dir", dir.Path().string(), "--config",
                                dir.File("settings.json"), "--replay", dir.File("replay.txt"), "--frames", "1490"},
                               dir.File("out.txt")),
              0)
        << ReadFile(dir.File("out.txt"));
    const auto read = [&](const char* name) { return nlohmann::json::parse(ReadFile(dump(name))); };

    const nlohmann::json board = read("board");
    EXPECT_EQ(board["scene"], "InGameScene");
    EXPECT_EQ(board["board"][0], 7);
    EXPECT_EQ(board["prefs"]["LogInType"], 2);  // the guest choice is stored

    const nlohmann::json clear = read("clear");
    EXPECT_EQ(clear["panels"], nlohmann::json::array({"ResultUI"}));

    const nlohmann::json world = read("world");
    EXPECT_EQ(world["scene"], "WorldScene");
    EXPECT_EQ(world["world"]["focusedCountry"], 1);  // on to USA
    const nlohmann::json egypt = world["world"]["countries"][0];
    EXPECT_EQ(egypt["progress"], 2);
    EXPECT_EQ(egypt["landmarks"], nlohmann::json::array({true, false, false}));
    EXPECT_EQ(egypt["medals"], nlohmann::json::array({false, true, true}));
    EXPECT_NE(std::find(world["sounds"].begin(), world["sounds"].end(), "Sounds/SFX/UI_bldup"), world["sounds"].end());

    const nlohmann::json usa = read("usa");
    EXPECT_EQ(usa["scene"], "InGameScene");
    EXPECT_EQ(usa["playerStat"]["_selectedCountry"], 1);
    EXPECT_EQ(usa["playerStat"]["_selectedDifficulty"], 1);
}
