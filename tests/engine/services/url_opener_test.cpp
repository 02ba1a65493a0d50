/*
 * Runs the URL opener against a shell script that stands in for xdg-open, so that what the started
 * process receives can be read back from a file. The fixture replaces PATH with a private folder,
 * where the opener finds either that script or nothing. A test opens an address, steps frames
 * until the script's file appears and compares the two; refused opens show in the log and in the
 * count of running processes.
 */
#include "engine/services/url_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/build_settings.h"
#include "support/headless_engine.h"
#include "support/read_file.h"

namespace fs = std::filesystem;

namespace {
// PATH pointed at a temporary folder, which holds a stand-in xdg-open when asked for one.
class UrlOpenerTest : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        // The tests count log lines exactly, so anything logged while the engine started has to go
        // first.
        engine::Log::Clear();
        // The process id keeps test processes that run side by side out of each other's folder.
        _dir = fs::temp_directory_path() / ("brickmere_url_opener_" + std::to_string(::getpid()));
        fs::create_directories(_dir);
        _oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", _dir.c_str(), 1);
    }
    void TearDown() override
    {
        ::setenv("PATH", _oldPath.c_str(), 1);
        fs::remove_all(_dir);
        HeadlessEngine::TearDown();
    }

    // Writes each argument it gets on a line of its own, then a last line "done".
    void InstallStub()
    {
        const fs::path stub = _dir / engine::UrlOpener::PROGRAM;
        // The script fills a .part file and renames it last, so the output file exists only once
        // it is complete. The path /bin/mv is absolute because PATH no longer leads to it.
        std::ofstream(stub) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << Output().string()
                            << ".part'\necho done >> '" << Output().string() << ".part'\n/bin/mv '" << Output().string()
                            << ".part' '" << Output().string() << "'\n";
        fs::permissions(stub, fs::perms::owner_all);
    }
    fs::path Output() const { return _dir / "arguments.txt"; }

    // The stand-in runs on its own; the frames go on while it does, as they would in the game.
    bool WaitForOutput()
    {
        // At 10 ms or more a round this gives up after about five seconds, so a lost start fails
        // the test instead of hanging it.
        for (int i = 0; i < 500 && !fs::exists(Output()); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return fs::exists(Output());
    }

    fs::path _dir;
    std::string _oldPath;
};

TEST_F(UrlOpenerTest, TheAddressReachesTheOpenerAsOneUntouchedArgument)
{
    InstallStub();
    // A shell would split this at the spaces and act on the quotes, semicolon, substitutions, pipe
    // and redirection. Passed as one argument, it comes back as a single line.
    const std::string url = "https://example.com/a b?q=\"x\"&r='y'; rm -rf $(whoami) `id` | cat > /tmp/nope";
    ASSERT_TRUE(engine::UrlOpener::Open(url));
    ASSERT_TRUE(WaitForOutput());
    EXPECT_EQ(ReadFile(Output().string()), url + "\ndone\n");
    // The output file appears before the script has exited, so the count may still be 1 here.
    for (int i = 0; i < 500 && engine::UrlOpener::RunningCount() > 0; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(engine::UrlOpener::RunningCount(), 0);  // reaped on a later frame
    EXPECT_FALSE(fs::exists("/tmp/nope"));
}

TEST_F(UrlOpenerTest, AMissingOpenerIsOneLogLine)
{
    EXPECT_FALSE(engine::UrlOpener::Open("https://example.com/terms"));
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_NE(engine::Log::Lines()[0].text.find("cannot start xdg-open"), std::string::npos);
    EXPECT_EQ(engine::UrlOpener::RunningCount(), 0);
}

TEST_F(UrlOpenerTest, AnEmptyAddressStartsNothing)
{
    // With the script in place, a refusal can only come from the empty address.
    InstallStub();
    EXPECT_FALSE(engine::UrlOpener::Open(""));
    EXPECT_EQ(engine::UrlOpener::RunningCount(), 0);
    EXPECT_EQ(engine::Log::Lines().size(), 1u);
}
TEST_F(UrlOpenerTest, ASettingOpensItsAddressOrNamesItselfWhenEmpty)
{
    InstallStub();
    const std::string variable = engine::BuildSettings::EnvironmentName("StoreReviewUrl");
    ::unsetenv(variable.c_str());
    EXPECT_FALSE(engine::UrlOpener::OpenSetting("StoreReviewUrl"));
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_NE(engine::Log::Lines()[0].text.find("no address in the setting StoreReviewUrl"), std::string::npos);
    EXPECT_EQ(engine::UrlOpener::RunningCount(), 0);

    // Set after the first call, so the setting has to be looked up afresh each time.
    const std::string url = "https://example.com/store?id=brickmere world&from='review'";
    ::setenv(variable.c_str(), url.c_str(), 1);
    EXPECT_TRUE(engine::UrlOpener::OpenSetting("StoreReviewUrl"));
    ::unsetenv(variable.c_str());
    ASSERT_TRUE(WaitForOutput());
    EXPECT_EQ(ReadFile(Output().string()), url + "\ndone\n");
}
}  // namespace
