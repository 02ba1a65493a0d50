#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/prefs/temp_dir.h"
#include "support/game_process.h"
#include "support/read_file.h"

// The real program, headless, on a new player's first game: the tutorial opens by itself, the next button turns to
// the merge page, and the dumps show that no frame of the turn shows a board flat, and the merge page's tiers at
// each phase of its run.
TEST(TutorialReplay, TheDumpShowsNoFlatBoardOnATurnAndTheMergePhases)
{
    engine::Log::SetEcho(false);
    TempDir dir;
    engine::SqlitePrefsStore(dir.File("prefs.sqlite3")).Set("LogInType", 2);
    std::ofstream(dir.File("settings.json")) << R"({"AdMode": "nofill"})";
    const auto dump = [&](int frame) { return dir.File(std::to_string(frame) + ".json"); };
    constexpr int TAP = 90;  // the press; the click, and so the turn, comes on the next frame
    constexpr int TURN_END = TAP + 1 + 20;
    {
        std::ofstream replay(dir.File("replay.txt"));
        replay << TAP - 1 << " dump " << dump(TAP - 1) << "\n" << TAP << " tap-widget _nextButton\n";
        for (int f = TAP + 1; f <= TURN_END; ++f) replay << f << " dump " << dump(f) << "\n";
        for (int f : {130, 160, 175, 200}) replay << f << " dump " << dump(f) << "\n";
    }
    ASSERT_EQ(GameProcess::Run(
                  {"--start-scene", "InGameScene", "--headless", "--seed", "5", "--data-dir", dir.Path().string(),
                   "--config", dir.File("settings.json"), "--replay", dir.File("replay.txt"), "--frames", "210"},
                  dir.File("out.txt")),
              0)
        << ReadFile(dir.File("out.txt"));
    const auto read = [&](int frame) { return nlohmann::json::parse(ReadFile(dump(frame)))["tutorial"]; };

    const nlohmann::json opened = read(TAP - 1);
    ASSERT_EQ(opened["open"], true) << "the first game opens it";
    ASSERT_EQ(opened["boards"].size(), 2u);
    EXPECT_EQ(opened["boards"][0]["live"], true);
    EXPECT_EQ(opened["boards"][1]["inView"], false);

    for (int f = TAP + 1; f <= TURN_END; ++f) {
        const nlohmann::json t = read(f);
        EXPECT_EQ(t["page"], 1) << "frame " << f;
        EXPECT_EQ(t["boards"][1]["live"], true) << "the merge page from the turn's first frame, frame " << f;
        for (const nlohmann::json& board : t["boards"]) {
            EXPECT_EQ(board["flatShown"], false) << "frame " << f;
        }
    }
    EXPECT_EQ(read(TAP + 1)["boards"][0]["inView"], true) << "the swipe page slides out";
    const nlohmann::json landed = read(TURN_END);
    EXPECT_EQ(landed["boards"][0]["inView"], false);
    EXPECT_EQ(landed["boards"][0]["live"], false) << "stopped once out of the window";

    // Two tier-1 buildings in the top row, tiers 2 and 3 below; after the swipe left the top pair is one tier 2.
    const nlohmann::json before = {0, 1, 0, 1, 0, 2, 0, 3}, after = {2, 0, 0, 1, 2, 3, 0, 0};
    const std::pair<int, const char*> expected[] = {{130, "rest"}, {160, "stroke"}, {175, "slide"}, {200, "merged"}};
    for (const auto& [frame, phase] : expected) {
        const nlohmann::json merge = read(frame)["boards"][1];
        EXPECT_EQ(merge["phase"], phase) << "frame " << frame;
        EXPECT_EQ(merge["live"], true) << "frame " << frame;
        if (merge["phase"] == "rest" || merge["phase"] == "stroke") {
            EXPECT_EQ(merge["tiers"], before) << frame;
        } else if (merge["phase"] == "merged") {
            EXPECT_EQ(merge["tiers"], after) << frame;
        }
    }
}
