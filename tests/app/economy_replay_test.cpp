// The economy in the real program, by headless replays on the desktop ad SDK's "instant" videos: a mission claimed
// and an empty slot refilled by a video, a free item from the shop in the world, and a found building's reward
// taken twice for a video in the play scene — each step seen in the dump's "ads", "prefs" and "sounds".
#include <algorithm>
#include <fstream>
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

int Count(const nlohmann::json& list, const std::string& value)
{
    return static_cast<int>(std::count(list.begin(), list.end(), value));
}

int Items(const nlohmann::json& dump)
{
    const nlohmann::json& p = dump["playerStat"];
    return p["_undoItemCount"].get<int>() + p["_cleanerItemCount"].get<int>() + p["_clearLowTierItemCount"].get<int>() +
           p["_magicStickItemCount"].get<int>();
}

class EconomyReplay : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }

    // Runs the program headless with instant videos; false when it failed.
    bool Run(const std::vector<std::string>& extra, const std::string& replay, int frames)
    {
        std::ofstream(_dir.File("settings.json")) << R"({"AdMode": "instant"})";
        std::ofstream(_dir.File("replay.txt")) << replay;
        std::vector<std::string> args{"--headless",
                                      "--seed",
                                      "3",
                                      "--data-dir",
                                      _dir.Path().string(),
                                      "--config",
                                      _dir.File("settings.json"),
                                      "--replay",
                                      _dir.File("replay.txt"),
                                      "--frames",
                                      std::to_string(frames)};
        args.insert(args.end(), extra.begin(), extra.end());
        const int code = GameProcess::Run(args, _dir.File("out.txt"));
        EXPECT_EQ(code, 0) << ReadFile(_dir.File("out.txt"));
        return code == 0;
    }
    std::string Dump(const char* name) const { return _dir.File(std::string(name) + ".json"); }
    nlohmann::json Read(const char* name) const { return nlohmann::json::parse(ReadFile(Dump(name))); }

    TempDir _dir;
};

}  // namespace

TEST_F(EconomyReplay, AMissionIsClaimedAnEmptySlotRefilledByVideoAndTheShopGivesAFreeItem)
{
    {
        engine::SqlitePrefsStore store(_dir.File("prefs.sqlite3"));
        store.Set("LogInType", 2);
        store.Set("IsFirstMission", 1);
        // Slot 0 done (two brooms' worth of cleaners), slot 1 empty for a long wait, slot 2 under way.
        store.Set("MissionType0", 2);
        store.Set("MissionParam0_0", 0);
        store.Set("MissionProgress0", 1);
        store.Set("MaxMissionProgress0", 1);
        store.Set("MissionRewardItemType0", 1);
        store.Set("MissionRewardCount0", 2);
        store.Set("MissionType1", 6);
        store.Set("MissionRefreshTime1", std::string("2099/01/01 00:00:00"));
        store.Set("MissionType2", 5);
        store.Set("MaxMissionProgress2", 1);
    }
    const std::string replay = "380 dump " + Dump("before") +
                               "\n"
                               "400 tap-widget TopUI/_missionButton\n"
                               "460 tap-widget _collectRewardButton\n"
                               "520 dump " +
                               Dump("claimed") +
                               "\n"
                               "530 key Escape\n"                // the item pop-up
                               "560 tap-widget _refillButton\n"  // the slot just emptied, for a video
                               "620 dump " +
                               Dump("refilled") +
                               "\n"
                               "630 key Escape\n"  // the mission screen
                               "660 tap-widget TopUI/_shopButton\n"
                               "700 tap-widget _adRewardButton\n"
                               "740 tap-widget AdRewardUI/bgImage/Popup/_okButton\n"
                               "800 dump " +
                               Dump("shop") + "\n";
    ASSERT_TRUE(Run({}, replay, 810));

    const nlohmann::json before = Read("before");
    EXPECT_EQ(before["scene"], "WorldScene");
    EXPECT_TRUE(before["ads"]["manager"]["rewardedLoaded"]);  // made in the world, loaded before any screen asks

    const nlohmann::json claimed = Read("claimed");
    EXPECT_EQ(claimed["playerStat"]["_cleanerItemCount"].get<int>(),
              before["playerStat"]["_cleanerItemCount"].get<int>() + 2);
    EXPECT_EQ(claimed["prefs"]["MissionType0"], 6);  // empty, waiting 12 hours
    EXPECT_EQ(Count(claimed["sounds"], "Sounds/SFX/mission_getitem"), 1);
    EXPECT_NE(std::find(claimed["panels"].begin(), claimed["panels"].end(), "ItemCountUI"), claimed["panels"].end());

    const nlohmann::json refilled = Read("refilled");
    EXPECT_NE(refilled["prefs"]["MissionType0"], 6);
    EXPECT_EQ(refilled["prefs"]["MissionRefreshTime0"],
              claimed["prefs"]["MissionRefreshTime0"]);  // the wait stays as it was
    EXPECT_EQ(refilled["prefs"]["MissionType1"], 6);
    EXPECT_EQ(refilled["ads"]["manager"]["callbacks"], nlohmann::json::array({"close", "finish"}));
    EXPECT_EQ(Count(refilled["sounds"], "Sounds/SFX/mission_getitem"), 2);

    const nlohmann::json shop = Read("shop");
    EXPECT_EQ(Items(shop), Items(refilled) + 1);
    EXPECT_TRUE(shop["prefs"].contains("ItemAdTime"));
    EXPECT_EQ(shop["ads"]["manager"]["callbacks"], nlohmann::json::array({"close", "finish", "close", "finish"}));
    std::vector<std::string> kinds;
    for (const auto& e : shop["ads"]["events"]) kinds.push_back(e["kind"]);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "EarnedReward"), 2);  // one per video, never more
    EXPECT_EQ(shop["panels"], nlohmann::json::array({"ItemCountUI"}));
}

