#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/game_data.h"
#include "data/nrbf/base64.h"
#include "data/player_statistics.h"
#include "data/prev_data.h"
#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/prefs/temp_dir.h"
#include "support/game_process.h"
#include "support/read_file.h"

// An armed item's block chosen without the pointer, by the real program and a replay: a returning guest opens
// the saved Egypt game, arms the hammer or the wand, moves the marker over the board and confirms it.
namespace {
struct Action {
    int frame;
    std::string event;
};

// Index x * 4 + z: a tier-1 block at (0, 0), 3 at (1, 1), 5 at (2, 2) and 2 at (3, 1). Tier 7 is found, so
// the wand may raise each of them.
const std::vector<int32_t> BOARD = {1, 0, 0, 0, 0, 3, 0, 0, 0, 0, 5, 0, 0, 2, 0, 0};
constexpr int32_t ITEMS = 3;

void PrepareDataDir(const TempDir& dir)
{
    PlayerStatistics stat;
    stat._countryDifficulty.Add(Enums::DifficultyState::Normal);
    stat._countryFoundTier.Add(7);
    stat._selectedDifficulty = Enums::DifficultyState::Normal;
    stat._undoItemCount = stat._cleanerItemCount = stat._clearLowTierItemCount = stat._magicStickItemCount = ITEMS;
    PrevData board;
    board._prevSelectedCountry = WorldManager::Country::Egypt;
    board._prevCountryDifficulty = Enums::DifficultyState::Normal;
    // Two snapshots: a game under way, which opens no start offer.
    for (int snapshot = 0; snapshot < 2; ++snapshot) {
        RecordList<int32_t> tiers;
        for (int32_t t : BOARD) tiers.Add(t);
        board._prevRideIndexList.Add(std::move(tiers));
        board._prevScoreList.Add(0);
    }
    engine::SqlitePrefsStore store(dir.File("prefs.sqlite3"));
    store.Set("GameData", nrbf::Base64::Encode(GameData::ObjectToByteArray(stat)));
    store.Set("PrevData", nrbf::Base64::Encode(GameData::ObjectToByteArray(board)));
    store.Set("LogInType", static_cast<int32_t>(Enums::LogInType::Guest));
    store.Set("IsTutorialClear", 1);
    std::ofstream(dir.File("settings.json")) << R"({"AdMode": "instant"})";
}

// Runs the replay and returns the dumps of the given frames.
std::vector<nlohmann::json> Play(const std::vector<Action>& actions, const std::vector<int>& dumps)
{
    engine::Log::SetEcho(false);
    TempDir dir;
    PrepareDataDir(dir);
    const auto dump = [&](int frame) { return dir.File("dump" + std::to_string(frame) + ".json"); };
    {
        std::ofstream replay(dir.File("replay.txt"));
        for (const Action& a : actions) replay << a.frame << " " << a.event << "\n";
        for (int frame : dumps) replay << frame << " dump " << dump(frame) << "\n";
    }
    const int code = GameProcess::Run(
        {"--headless", "--seed", "4", "--data-dir", dir.Path().string(), "--config", dir.File("settings.json"),
         "--replay", dir.File("replay.txt"), "--frames", std::to_string(dumps.back() + 2)},
        dir.File("out.txt"), 60.0);
    EXPECT_EQ(code, 0) << ReadFile(dir.File("out.txt"));
    std::vector<nlohmann::json> out;
    for (int frame : dumps) {
        out.push_back(nlohmann::json::parse(ReadFile(dump(frame)), nullptr, false));
        EXPECT_FALSE(out.back().is_discarded()) << "no dump at frame " << frame;
    }
    return out;
}

// Into the saved game by keys: the play button shown, then pressed, then Normal.
const std::vector<Action> INTO_THE_GAME = {{200, "key Enter"}, {210, "key Enter"}, {260, "key Enter"}};
// Back along the HUD to the hammer (the broom is live on this board), then pressed.
const std::vector<Action> ARM_THE_HAMMER = {
    {320, "key ShiftTab"}, {323, "key ShiftTab"}, {326, "key ShiftTab"}, {329, "key ShiftTab"}, {332, "key Enter"}};
}  // namespace

// Armed, the marker starts on the highest block (the 5 at the centre), the direction takes it to the nearest
// block that way, and the press acts on that one as a tap would: one item spent, nothing else on the board
// moved. The press that armed the item acts on nothing, and no button takes the focus from the board.
TEST(ItemTarget, TheMarkedBlockIsChosenByKeysOrPadAndConfirmedOrCancelled)
{
    const auto with = [](std::vector<Action> first, const std::vector<Action>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    std::vector<int32_t> hammered = BOARD, raised = BOARD;
    hammered[5] = 0;  // the 3 left of the 5
    raised[13] = 3;   // the 2 right of it
    const struct {
        const char* name;
        std::vector<Action> actions;
        int32_t moved;  // the marker's tile after the direction
        const char* count;
        int32_t spent;
        std::vector<int32_t> board;  // at the end
    } cases[] = {
        {"hammer by keys", with(ARM_THE_HAMMER, {{345, "key Left"}, {355, "key Enter"}}), 5, "_cleanerItemCount", 1,
         hammered},
        {"wand by pad",
         {{300, "pad add"}, {320, "pad button RB"}, {345, "pad button Right"}, {355, "pad button A"}},
         13,
         "_magicStickItemCount",
         1,
         raised},
        {"hammer put down", with(ARM_THE_HAMMER, {{345, "key Left"}, {355, "key Escape"}}), 5, "_cleanerItemCount", 0,
         BOARD},
        {"wand put down by pad",
         {{300, "pad add"}, {320, "pad button RB"}, {345, "pad button Right"}, {355, "pad button B"}},
         13,
         "_magicStickItemCount",
         0,
         BOARD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = Play(with(INTO_THE_GAME, c.actions), {334, 350, 355, 400});
        if (std::any_of(d.begin(), d.end(), [](const nlohmann::json& j) { return j.is_discarded(); })) continue;
        EXPECT_EQ(d[0]["itemTarget"], 10);
        EXPECT_EQ(d[0]["board"], BOARD);
        EXPECT_TRUE(d[0]["focused"].is_null()) << d[0]["focused"];
        EXPECT_EQ(d[1]["itemTarget"], c.moved);
        EXPECT_EQ(d[1]["board"], BOARD);                            // the direction moved the marker, not the blocks
        EXPECT_TRUE(d[2]["focused"].is_null()) << d[2]["focused"];  // the press was the block's, not a button's
        EXPECT_EQ(d[3]["board"], c.board);
        EXPECT_EQ(d[3]["playerStat"][c.count], ITEMS - c.spent);
        EXPECT_TRUE(d[3]["itemTarget"].is_null());
    }
}
