// The cloud backup end to end, with the real programs: the backup server on 127.0.0.1 with a throw-away
// certificate, and the game run headless on two data folders. A player signs in from the settings on the first,
// plays a few moves (the pause uploads the record), and gets the same progress back on the second through the
// settings' sign-in and the restore question.
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/prefs/temp_dir.h"
#include "support/game_process.h"
#include "support/read_file.h"
#include "support/scoped_setting.h"
#include "support/server_under_test.h"

namespace {
// The settings' sign-in, as the desktop shows it, after the world has settled.
const std::string SIGN_IN =
    "300 tap-widget TopUI/_settingButton\n"
    "340 tap-widget _appleLogInUI/DisconnectedButton\n";

class BackupRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        ASSERT_TRUE(_server.Started()) << _server.Failure();
        std::ofstream(_dir.File("settings.json")) << R"({"AdMode": "nofill"})";
    }
    // A data folder of a returning guest: no first-launch screens.
    std::string Folder(const std::string& name) const
    {
        const std::string folder = _dir.File(name);
        std::filesystem::create_directories(folder);
        engine::SqlitePrefsStore store(folder + "/prefs.sqlite3");
        store.Set("LogInType", 2);
        store.Set("IsTutorialClear", 1);
        return folder;
    }

    // Runs the game on the folder with the replay; the final state is read back.
    nlohmann::json Run(const std::string& folder, const std::string& scene, const std::string& replay, int frames)
    {
        const std::string replayFile = folder + "/replay.txt";
        const std::string dump = folder + "/dump.json";
        std::ofstream(replayFile) << replay;
        const int code = GameProcess::Run({"--headless", "--start-scene", scene, "--seed", "5", "--data-dir", folder,
                                           "--config", _dir.File("settings.json"), "--replay", replayFile, "--frames",
                                           std::to_string(frames), "--dump-state", dump},
                                          folder + "/out.txt", 60.0);
        EXPECT_EQ(code, 0) << ReadFile(folder + "/out.txt");
        return code == 0 ? nlohmann::json::parse(ReadFile(dump)) : nlohmann::json();
    }
    std::string Output(const std::string& folder) const { return ReadFile(folder + "/out.txt"); }

    TempDir _dir;
    TestCertificate _certificate;
    ServerUnderTest _server{_dir.Path().string(), _certificate, "sqlite:" + _dir.File("backup.sqlite3")};
    // The game programs started by the test read these from the environment.
    ScopedSetting _endpoint{"GameDataServerUrl", "https://127.0.0.1:" + std::to_string(_server.Port()) + "/gamedata"};
    ScopedSetting _trust{"HttpExtraCaFile", _certificate.CertFile()};
};

TEST_F(BackupRoundTrip, ProgressMadeOnOneFolderComesBackOnAnotherThroughTheSettings)
{
    // First folder: signing in finds no backup yet, which says so and keeps the local progress.
    const std::string first = Folder("first");
    const nlohmann::json signedIn = Run(first, "WorldScene", SIGN_IN, 420);
    EXPECT_EQ(signedIn["prefs"]["LogInType"], 1);
    EXPECT_NE(Output(first).find("the server holds no backup for this player"), std::string::npos);

    // A few moves, then the pause that backs the record up.
    const nlohmann::json played = Run(first, "InGameScene",
                                      "30 swipe 270 600 100 450\n"
                                      "60 swipe 270 600 440 450\n"
                                      "90 swipe 270 450 100 600\n"
                                      "120 swipe 270 450 440 600\n"
                                      "150 swipe 270 600 100 450\n"
                                      "240 pause\n"
                                      "300 resume\n",
                                      320);
    EXPECT_NE(Output(first).find("GameData AsyncProtocol: backed up to 127.0.0.1"), std::string::npos) << Output(first);
    ASSERT_GT(played["playerStat"]["_countryFoundTier"]["items"][0], 1) << "the moves merged nothing";

    // Second folder, a new player there: the sign-in offers the backup, and Yes restores it into a new world.
    const std::string second = Folder("second");
    const nlohmann::json restored =
        Run(second, "WorldScene",
            SIGN_IN + "420 dump " + second + "/offer.json\n" + "430 tap-widget PopupUI/bgImage/Popup/OkButton\n", 560);
    const nlohmann::json offer = nlohmann::json::parse(ReadFile(second + "/offer.json"));
    EXPECT_EQ(offer["panels"], nlohmann::json::array({"SettingUI", "PopupUI"}));
    EXPECT_EQ(restored["scene"], "WorldScene");
    EXPECT_EQ(restored["playerStat"], played["playerStat"]);
    EXPECT_EQ(restored["prefs"]["LogInType"], 1);
    EXPECT_NE(Output(second).find("GameData LoadAsyncProtocol: downloaded the backup from 127.0.0.1"),
              std::string::npos);
}
}  // namespace
