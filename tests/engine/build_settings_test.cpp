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
    const auto path = std::filesystem::temp_directory_path() / ("brickmere_settings_" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << R"({"GameDataServerUrl": "https://example.invalid/save", "Count": 3})";
    BuildSettings::Load(path.string());
    EXPECT_EQ(BuildSettings::Get("GameDataServerUrl"), "https://example.invalid/save");
    EXPECT_EQ(BuildSettings::Get("Count", "none"), "none");  // not text: ignored
    EXPECT_EQ(BuildSettings::EnvironmentName("CrashAnalyticsApiKey"), "BRICKMERE_CRASH_ANALYTICS_API_KEY");
    ::setenv("BRICKMERE_GAME_DATA_SERVER_URL", "https://127.0.0.1:1/", 1);
    EXPECT_EQ(BuildSettings::Get("GameDataServerUrl"), "https://127.0.0.1:1/");
    ::unsetenv("BRICKMERE_GAME_DATA_SERVER_URL");

    std::ofstream(path) << "{ not json";
    BuildSettings::Load(path.string());
    EXPECT_EQ(BuildSettings::Get("GameDataServerUrl", "default"), "default");
    EXPECT_TRUE(engine::Log::Contains("is not a JSON object"));
    std::filesystem::remove(path);
}
