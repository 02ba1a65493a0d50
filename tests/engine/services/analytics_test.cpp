/*
 * Logs one event whose text ends in half a UTF-8 character, then reads the line back from disk to
 * show that a replacement character (EF BF BD) was stored for the broken byte.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/temp_dir.h"
#include "engine/services/analytics.h"

TEST(Analytics, AnEventWithBrokenTextIsStillWrittenAsOneJsonLine)
{
    TempDir dir;
    engine::Analytics::Reset();
    engine::Analytics::Open(dir.File("analytics.jsonl"));
    engine::Analytics::LogEvent("play_scene", {{"country", "fr\xC3"}});  // cut in the middle of a character
    engine::Analytics::Open(dir.File("closed.jsonl"));                   // flushes and lets the first file go
    std::ifstream file(dir.File("analytics.jsonl"));
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    // parse throws on invalid UTF-8, so a raw C3 byte would fail here.
    const nlohmann::json event = nlohmann::json::parse(line);
    EXPECT_EQ(event["parameters"]["country"], "fr\xEF\xBF\xBD");
    EXPECT_EQ(engine::Analytics::Events().size(), 1u);
    engine::Analytics::Reset();
}
