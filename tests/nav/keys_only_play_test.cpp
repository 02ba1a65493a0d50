#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/prefs/temp_dir.h"
#include "support/game_process.h"
#include "support/near_clear_board.h"
#include "support/read_file.h"
#include "support/scoped_environment.h"

// A whole game without the mouse, by the real program and a replay: sign in as a guest, turn down the saved game,
// choose the country and its difficulty, arm and disarm an item, open the pause menu and the settings, back out,
// make the one merge that clears the saved board, and go back to the world from the result. Once by keyboard and
// once by gamepad, with the focused widget checked in the dump along the way.
namespace {
struct Action {
    int frame;
    std::string event;
};
struct Check {
    int frame;
    const char* scene;
    const char* focused;  // the end of the focused widget's path; "" for nothing focused
    std::vector<std::string> panels;
    const char* shown = "";  // a widget whose path ends so is on screen, when given
};

// The saved board one move from Egypt's Normal landmark, and ads that end by themselves.
void PrepareDataDir(const TempDir& dir)
{
    StoreNearClearBoard(dir.File("prefs.sqlite3"));
    std::ofstream(dir.File("settings.json")) << R"({"AdMode": "instant"})";
}

// inspect: looks at the data folder after the run, before it goes.
void Play(const std::vector<Action>& actions, const std::vector<Check>& checks,
          const std::function<void(const TempDir&)>& inspect = {})
{
    engine::Log::SetEcho(false);
    TempDir dir;
    PrepareDataDir(dir);
    // A share keeps its copy under the home folder's pictures: this run's own.
    const ScopedEnvironment home("HOME", dir.Path().string());
    const auto dump = [&](int frame) { return dir.File("dump" + std::to_string(frame) + ".json"); };
    {
        std::ofstream replay(dir.File("replay.txt"));
        for (const Action& a : actions) replay << a.frame << " " << a.event << "\n";
        for (const Check& c : checks) replay << c.frame << " dump " << dump(c.frame) << "\n";
    }
    const int last = checks.back().frame + 2;
    ASSERT_EQ(GameProcess::Run(
                  {"--headless", "--seed", "4", "--data-dir", dir.Path().string(), "--config",
                   dir.File("settings.json"), "--replay", dir.File("replay.txt"), "--frames", std::to_string(last)},
                  dir.File("out.txt"), 60.0),
              0)
        << ReadFile(dir.File("out.txt"));
    for (const Check& c : checks) {
        const nlohmann::json d = nlohmann::json::parse(ReadFile(dump(c.frame)), nullptr, false);
        ASSERT_FALSE(d.is_discarded()) << "no dump at frame " << c.frame;
        EXPECT_EQ(d["scene"], c.scene) << "frame " << c.frame;
        EXPECT_EQ(d["panels"].get<std::vector<std::string>>(), c.panels) << "frame " << c.frame;
        if (*c.focused == '\0') {
            EXPECT_TRUE(d["focused"].is_null()) << "frame " << c.frame << ": " << d["focused"];
        } else {
            EXPECT_TRUE(d["focused"].is_string() && d["focused"].get<std::string>().ends_with(c.focused))
                << "frame " << c.frame << ": " << d["focused"] << ", wanted " << c.focused;
        }
        if (*c.shown) {
            const nlohmann::json& ui = d["ui"];
            EXPECT_TRUE(
                std::any_of(ui.begin(), ui.end(),
                            [&](const nlohmann::json& w) { return w["path"].get<std::string>().ends_with(c.shown); }))
                << "frame " << c.frame << ": no " << c.shown;
        }
        if (c.frame == checks.front().frame) continue;
        const auto& panels = d["panels"];
        const bool cleared =
            d["scene"] == "WorldScene" || std::find(panels.begin(), panels.end(), "ResultUI") != panels.end();
        if (d["scene"] == "InGameScene") {
            // Nothing but the one deliberate move ever moves the board: no arrow meant for a screen, no drift.
            EXPECT_EQ(d["board"][0], cleared ? 8 : 7) << "frame " << c.frame;
            EXPECT_EQ(d["board"][4], cleared ? 0 : 7) << "frame " << c.frame;
        }
    }
    if (inspect) inspect(dir);
}

// The clear by keyboard, up to the result screen with its share button focused.
const std::vector<Action> KEYS_TO_THE_CLEAR = {
    {15, "key Down"},      {20, "key Down"},   {30, "key Enter"},   {70, "key Enter"},     {400, "key Escape"},
    {450, "key Enter"},    {460, "key Enter"}, {520, "key Enter"},  {600, "key ShiftTab"}, {603, "key ShiftTab"},
    {606, "key ShiftTab"}, {610, "key Enter"}, {650, "key Escape"}, {690, "key Escape"},   {770, "key Down"},
    {773, "key Down"},     {776, "key Down"},  {780, "key Enter"},  {870, "key Escape"},   {950, "key Left"},
};

const char* const IN = "InGameScene";
const char* const WORLD = "WorldScene";
}  // namespace

