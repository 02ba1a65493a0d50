// The build-time synthesizer of "Sounds/SFX/*" and "Sounds/BGM/*": well-formed files, clean one-shot effects,
// music that loops without a seam, and the same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "gen_assets/effect_table.h"
#include "gen_assets/loudness.h"
#include "gen_assets/pattern.h"
#include "gen_assets/sequencer.h"
#include "gen_assets/song_book.h"
#include "gen_assets/wav_writer.h"

namespace gen_assets {
namespace {

// This is 10 to the power -1/20.
constexpr float CEILING = 0.8913f;  // -1 dBFS

// Every effect the game plays, and the music tracks in music-index order (countries, then the world map).
const std::vector<std::string> GAME_EFFECTS{
    "UI_button",     "UI_popup",        "move",       "block_bump",       "match",         "item_rewind",
    "item_broom",    "item_hammer",     "item_stick", "block_wonder",     "block_warning", "Game_Result",
    "mission_clear", "mission_getitem", "Bld_move",   "UI_unlockcountry", "UI_bldup"};
const std::vector<std::string> GAME_TRACKS{"egypt_bgm", "usa_bgm",    "china_bgm", "london_bgm", "BGM_INDIA",
                                           "BGM_JAPAN", "BGM_FRANCE", "BGM_KOREA", "lobby_bgm"};

// Builds the number from its highest byte down, since the lowest comes first in the file: 44 AC 00
// 00 in hex gives 0xAC44, which is 44100. A read past the end throws through at() instead of
// returning rubbish.
std::uint32_t ReadLe(const std::vector<std::uint8_t>& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

std::string ReadTag(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return {bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + 4)};
}

// The index counts single samples, not frames: in a stereo file index 3 is the right channel of
// frame 1. The cast restores the sign, so 0xC000 becomes -16384.
std::int16_t SampleAt(const std::vector<std::uint8_t>& bytes, std::size_t index)
{
    return static_cast<std::int16_t>(ReadLe(bytes, WavWriter::HEADER_SIZE + 2 * index, 2));
}

void ExpectPcmHeader(const std::vector<std::uint8_t>& bytes, std::uint32_t channels, std::size_t frames)
{
    const auto dataSize = static_cast<std::uint32_t>(frames * channels * 2);
    // The size is asserted first because the reads below rely on it. A failure leaves only this
    // helper, not the test that called it.
    ASSERT_EQ(bytes.size(), WavWriter::HEADER_SIZE + dataSize);
    EXPECT_EQ(ReadTag(bytes, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field themselves, which are 8 bytes.
    EXPECT_EQ(ReadLe(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(ReadTag(bytes, 8), "WAVE");
    EXPECT_EQ(ReadTag(bytes, 12), "fmt ");
    EXPECT_EQ(ReadLe(bytes, 16, 4), 16u);
    EXPECT_EQ(ReadLe(bytes, 20, 2), 1u);  // integer PCM
    EXPECT_EQ(ReadLe(bytes, 22, 2), channels);
    EXPECT_EQ(ReadLe(bytes, 24, 4), 44100u);
    // Bytes per second: 88200 for a mono effect and 176400 for stereo music.
    EXPECT_EQ(ReadLe(bytes, 28, 4), 44100u * channels * 2);
    // Bytes per frame, one 16-bit sample for each channel.
    EXPECT_EQ(ReadLe(bytes, 32, 2), channels * 2);
    EXPECT_EQ(ReadLe(bytes, 34, 2), 16u);
    EXPECT_EQ(ReadTag(bytes, 36), "data");
    EXPECT_EQ(ReadLe(bytes, 40, 4), dataSize);
}

// The average shows a constant offset of the wave from zero. The buffer needs at least one frame,
// as the sum is divided by their number.
double Mean(const AudioBuffer& b, int channel)
{
    double sum = 0.0;
    for (std::size_t n = 0; n < b.Frames(); ++n) {
        sum += b.At(n, channel);
    }
    return sum / static_cast<double>(b.Frames());
}

// Looks at the first channel only, which is enough for the mono effects it is used on. The range
// ends before first + count.
double Peak(const AudioBuffer& b, std::size_t first, std::size_t count)
{
    double peak = 0.0;
    for (std::size_t n = first; n < first + count; ++n) {
        peak = std::max(peak, static_cast<double>(std::fabs(b.At(n, 0))));
    }
    return peak;
}

// Root mean square, a measure of how much sound a stretch holds that a single stray sample hardly
// moves. count must not be 0.
double Rms(const AudioBuffer& b, int channel, std::size_t first, std::size_t count)
{
    double sum = 0.0;
    for (std::size_t n = first; n < first + count; ++n) {
        sum += static_cast<double>(b.At(n, channel)) * b.At(n, channel);
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// The largest step between neighbouring samples in [first, first + count].
double LargestStep(const AudioBuffer& b, int channel, std::size_t first, std::size_t count)
{
    double largest = 0.0;
    // Each round also reads the next sample, so first + count itself must be a valid frame.
    for (std::size_t n = first; n < first + count; ++n) {
        largest = std::max(largest, static_cast<double>(std::fabs(b.At(n + 1, channel) - b.At(n, channel))));
    }
    return largest;
}

// The step between neighbouring samples that 90 % of the track stays under.
double TypicalStep(const AudioBuffer& b, int channel)
{
    std::vector<float> steps;
    for (std::size_t n = 1; n < b.Frames(); ++n) {
        steps.push_back(std::fabs(b.At(n, channel) - b.At(n - 1, channel)));
    }
    // Puts only the wanted element in its sorted place, which is cheaper than sorting millions of
    // steps. With 1000 steps it is the one at index 900, and the 900 before it are no larger.
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 9 / 10), steps.end());
    return steps[steps.size() * 9 / 10];
}

const Effect& EffectNamed(const std::string& name)
{
    const auto& all = EffectTable::All();
    const auto it = std::find_if(all.begin(), all.end(), [&](const Effect& e) { return e.name == name; });
    if (it == all.end()) {
        // An unknown name throws, which GoogleTest reports as a failure of the running test rather
        // than letting it go on with no effect.
        throw std::out_of_range("no effect " + name);
    }
    return *it;
}

const Song& SongNamed(const std::string& name)
{
    const auto& all = SongBook::All();
    const auto it = std::find_if(all.begin(), all.end(), [&](const Song& s) { return s.name == name; });
    if (it == all.end()) {
        throw std::out_of_range("no song " + name);
    }
    return *it;
}

// --- files

TEST(GenAssetsWav, EncodesRoundedClampedPcmBehindAValidHeader)
{
    AudioBuffer buffer(2, 3);
    buffer.At(0, 0) = 0.5f;
    buffer.At(0, 1) = -0.5f;
    // Values beyond full scale must stop at the ends of the 16-bit range, 32767 and -32768.
    // Wrapping around would turn a loud peak into a loud crack of the opposite sign.
    buffer.At(1, 0) = 1.5f;
    buffer.At(1, 1) = -2.0f;
    const std::vector<std::uint8_t> bytes = WavWriter::Encode(buffer);
    ExpectPcmHeader(bytes, 2, 3);
    EXPECT_EQ(SampleAt(bytes, 0), 16384);
    EXPECT_EQ(SampleAt(bytes, 1), -16384);
    EXPECT_EQ(SampleAt(bytes, 2), 32767);
    EXPECT_EQ(SampleAt(bytes, 3), -32768);
    // Frame 2 was never written, so this also shows that a new buffer starts silent.
    EXPECT_EQ(SampleAt(bytes, 4), 0);
}

TEST(GenAssetsWav, WriteCreatesTheFolderAndStoresTheEncodedBytes)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "gen_assets_wav" / "Sounds";
    // Leftovers of an earlier run are removed first, otherwise the folders could exist already and
    // the test would not show that Write creates them.
    std::filesystem::remove_all(folder.parent_path());
    AudioBuffer buffer(1, 4);
    buffer.At(1, 0) = 0.25f;
    WavWriter::Write(folder / "tick.wav", buffer);

    std::ifstream file(folder / "tick.wav", std::ios::binary);
    // Read back in binary and compared whole, so header and samples are both covered.
    const std::vector<std::uint8_t> stored{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(stored, WavWriter::Encode(buffer));
    std::filesystem::remove_all(folder.parent_path());
}

// --- notation and measurement

TEST(GenAssetsPattern, ReadsEveryKindOfStep)
{
    // Twelve tokens give eleven steps, because the bar line is only for the reader. Each mark '
    // raises the octave by one and each comma lowers it by one, so "3,," has octave -2.
    const std::vector<Step> steps = Pattern::Parse("5' 3,, 4# 2b | 12 c, - . X x o");
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps[0].kind, Step::Kind::Tone);
    EXPECT_EQ(steps[0].number, 5);
    EXPECT_EQ(steps[0].octave, 1);
    EXPECT_EQ(steps[1].octave, -2);
    EXPECT_EQ(steps[2].semitones, 1);
    EXPECT_EQ(steps[3].semitones, -1);
    EXPECT_EQ(steps[4].number, 12);
    EXPECT_EQ(steps[5].kind, Step::Kind::Chord);
    EXPECT_EQ(steps[5].octave, -1);
    EXPECT_EQ(steps[6].kind, Step::Kind::Hold);
    EXPECT_EQ(steps[7].kind, Step::Kind::Rest);
    EXPECT_EQ(steps[8].kind, Step::Kind::Hit);
    // Only the order of the three hit strengths is fixed here, so their exact values can be tuned
    // freely.
    EXPECT_GT(steps[8].velocity, steps[9].velocity);
    EXPECT_GT(steps[9].velocity, steps[10].velocity);
}

TEST(GenAssetsPattern, RejectsUnknownTokens)
{
    // The cases include a mark without a number, a chord letter followed by a digit, and one bad
    // token among good ones, which must reject the whole text.
    for (const char* text : {"5q", "y", "'", "c5", "1 - ! 2"}) {
        EXPECT_THROW(Pattern::Parse(text), std::invalid_argument) << text;
    }
}

TEST(GenAssetsLoudness, ReferenceSineReadsItsLevel)
{
    // BS.1770: a 1 kHz sine on both channels reads its peak level in LUFS.
    const double amplitude = std::pow(10.0, -23.0 / 20.0);
    // Three seconds span many of the 400 ms blocks that BS.1770 measures, so the start and end of
    // the tone hardly matter. The amplitude is about 0.0708.
    AudioBuffer sine(2, 3 * AudioBuffer::SAMPLE_RATE);
    for (std::size_t n = 0; n < sine.Frames(); ++n) {
        const double t = static_cast<double>(n) / AudioBuffer::SAMPLE_RATE;
        const auto s = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * 1000.0 * t));
        sine.At(n, 0) = s;
        sine.At(n, 1) = s;
    }
    EXPECT_NEAR(Loudness::Integrated(sine), -23.0, 0.1);
    EXPECT_NEAR(Loudness::MomentaryMax(sine), -23.0, 0.1);
}

// --- effects

TEST(GenAssetsEffects, TableHoldsExactlyTheEffectsTheGamePlays)
{
    std::vector<std::string> names;
    for (const Effect& e : EffectTable::All()) {
        names.push_back(e.name);
    }
    std::vector<std::string> expected = GAME_EFFECTS;
    // Both lists are sorted because the order of the table does not matter here. A missing, extra
    // or doubled name still makes them differ.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

// Empty on purpose: it only carries the parameter, so that each effect becomes a test with a name
// of its own.
class GenAssetsEffect : public testing::TestWithParam<std::string> {};

TEST_P(GenAssetsEffect, IsShortCleanAndAtTheEffectLevel)
{
    const AudioBuffer sound = EffectTable::Render(EffectNamed(GetParam()));
    ASSERT_EQ(sound.Channels(), 1);
    EXPECT_GT(sound.Seconds(), 0.05);
    EXPECT_LT(sound.Seconds(), 3.0);
    EXPECT_GT(sound.Peak(), 0.5f);                // heard, near the -1 dBFS target
    EXPECT_LE(sound.Peak(), CEILING + 1e-4f);     // nothing clipped
    EXPECT_LT(std::fabs(sound.At(0, 0)), 1e-3f);  // no click at the start
    // 88 frames at 44100 Hz, about 2 ms.
    const std::size_t tail = AudioBuffer::SAMPLE_RATE / 500;
    EXPECT_LT(Peak(sound, sound.Frames() - tail, tail), 0.01);  // nor at the end: it has faded to -40 dB
    EXPECT_LT(std::fabs(sound.At(sound.Frames() - 1, 0)), 1e-3f);
    // A constant offset would use up headroom and make the sound jump when it starts or stops.
    EXPECT_LT(std::fabs(Mean(sound, 0)), 1e-3);
    // An effect is judged by its loudest moment, since it may last only a fraction of a second and
    // a mean over all of it would count its fading tail.
    const double loudness = Loudness::MomentaryMax(sound);
    EXPECT_GT(loudness, -25.0);
    EXPECT_LT(loudness, -12.5);
    ExpectPcmHeader(WavWriter::Encode(sound), 1, sound.Frames());
}

// The names become parts of test names, where GoogleTest takes only letters, digits and
// underscores, and each must be unique.
INSTANTIATE_TEST_SUITE_P(All, GenAssetsEffect, testing::ValuesIn(GAME_EFFECTS),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// --- music

TEST(GenAssetsMusic, BookHoldsTheNineTracksInMusicIndexOrder)
{
    std::vector<std::string> names;
    for (const Song& s : SongBook::All()) {
        names.push_back(s.name);
    }
    // Compared without sorting, unlike the effects, because the position of a track is its music
    // index.
    EXPECT_EQ(names, GAME_TRACKS);
}

class GenAssetsTrack : public testing::TestWithParam<std::string> {};

TEST_P(GenAssetsTrack, LoopsWithoutASeamAtTheMusicLevel)
{
    const Song& song = SongNamed(GetParam());
    const AudioBuffer music = Sequencer::Render(song);
    ASSERT_EQ(music.Channels(), 2);
    // The length must match the loop to the frame: a loop of 32.5 s has 1433250 frames. A frame
    // too many or too few would shift the beat at each repeat.
    EXPECT_EQ(music.Frames(), static_cast<std::size_t>(std::lround(Sequencer::LoopSeconds(song) * 44100)));
    EXPECT_GE(music.Seconds(), 30.0);
    EXPECT_LE(music.Seconds(), 60.0);
    EXPECT_LE(music.Peak(), CEILING);
    EXPECT_NEAR(Loudness::Integrated(music), -15.0, 1.0);

    const std::size_t last = music.Frames() - 1;
    // 4410 frames, a tenth of a second; edge / 10 below is 441 frames, or 10 ms.
    const std::size_t edge = AudioBuffer::SAMPLE_RATE / 10;
    for (int c = 0; c < 2; ++c) {
        // The last sample flows into the first as any two neighbours do (those of the whole track and those
        // just before the end, where what still rings must carry on over the start), and neither side falls
        // silent (no gap).
        const double seam = std::fabs(music.At(last, c) - music.At(0, c));
        EXPECT_LE(seam, TypicalStep(music, c)) << "channel " << c;
        // The range ends exactly at the last sample, so the step over the seam is not part of what
        // it is compared with.
        EXPECT_LE(seam, LargestStep(music, c, last - edge / 10, edge / 10)) << "channel " << c;
        EXPECT_GT(Rms(music, c, 0, edge), 1e-3) << "channel " << c;
        // Adding 1 before taking off edge makes the stretch cover the final 4410 frames, the last
        // one included.
        EXPECT_GT(Rms(music, c, last + 1 - edge, edge), 1e-3) << "channel " << c;
        EXPECT_LT(std::fabs(Mean(music, c)), 1e-3) << "channel " << c;
    }
    ExpectPcmHeader(WavWriter::Encode(music), 2, music.Frames());
}

INSTANTIATE_TEST_SUITE_P(All, GenAssetsTrack, testing::ValuesIn(GAME_TRACKS),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// --- determinism

TEST(GenAssets, RenderingAgainGivesIdenticalBytes)
{
    // One track stands for the music here, while every effect is rendered twice.
    const Song& song = SongNamed("usa_bgm");
    const std::vector<std::uint8_t> first = WavWriter::Encode(Sequencer::Render(song));
    std::vector<std::vector<std::uint8_t>> effects;
    for (const Effect& e : EffectTable::All()) {
        effects.push_back(WavWriter::Encode(EffectTable::Render(e)));
    }
    // The song is rendered again only after all the effects, so state left behind by other
    // renders, such as a shared random source, would show up as different bytes.
    EXPECT_EQ(WavWriter::Encode(Sequencer::Render(song)), first);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // The effects were stored in table order, so the same index finds the same effect.
        const Effect& effect = EffectTable::All()[i];
        EXPECT_EQ(WavWriter::Encode(EffectTable::Render(effect)), effects[i]) << effect.name;
    }
}

}  // namespace
}  // namespace gen_assets
