// The settings in the real program, by headless replays: reached with tap-widget from the world's top bar and
// from the pause menu, a switch pressed, the credits opened, and each step seen in the state dump.
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/prefs/temp_dir.h"
#include "support/game_process.h"
#include "support/read_file.h"

namespace {
class SettingsReplay : public ::testing::Test {
protected:
    // A player who has chosen how to sign in (no first-launch screens), ads that never come, then the replay.
    bool Run(const std::string& scene, const std::string& replay, int frames)
    {
        engine::Log::SetEcho(false);
        {
            engine::SqlitePrefsStore store(_dir.File("prefs.sqlite3"));
            store.Set("LogInType", 2);
            store.Set("IsTutorialClear", 1);
        }
        std::ofstream(_dir.File("settings.json")) << R"({"AdMode": "nofill"})";
        std::ofstream(_dir.File("replay.txt")) << replay;
        const int code = GameProcess::Run(
            {"--headless", "--start-scene", scene, "--seed", "5", "--data-dir", _dir.Path().string(), "--config",
             _dir.File("settings.json"), "--replay", _dir.File("replay.txt"), "--frames", std::to_string(frames)},
            _dir.File("out.txt"));
        EXPECT_EQ(code, 0) << ReadFile(_dir.File("out.txt"));
        return code == 0;
    }
    std::string Dump(const char* name) const { return _dir.File(std::string(name) + ".json"); }
    nlohmann::json Read(const char* name) const { return nlohmann::json::parse(ReadFile(Dump(name))); }

    TempDir _dir;
};

TEST_F(SettingsReplay, TheWorldsTopBarOpensTheSettingsAndTheirCredits)
{
    const std::string replay =
        "300 tap-widget TopUI/_settingButton\n"
        "340 dump " +
        Dump("settings") +
        "\n"
        "350 tap-widget _bgmButton\n"
        "360 tap-widget _creditButton\n"
        "420 dump " +
        Dump("credits") +
        "\n"
        "430 key Escape\n"
        "460 key Escape\n"
        "500 dump " +
        Dump("closed") + "\n";
    ASSERT_TRUE(Run("WorldScene", replay, 510));
    EXPECT_EQ(Read("settings")["panels"], nlohmann::json::array({"SettingUI"}));
    const nlohmann::json credits = Read("credits");
    EXPECT_EQ(credits["panels"], nlohmann::json::array({"CreditUI"}));
    EXPECT_EQ(credits["prefs"]["IsBgmMute"], 1);
    EXPECT_EQ(Read("closed")["panels"], nlohmann::json::array());
}

TEST_F(SettingsReplay, ThePauseMenuOpensTheSettings)
{
    const std::string replay =
        "60 tap-widget _topUIAnchor/_settingButton\n"  // the pause menu
        "100 tap-widget Popup/_settingButton\n"
        "140 dump " +
        Dump("settings") +
        "\n"
        "150 key Escape\n"
        "190 dump " +
        Dump("closed") + "\n";
    ASSERT_TRUE(Run("InGameScene", replay, 200));
    EXPECT_EQ(Read("settings")["panels"], nlohmann::json::array({"SettingUI"}));
    EXPECT_EQ(Read("closed")["panels"], nlohmann::json::array());
}
}  // namespace
