/*
 * Checks that a sound without a file is reported once however often it is loaded, and that the
 * warning names the sound and the folder searched.
 */
#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/prefs/temp_dir.h"
#include "engine/resources/resources.h"

namespace {

// Counts the logged warnings that contain the fragment; lines of other levels are left out.
size_t WarningsAbout(const std::string& fragment)
{
    size_t count = 0;
    for (const engine::Log::Line& line : engine::Log::Lines()) {
        count += line.level == engine::Log::Level::Warning && line.text.find(fragment) != std::string::npos;
    }
    return count;
}

TEST(AudioClip, AMissingSoundFileIsReportedOnceByItsPath)
{
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    TempDir root;
    std::filesystem::create_directories(root.Path() / "Sounds" / "SFX");
    // Four bytes are enough, since Load returns a clip for a file that holds no playable sound.
    std::ofstream(root.Path() / "Sounds" / "SFX" / "here.ogg") << "OggS";
    // The root is global, so it is put back at the end for later tests.
    const std::string previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(root.Path().string());
    // Clips are cached for the whole run: names of this test's own.
    const std::string here = "Sounds/SFX/here", missing = "Sounds/SFX/missing_" + std::to_string(::getpid());

    EXPECT_NE(engine::AudioClip::Load(here), nullptr);
    EXPECT_EQ(engine::AudioClip::Load(missing), nullptr);
    EXPECT_EQ(engine::AudioClip::Load(missing), nullptr);
    EXPECT_EQ(
        WarningsAbout("Sound " + missing + " has no .wav or .ogg file in " + root.Path().string() + ": not played"),
        1u);
    EXPECT_EQ(WarningsAbout(here), 0u);
    engine::Resources::SetRoot(previousRoot);
}

}  // namespace