TEST(KeysOnlyPlay, AWholeGameByKeyboard)
{
    Play(
        {
            {15, "key Down"},                            // the first key shows the focus: on the first sign-in choice
            {20, "key Down"},       {30, "key Enter"},   // a guest ...
            {70, "key Enter"},                           // ... confirmed
            {400, "key Escape"},                         // not the saved game: to the world
            {450, "key Enter"},     {460, "key Enter"},  // the play button shown, then pressed
            {520, "key Enter"},                          // Normal
            {600, "key ShiftTab"},  {603, "key ShiftTab"}, {606, "key ShiftTab"},  // back along the HUD
            {610, "key Enter"},                                                    // the hammer armed
            {650, "key Escape"},                                                   // and put down
            {690, "key Escape"},                                                   // the pause menu
            {770, "key Down"},      {773, "key Down"},     {776, "key Down"},     {780, "key Enter"},  // its settings
            {870, "key Escape"},                          // back to the board
            {950, "key Left"},                            // 7 + 7: the landmark
            {1240, "key ShiftTab"}, {1250, "key Enter"},  // to the world
        },
        {
            {10, WORLD, "", {"LogInUI"}},  // nothing focused before a key
            {16, WORLD, "LogInUI/bgImage/Popup/Face/_googleLogInButton", {"LogInUI"}},
            {21, WORLD, "LogInUI/bgImage/Popup/Face/_guestLogInButton", {"LogInUI"}},
            {60, WORLD, "PopupUI/bgImage/Popup/OkButton", {"LogInUI", "PopupUI"}},
            {399, WORLD, "PopupUI/bgImage/Popup/OkButton", {"PopupUI"}},
            {440, WORLD, "", {}},
            {451, WORLD, "BottomUI/_countryPlayButton", {}},
            {515, WORLD, "Normal/_playButton", {"DifficultySelectUI"}},
            {599, IN, "", {}},
            {608, IN, "_bottomUIAnchor/_itemButtons_Hammer", {}},
            {640, IN, "", {}, "_skillInfoUIAnchor/_skillCancelButton"},  // armed: the hint is up
            {760, IN, "InGamePauseUI/bgImage/Popup/_closeButton", {"InGamePauseUI"}},
            {778, IN, "InGamePauseUI/bgImage/Popup/_settingButton", {"InGamePauseUI"}},
            {860, IN, "SettingUI/bgImage/Popup/_creditButton", {"SettingUI"}},
            {940, IN, "", {}},
            {1230, IN, "ResultUI/bgImage/Popup/BottomCard/_shareButton", {"ResultUI"}},
            {1242, IN, "ResultUI/bgImage/Popup/BottomCard/_goToWorldButton", {"ResultUI"}},
            {1800, WORLD, "", {}},
        });
}

