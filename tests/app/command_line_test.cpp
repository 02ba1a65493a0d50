// The game program's command line: every mistake is named on stderr and ends the run with exit code 2 before
// anything runs; the edges of each range are accepted. "--help" after a value checks it without starting a game.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/temp_dir.h"
#include "support/game_process.h"
#include "support/read_file.h"

namespace {

// Runs the game as a child process and judges it by exit code and captured output. Each test has a
// temporary folder of its own, so saves and files do not carry over between tests.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(_dir.Path() / "folder");
        // Two key names where one is allowed. The stream is a temporary that closes at the end of
        // the statement, so the child process finds the text fully written.
        std::ofstream(_dir.Path() / "bad.txt") << "5 key Up Down\n";
        // A well-formed line whose frame lies beyond the limit of 1000000.
        std::ofstream(_dir.Path() / "late.txt") << "2000000 key Up\n";
    }

    // Runs a short headless game on a data folder of the test's own; the exit code, with the output in output.
    int Run(std::vector<std::string> arguments, std::string& output) const
    {
        // Without a frame count an accepted command line would go on playing, so one frame is
        // added unless the test names its own count.
        if (std::find(arguments.begin(), arguments.end(), "--frames") == arguments.end()) {
            arguments.insert(arguments.begin(), {"--frames", "1"});
        }
        // The fixed options go in front, giving "--headless --data-dir D --frames 1" and then the
        // test's own. A test's "--data-dir" is therefore a second one on the line, and an empty
        // value there must still be reported.
        arguments.insert(arguments.begin(), {"--headless", "--data-dir", File("data")});
        const int code = GameProcess::Run(arguments, File("output.txt"));
        output = ReadFile(File("output.txt"));
        return code;
    }
    std::string File(const std::string& name) const { return _dir.File(name); }

    TempDir _dir;
};

TEST_F(CommandLine, NamesEachMistakeAndExitsWithTwo)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Numbers just past a limit, such as 18446744073709551616 for the seed, must be reported as
    // out of range and not as bad text, which shows that overflow is told apart from a parse
    // error. The window cases miss by one as well: 63 is below 64, and 16385 is above 16384.
    const Case cases[] = {
        {{"--seed", "abc"}, "--seed: \"abc\" is not a whole number"},
        {{"--seed", "12abc"}, "--seed: \"12abc\" is not a whole number"},
        {{"--seed", "-1"}, "--seed: must be 0..18446744073709551615, not -1"},
        {{"--seed", "18446744073709551616"}, "--seed: must be 0..18446744073709551615, not 18446744073709551616"},
        {{"--frames", "1e9"}, "--frames: \"1e9\" is not a whole number"},
        {{"--frames", "-5"}, "--frames: must be 0..9223372036854775807, not -5"},
        {{"--frames", "9223372036854775808"}, "--frames: must be 0..9223372036854775807"},
        {{"--language", "abc"}, "--language: \"abc\" is not a whole number"},
        {{"--language", "4.5"}, "--language: \"4.5\" is not a whole number"},
        {{"--language", "43"}, "--language: must be 0..42, not 43"},
        {{"--language", "-1"}, "--language: must be 0..42, not -1"},
        {{"--window", "540x960abc"}, "--window wants WxH"},
        {{"--window", "63x960"}, "--window wants WxH"},
        {{"--window", "540x16385"}, "--window wants WxH"},
        {{"--data-dir", ""}, "--data-dir: must not be empty"},
        {{"--dump-state", ""}, "--dump-state: must not be empty"},
        {{"--screenshot", ""}, "--screenshot: must not be empty"},
        {{"--replay", File("folder")}, "--replay: File is actually a directory"},
        {{"--replay", File("missing.txt")}, "--replay: File does not exist"},
        {{"--replay", File("bad.txt")}, "replay line 1: \"key\" wants a key name; \"Down\" is one too many"},
        {{"--replay", File("late.txt")}, "replay line 1: frame 2000000 is not in the range 1 to 1000000"},
        {{"--config", File("folder")}, "--config: File is actually a directory"},
        {{"--config", File("missing.json")}, "--config: File does not exist"},
        {{"--assets", File("missing")}, "--assets: " + File("missing") + " is not a folder"},
        {{"--assets", File("folder")}, "--assets: " + File("folder") + " does not hold the game's assets"},
    };
    for (const Case& c : cases) {
        std::string output;
        EXPECT_EQ(Run(c.arguments, output), 2) << c.arguments[0] << " " << c.arguments[1] << ": " << output;
        // Looks for the message anywhere in the output, so other text around it does not matter.
        // EXPECT lets the remaining cases run after a failure.
        EXPECT_NE(output.find(c.message), std::string::npos)
            << c.arguments[0] << " " << c.arguments[1] << ": " << output;
    }
}

