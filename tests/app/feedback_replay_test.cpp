#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/prefs/temp_dir.h"
#include "support/game_process.h"
#include "support/near_clear_board.h"
#include "support/read_file.h"

namespace {
// A returning player's saved Egypt board: two tier-2 blocks on the left edge, one above the other.
void StoreTwoStackedBlocks(const std::string& prefsFile)
{
    StoreSavedEgyptBoard(prefsFile, {2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    engine::SqlitePrefsStore(prefsFile).Set("LogInType", 2);
}
}  // namespace

// The real program, headless: a swipe into the edge bumps, the next one merges the pair into the country's first
// tier 3, and the dump shows the feedback of each and the card while it shows and after.
TEST(FeedbackReplay, TheDumpShowsTheBumpTheMergeAndTheNewBuildingCard)
{
    engine::Log::SetEcho(false);
    TempDir dir;
    StoreTwoStackedBlocks(dir.File("prefs.sqlite3"));
    std::ofstream(dir.File("settings.json")) << R"({"AdMode": "nofill"})";
    const auto dump = [&](const char* name) { return dir.File(std::string(name) + ".json"); };
    std::ofstream(dir.File("replay.txt")) << "10 key Left\n"  // against the left edge: nothing moves
                                          << "14 dump " << dump("bump") << "\n"
                                          << "40 key Down\n"  // 2 + 2
                                          << "100 dump " << dump("card") << "\n";
    ASSERT_EQ(GameProcess::Run({"--start-scene", "InGameScene", "--headless", "--seed", "5", "--data-dir",
                                dir.Path().string(), "--config", dir.File("settings.json"), "--replay",
                                dir.File("replay.txt"), "--frames", "260", "--dump-state", dump("end")},
                               dir.File("out.txt")),
              0)
        << ReadFile(dir.File("out.txt"));
    const auto read = [&](const char* name) { return nlohmann::json::parse(ReadFile(dump(name))); };

    const nlohmann::json bump = read("bump");
    EXPECT_EQ(bump["feedback"]["effect"], "bump");
    EXPECT_EQ(bump["board"][0], 2);
    EXPECT_EQ(bump["board"][1], 2);
    EXPECT_EQ(bump["prevData"]["_prevRideIndexList"]["items"].size(), 1u);  // no snapshot, no spawn
    EXPECT_EQ(bump["sounds"].back(), "Sounds/SFX/block_bump");

    const nlohmann::json card = read("card");
    EXPECT_EQ(card["feedback"]["effect"], "merge");
    EXPECT_EQ(card["feedback"]["tier"], 3);
    EXPECT_EQ(card["feedback"]["level"], 2);
    EXPECT_EQ(card["feedback"]["pulse"], false);
    EXPECT_EQ(card["newBuildingCard"]["visible"], true);
    EXPECT_EQ(card["newBuildingCard"]["tier"], 3);
    EXPECT_EQ(card["newBuildingCard"]["country"], 0);
    EXPECT_TRUE(card["ui"].is_array());

    const nlohmann::json end = read("end");
    EXPECT_EQ(end["newBuildingCard"]["visible"], false);
    EXPECT_EQ(end["newBuildingCard"]["shown"], nlohmann::json::array({3}));
    EXPECT_EQ(end["newBuildingCard"]["count"], 1);
    EXPECT_EQ(end["playerStat"]["_countryFoundTier"]["items"][0], 3);
}