TEST(KeysOnlyPlay, AWholeGameByGamepadWhereDriftGarbageAndAVanishingPadMoveNothing)
{
    Play(
        {
            {5, "pad add"},
            {15, "pad button Down"},  // shows the focus
            {20, "pad button Down"},
            {30, "pad button A"},
            {70, "pad button A"},
            {400, "pad button B"},  // back: not the saved game
            {450, "pad button A"},
            {460, "pad button A"},
            {520, "pad button A"},
            {600, "pad button LB"},     // the hammer armed
            {650, "pad button B"},      // and put down
            {690, "pad button Start"},  // the pause menu
            {770, "pad button Down"},
            {773, "pad button Down"},
            {776, "pad button Down"},
            {780, "pad button A"},  // its settings
            {870, "pad button B"},  // back to the board
            {950, "pad axis leftx 0.4"},
            {980, "pad axis leftx 0.9"},  // a drift, then too late
            {990, "pad axis leftx 0"},
            {1000, "pad axis lefty 40"},  // garbage
            {1001, "pad axis lefty 0.9"},
            {1010, "pad axis lefty 0"},
            {1020, "pad axis leftx -0.6"},
            {1021, "pad remove"},  // gone mid-flick
            {1022, "pad axis leftx -1"},
            {1040, "pad add"},
            {1050, "pad axis leftx -0.5"},
            {1051, "pad axis leftx -1"},
            {1054, "pad axis leftx 0"},  // the flick
            {1340, "pad button Y"},
            {1350, "pad button A"},  // to the world
        },
        {
            {21, WORLD, "LogInUI/bgImage/Popup/Face/_guestLogInButton", {"LogInUI"}},
            {399, WORLD, "PopupUI/bgImage/Popup/OkButton", {"PopupUI"}},
            {451, WORLD, "BottomUI/_countryPlayButton", {}},
            {515, WORLD, "Normal/_playButton", {"DifficultySelectUI"}},
            {640, IN, "", {}, "_skillInfoUIAnchor/_skillCancelButton"},
            {760, IN, "InGamePauseUI/bgImage/Popup/_closeButton", {"InGamePauseUI"}},
            {860, IN, "SettingUI/bgImage/Popup/_creditButton", {"SettingUI"}},
            {940, IN, "", {}},
            {1045, IN, "", {}},
            {1330, IN, "ResultUI/bgImage/Popup/BottomCard/_shareButton", {"ResultUI"}},
            {1342, IN, "ResultUI/bgImage/Popup/BottomCard/_goToWorldButton", {"ResultUI"}},
            {1900, WORLD, "", {}},
        });
}

// The result shared by keys alone: the result's share button opens the framed photo, whose own button shares it.
TEST(KeysOnlyPlay, TheClearIsSharedByKeyboard)
{
    std::vector<Action> actions = KEYS_TO_THE_CLEAR;
    actions.insert(actions.end(), {{1232, "key Enter"}, {1300, "key Enter"}, {1380, "key Escape"}});
    Play(actions,
         {
             {1230, IN, "ResultUI/bgImage/Popup/BottomCard/_shareButton", {"ResultUI"}},
             {1290, IN, "ShareUI/_instaButton", {"ResultUI", "ShareUI"}},
             {1370, IN, "ShareUI/_instaButton", {"ResultUI", "ShareUI"}},
             {1400, IN, "ResultUI/bgImage/Popup/BottomCard/_shareButton", {"ResultUI"}},
         },
         [](const TempDir& dir) {
             EXPECT_TRUE(std::filesystem::exists(dir.File("TempScreenShot.png")));
             const nlohmann::json share = nlohmann::json::parse(ReadFile(dir.File("dump1400.json")))["share"];
             EXPECT_EQ(share["success"], true) << share;
             EXPECT_TRUE(share["copy"].is_string() && std::filesystem::exists(share["copy"].get<std::string>()))
                 << share;
         });
}

// The same by gamepad: a flick clears the board, A on the focused Share opens the photo and A again shares it.
TEST(KeysOnlyPlay, TheClearIsSharedByGamepad)
{
    Play(
        {
            {5, "pad add"},
            {15, "pad button Down"},
            {20, "pad button Down"},
            {30, "pad button A"},
            {70, "pad button A"},
            {400, "pad button B"},
            {450, "pad button A"},
            {460, "pad button A"},
            {520, "pad button A"},
            {950, "pad axis leftx -0.5"},
            {951, "pad axis leftx -1"},
            {954, "pad axis leftx 0"},
            {1242, "pad button A"},
            {1302, "pad button A"},
            {1390, "pad button B"},
        },
        {
            {1240, IN, "ResultUI/bgImage/Popup/BottomCard/_shareButton", {"ResultUI"}},
            {1300, IN, "ShareUI/_instaButton", {"ResultUI", "ShareUI"}},
            {1420, IN, "ResultUI/bgImage/Popup/BottomCard/_shareButton", {"ResultUI"}},
        },
        [](const TempDir& dir) {
            const nlohmann::json share = nlohmann::json::parse(ReadFile(dir.File("dump1420.json")))["share"];
            EXPECT_EQ(share["success"], true) << share;
        });
}
