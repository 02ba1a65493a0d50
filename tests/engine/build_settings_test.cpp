/*
 * Checks where a setting's value comes from: an environment variable wins over the loaded file,
 * and the caller's default fills in for what neither gives. Files that cannot be used must leave a
 * log line and the defaults, not an exception.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/build_settings.h"
#include "engine/core/log.h"

using engine::BuildSettings;

TEST(BuildSettings, FileValuesEnvironmentOverridesAndBadFiles)
{
    engine::Log::SetEcho(false);
    const auto path =
        std::filesystem::temp_directory_path() / ("brickmere_settings_" + std::to_string(::getpid()) + ".json");
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    std::ofstream(path) << R"({"GameDataServerUrl": "https://example.invalid/save", "Count": 3})";
    BuildSettings::Load(path.string());
    EXPECT_EQ(BuildSettings::Get("GameDataServerUrl"), "https://example.invalid/save");
    EXPECT_EQ(BuildSettings::Get("Count", "none"), "none");  // not text: ignored
    // Each capital letter starts a new word, joined by underscores behind a fixed prefix.
    EXPECT_EQ(BuildSettings::EnvironmentName("CrashAnalyticsApiKey"), "BRICKMERE_CRASH_ANALYTICS_API_KEY");
    ::setenv("BRICKMERE_GAME_DATA_SERVER_URL", "https://127.0.0.1:1/", 1);
    // The variable is read when Get is called, so it takes effect without another Load.
    EXPECT_EQ(BuildSettings::Get("GameDataServerUrl"), "https://127.0.0.1:1/");
    ::unsetenv("BRICKMERE_GAME_DATA_SERVER_URL");

    std::ofstream(path) << "{ not json";
    BuildSettings::Load(path.string());
    // A failed Load also drops the values of the earlier file; the address from before must not
    // live on.
    EXPECT_EQ(BuildSettings::Get("GameDataServerUrl", "default"), "default");
    EXPECT_TRUE(engine::Log::Contains("is not a JSON object"));
    std::filesystem::remove(path);
}

TEST(BuildSettings, ANameThatIsNoUsableFileLeavesTheDefaultsWithALine)
{
    engine::Log::SetEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / ("brickmere_settings_dir_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "folder.json");
    // The filler alone is as long as the limit and the JSON around it goes past it. The text is
    // otherwise valid, so just its size can get it refused.
    std::ofstream(dir / "huge.json") << "{\"GameDataServerUrl\": \"" << std::string(BuildSettings::MAX_FILE_BYTES, 'x')
                                     << "\"}";
    struct Case {
        std::filesystem::path path;
        const char* line;
    };
    const Case cases[] = {
        {dir / "folder.json", "is not a file: using defaults"},  // once an uncaught exception from the stream
        {dir / "missing.json", "not found: using defaults"},
        {dir / "huge.json", "larger than 1 MiB: using defaults"},
    };
    for (const Case& c : cases) {
        // Clearing per case makes sure that the line found below comes from this Load.
        engine::Log::Clear();
        BuildSettings::Load(c.path.string());
        EXPECT_TRUE(engine::Log::Contains(c.line)) << c.path;
        EXPECT_EQ(BuildSettings::Get("GameDataServerUrl", "default"), "default") << c.path;
    }
    std::filesystem::remove_all(dir);
}