// What a packaged program answers: its version, and help that names every option and the keys, both without
// starting a game (no data folder appears).
TEST_F(CommandLine, HelpAndVersionAnswerWithoutStartingAGame)
{
    // Calls GameProcess directly, because the fixture's Run would add "--headless" and "--frames".
    EXPECT_EQ(GameProcess::Run({"--data-dir", File("data"), "--version"}, File("version.txt")), 0);
    EXPECT_EQ(ReadFile(File("version.txt")), "brickmere-world 1.0.0\n");

    EXPECT_EQ(GameProcess::Run({"--data-dir", File("data"), "--help"}, File("help.txt")), 0);
    const std::string help = ReadFile(File("help.txt"));
    for (const char* text :
         {"Usage: brickmere-world", "--data-dir", "--config", "--assets", "--platform", "--language", "--seed",
          "--clock", "--window", "--headless", "--replay", "--frames", "--dump-state", "--screenshot", "--start-scene",
          "--version", "--help", "F11 or Alt+Enter toggles full screen", "Exit codes"}) {
        EXPECT_NE(help.find(text), std::string::npos) << text << " is not in:\n" << help;
    }
    // SetUp does not make this folder, so it could only come from the program.
    EXPECT_FALSE(std::filesystem::exists(File("data")));
}

TEST_F(CommandLine, AcceptsTheEdgesOfEachRange)
{
    // The two window cases have no "--help", so they really play the one frame that Run adds.
    const std::vector<std::string> cases[] = {
        {"--seed", "0", "--help"},     {"--seed", "18446744073709551615", "--help"},
        {"--frames", "0", "--help"},   {"--frames", "1000000", "--help"},
        {"--language", "0", "--help"}, {"--language", "42", "--help"},
        {"--window", "64x64"},         {"--window", "16384x16384"},
    };
    for (const auto& arguments : cases) {
        std::string output;
        EXPECT_EQ(Run(arguments, output), 0) << arguments[0] << " " << arguments[1] << ": " << output;
    }
}

TEST_F(CommandLine, MoreFramesThanAnyRunNeedsAreCutWithAWarning)
{
    struct Case {
        const char* frames;
        bool warned;
    };
    // 1000000 is the last count without a warning and 1000001 the first with one; the third is the
    // largest the option accepts. Each count has its own data folder, for example data1000001.
    for (const Case& c : {Case{"1000000", false}, Case{"1000001", true}, Case{"9223372036854775807", true}}) {
        // Stopped once the game is under way: either count runs for minutes.
        GameProcess game({"--headless", "--data-dir", File(std::string("data") + c.frames), "--frames", c.frames},
                         File("out.txt"));
        ASSERT_TRUE(game.Started());
        std::string output;
        // Polls for at least 10 seconds (2000 waits of 5 ms) and reads the whole file afresh each
        // time, since the child is still writing to it.
        for (int i = 0; i < 2000 && output.find("GameManager Awake") == std::string::npos; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::ifstream file(File("out.txt"));
            output.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        // The check for a missing warning means something only once the program is past its
        // options, so the game's start must be seen first.
        ASSERT_NE(output.find("GameManager Awake"), std::string::npos) << output;
        const std::string warning =
            std::string("--frames ") + c.frames + " is more than 1000000: the run stops after 1000000";
        EXPECT_EQ(output.find(warning) != std::string::npos, c.warned) << output;
    }
}

TEST_F(CommandLine, AStateDumpThatCannotBeWrittenFailsTheRunWithTheReason)
{
    // The dump is asked for at frame 1, which the single frame added by Run reaches. The folders
    // in its path are never made, so the file cannot be opened.
    std::ofstream(File("dumps.txt")) << "1 dump " << File("no/such/folder/on_the_way.json") << "\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Covers both ways to ask for a dump: a replay line during the run, and the option, here aimed
    // at an existing folder.
    const Case cases[] = {
        {{"--replay", File("dumps.txt")},
         "Cannot write the state dump to " + File("no/such/folder/on_the_way.json") + ": No such file or directory"},
        {{"--dump-state", File("folder")}, "Cannot write the state dump to " + File("folder") + ": Is a directory"},
    };
    for (const Case& c : cases) {
        std::string output;
        // The code is 1, not 2: the command line itself is accepted and the failure comes from the
        // run.
        EXPECT_EQ(Run(c.arguments, output), 1) << c.arguments[1] << ": " << output;
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
    }
}

}  // namespace
