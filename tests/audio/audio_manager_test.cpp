/*
 * Checks how music tracks and sound effects behave when played, muted and faded, without a real
 * sound device being asked for anything. Each test writes small silent WAV files to a temporary
 * folder, points the resource root there, and plays them through the shared AudioManager. Results
 * are read from the track sources, from the listener volume that governs effects, and from
 * AudioLog, which records starts. The manager's track list, the listener and the log are static,
 * so the fixture resets or reuses them with care.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "audio/audio_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "support/headless_engine.h"

namespace fs = std::filesystem;
using engine::AudioLog;
using engine::Engine;

namespace {
// A short silent 16-bit mono WAV.
void WriteWav(const fs::path& path, float seconds)
{
    fs::create_directories(path.parent_path());
    // Two bytes per sample: 2.0 seconds give 16000 samples and 32000 bytes.
    const uint32_t rate = 8000, samples = static_cast<uint32_t>(seconds * rate), bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, so 36 of them
    // count, plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes: PCM, one channel, the sample rate, bytes per second, bytes per
    // sample frame and bits per sample. The order and widths are fixed by the WAV format.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out << std::string(bytes, '\0');
}

class Audio : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        engine::PlayerPrefs::UseStore(nullptr);
        // The process id keeps test processes running side by side from deleting each other's
        // files.
        _root = fs::temp_directory_path() / ("brickmere_audio_" + std::to_string(::getpid()));
        for (const char* track : {"a", "b"}) WriteWav(_root / "Sounds/BGM" / (std::string(track) + ".wav"), 2.0f);
        for (const char* sfx : {"move", "match"}) WriteWav(_root / "Sounds/SFX" / (std::string(sfx) + ".wav"), 0.2f);
        engine::Resources::SetRoot(_root.string());
        // Tests count log entries from zero, so whatever was logged earlier must go.
        AudioLog::Clear();
    }
    void TearDown() override
    {
        HeadlessEngine::TearDown();
        // The listener volume is static; a test that ends with effects muted would otherwise
        // silence the next one.
        engine::AudioListener::SetVolume(1.0f);
        fs::remove_all(_root);
    }
    AudioManager* Manager()
    {
        AudioManager* m = AudioManager::GetSharedInstance();
        // Tracks are added only while the static list is empty, so calling this again does not add
        // them twice. The tests address the two tracks as 0 and 1.
        if (AudioManager::_bgmAudioSourceList.empty()) {
            m->AddBgmAudioClip("Sounds/BGM/a", true);
            m->AddBgmAudioClip("Sounds/BGM/b", true);
        }
        return m;
    }
    static engine::AudioSource* Track(int i) { return AudioManager::_bgmAudioSourceList[static_cast<size_t>(i)]; }
    fs::path _root;
};
}  // namespace

TEST_F(Audio, PlayBgmNeverRestartsAndNeverLeavesTwoTracks)
{
    AudioManager* audio = Manager();
    audio->PlayBGM(0, 1.0f);
    audio->PlayBGM(0, 1.5f);  // already playing: not even the pitch changes
    EXPECT_FLOAT_EQ(Track(0)->pitch(), 1.0f);
    audio->PlayBGM(1, 1.0f);
    EXPECT_FALSE(Track(0)->isPlaying());
    EXPECT_TRUE(Track(1)->isPlaying());
    // One start for each track makes two; a restart of track 0 by the second call would make
    // three.
    int starts = 0;
    for (const auto& e : AudioLog::Entries()) starts += e.kind == AudioLog::Entry::Kind::TrackStart ? 1 : 0;
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(Track(1)->ignoreListenerVolume);
    EXPECT_TRUE(Track(1)->loop);
}

TEST_F(Audio, MutedMusicRunsOnSilentlyAndTheSettingPersists)
{
    AudioManager* audio = Manager();
    audio->PlayBGM(0, 1.0f);
    audio->SetMute(true);
    // Muting takes the effective volume to zero but does not stop the track, so unmuting needs no
    // new start.
    EXPECT_TRUE(Track(0)->isPlaying());
    EXPECT_FLOAT_EQ(Track(0)->EffectiveVolume(), 0.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsBgmMute"), 1);
    audio->SetMute(false);
    EXPECT_TRUE(Track(0)->isPlaying());
    EXPECT_FLOAT_EQ(Track(0)->EffectiveVolume(), 1.0f);
    audio->PlayBGM(1, 1.0f);
    audio->SetMute(true);
    audio->PlayBGM(0, 1.0f);  // a track started while muted starts muted
    EXPECT_TRUE(Track(0)->mute());
}

TEST_F(Audio, EffectsSettingIsAppliedOnTheFirstFrameAndIgnoredByMusic)
{
    engine::PlayerPrefs::SetInt("IsSfxMute", 1);
    AudioManager* audio = Manager();
    // The stored setting reaches the listener once a frame has run, hence the step before the
    // check.
    Step(1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    audio->PlayBGM(0, 1.0f);
    EXPECT_FLOAT_EQ(Track(0)->EffectiveVolume(), 1.0f);  // the listener acts on effects only
    audio->PlaySimpleSound("Sounds/SFX/move", 1.0f, false);
    ASSERT_FALSE(AudioLog::Entries().empty());
    // A muted effect is still logged, only marked as muted.
    EXPECT_TRUE(AudioLog::Entries().back().muted);
    audio->SetSfxMute(false);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(Audio, EffectsOverlapOnOneVoiceAndMissingClipsPlayNothing)
{
    AudioManager* audio = Manager();
    // Counted after the manager and its tracks exist, so only objects made by the effects
    // themselves would change it.
    const size_t objects = Engine::Instance().ObjectCount();
    audio->PlaySimpleSound("Sounds/SFX/move", 1.0f, false);
    audio->PlaySimpleSound("Sounds/SFX/match", 1.0f, false);
    audio->PlaySimpleSound("Sounds/SFX/nothing_here", 1.0f, false);
    ASSERT_EQ(AudioLog::Entries().size(), 2u);
    EXPECT_EQ(AudioLog::Entries()[0].resourcePath, "Sounds/SFX/move");
    EXPECT_EQ(AudioLog::Entries()[1].resourcePath, "Sounds/SFX/match");
    EXPECT_EQ(Engine::Instance().ObjectCount(), objects);
}

TEST_F(Audio, FadesTouchOnlyTheirTrack)
{
    AudioManager* audio = Manager();
    audio->PlayBGM(0, 1.0f);
    Step(1);
    // From 1.0 to 0.1 in 0.3 seconds is 18 frames at 60 a second, 0.05 a frame: 0.95 at once, 0.55
    // after 8 more, 0.5 after the next. Ten further frames pass the end, and the volume rests at
    // 0.1.
    audio->FadeBgm(0, 0.1f, 0.3f);
    EXPECT_NEAR(Track(0)->volume(), 1.0f - 0.9f / 18.0f, 1e-4f);  // the first change is in the frame the fade starts
    Step(8);
    EXPECT_NEAR(Track(0)->volume(), 0.55f, 1e-4f);
    audio->SetBgmVolume(1.0f);  // the fade keeps writing its own value
    Step(1);
    EXPECT_NEAR(Track(0)->volume(), 0.5f, 1e-4f);
    Step(10);
    EXPECT_FLOAT_EQ(Track(0)->volume(), 0.1f);
    EXPECT_FLOAT_EQ(Track(1)->volume(), 1.0f);
    EXPECT_FLOAT_EQ(audio->_bgmVolume, 1.0f);

    // With no time to spread the change over, the target must be in place when the call returns,
    // without a step.
    for (float duration : {0.0f, -1.0f}) {
        audio->FadeBgm(1, 0.4f, duration);
        EXPECT_FLOAT_EQ(Track(1)->volume(), 0.4f);
    }
}