TEST_F(EconomyReplay, AFoundBuildingsRewardIsTakenTwiceForAVideo)
{
    // UK at Normal, tier 6 found, the reward of tier 4 not yet taken (tier 4 gives the broom: ClearLowTier).
    auto json = RecordJson::Parse(ReadFile(std::string(BRICKMERE_FIXTURES) + "/nrbf/player_progress.json"));
    ASSERT_TRUE(json);
    (*json)["fields"]["_selectedCountry"] = 3;
    (*json)["fields"]["_selectedDifficulty"] = 1;
    const auto player = RecordJson::FromJson<PlayerStatistics>(*json);
    ASSERT_TRUE(player);
    {
        engine::SqlitePrefsStore store(_dir.File("prefs.sqlite3"));
        store.Set("LogInType", 2);
        store.Set("IsTutorialClear", 1);
        store.Set("GameData", nrbf::Base64::Encode(GameData::ObjectToByteArray(*player)));
    }
    const std::string replay =
        "60 tap-widget _noButton\n"  // the start-building offer (best tier 6)
        "100 tap-widget _newBuildingInfoButton\n"
        "160 tap-widget _rewardButton\n"
        "220 tap-widget _rewardVideoButton\n"  // the first ask makes the ad manager: no video yet
        "240 tap-widget OkButton\n"
        "280 tap-widget _rewardVideoButton\n"
        "340 dump " +
        Dump("rewarded") + "\n";
    ASSERT_TRUE(Run({"--start-scene", "InGameScene"}, replay, 350));

    const nlohmann::json rewarded = Read("rewarded");
    EXPECT_EQ(rewarded["playerStat"]["_clearLowTierItemCount"], 4);
    EXPECT_EQ(rewarded["playerStat"]["_countryFoundTierReward"]["items"][3]["items"][3], 1);
    EXPECT_EQ(rewarded["ads"]["manager"]["callbacks"], nlohmann::json::array({"failed", "close", "finish"}));
    EXPECT_EQ(rewarded["panels"], nlohmann::json::array({"ItemCountUI"}));
    EXPECT_TRUE(rewarded["prefs"].contains("GameData"));
}
