#include "gen_assets/sequencer.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "gen_assets/loudness.h"
#include "gen_assets/mastering.h"
#include "gen_assets/pattern.h"
#include "gen_assets/reverb.h"
#include "gen_assets/rng.h"
#include "gen_assets/voice.h"

namespace gen_assets {
namespace {

constexpr int CHORD_SPACING = 2;  // chords stack every other note of the scale
constexpr int CHORD_SIZE = 3;
constexpr double CHORD_STRUM = 0.012;  // seconds between the tones of a strummed chord
constexpr double CHORD_TONE_GAIN = 0.6;
constexpr double VELOCITY_SPREAD = 0.05;
constexpr double ROOM_TAIL_SECONDS = 4.0;
constexpr double MUSIC_LOW_HZ = 35.0;
constexpr double MUSIC_HIGH_HZ = 9500.0;
constexpr double REFERENCE_LUFS = -20.0;  // where a part at level 0 is mixed; mastering sets the final level
constexpr double SILENT_PART_LUFS = -70.0;

// Semitones above the root of the scale note `index` (0 = root; past the scale's size it climbs octaves).
int ScaleSemitones(const std::vector<int>& scale, int index)
{
    const int size = static_cast<int>(scale.size());
    const int octave = index >= 0 ? index / size : -((-index + size - 1) / size);
    return scale[static_cast<std::size_t>(index - octave * size)] + 12 * octave;
}

std::vector<int> ParseChords(const Song& song)
{
    std::vector<int> roots;
    std::istringstream in(song.chords);
    for (int degree = 0; in >> degree;) {
        roots.push_back(degree);
    }
    if (roots.empty()) {
        roots.push_back(1);
    }
    return roots;
}

// How many steps the note at `step` lasts: itself and the holds after it (running on round the pattern).
int StepsHeld(const std::vector<Step>& steps, int step)
{
    int held = 1;
    while (held < static_cast<int>(steps.size()) &&
           steps[static_cast<std::size_t>(step + held) % steps.size()].kind == Step::Kind::Hold) {
        ++held;
    }
    return held;
}

// Downbeats a little stronger than beats, beats stronger than the steps between them.
double MetricAccent(int stepInBar, int stepsPerBeat)
{
    if (stepInBar == 0) {
        return 1.0;
    }
    return stepInBar % stepsPerBeat == 0 ? 0.9 : 0.8;
}

// The dry stereo mix and its mono send into the room, growing as notes ring past the end. Each part is played
// into a mono stem of its own first, so that it can be measured and mixed in at the part's level.
class Bus {
public:
    explicit Bus(std::size_t frames) : _dry(2, frames), _send(1, frames) {}

    // Pans the stem of `part` in so that its loudness lands `part.level` LU from the reference; a silent stem
    // adds nothing.
    void MixAt(const AudioBuffer& stem, const Part& part)
    {
        const double loudness = Loudness::Integrated(stem);
        if (loudness <= SILENT_PART_LUFS) {
            return;
        }
        const double gain = std::pow(10.0, (REFERENCE_LUFS + part.level - loudness) / 20.0);
        const double angle = (part.pan + 1.0) * std::numbers::pi / 4.0;
        const auto left = static_cast<float>(gain * std::cos(angle) * std::numbers::sqrt2);
        const auto right = static_cast<float>(gain * std::sin(angle) * std::numbers::sqrt2);
        const auto send = static_cast<float>(gain * part.reverbSend);
        Grow(stem.Frames());
        for (std::size_t n = 0; n < stem.Frames(); ++n) {
            const float s = stem.At(n, 0);
            _dry.At(n, 0) += s * left;
            _dry.At(n, 1) += s * right;
            _send.At(n, 0) += s * send;
        }
    }

    // The dry mix with the room's answer added, long enough for the room to fall silent.
    AudioBuffer Finish(const Song& song)
    {
        Grow(_dry.Frames() + static_cast<std::size_t>(ROOM_TAIL_SECONDS * AudioBuffer::SAMPLE_RATE));
        const AudioBuffer wet = Reverb(song.reverb).Process(_send, 2);
        for (std::size_t n = 0; n < _dry.Frames(); ++n) {
            for (int c = 0; c < 2; ++c) {
                _dry.At(n, c) += wet.At(n, c) * static_cast<float>(song.reverbReturn);
            }
        }
        return std::move(_dry);
    }

private:
    void Grow(std::size_t frames)
    {
        if (frames > _dry.Frames()) {
            _dry.Resize(frames);
            _send.Resize(frames);
        }
    }

    AudioBuffer _dry;
    AudioBuffer _send;
};

// Walks one part's pattern over the whole song and plays its notes into a mono stem.
class PartPlayer {
public:
    PartPlayer(const Song& song, const std::vector<int>& chords, Voice& voice, Rng& timing)
        : _song(song), _chords(chords), _voice(voice), _timing(timing)
    {
    }

    void Play(const Part& part, AudioBuffer& stem)
    {
        const std::vector<Step> steps = Pattern::Parse(part.pattern);
        if (steps.empty()) {
            throw std::invalid_argument(_song.name + ": a part has an empty pattern");
        }
        const int stepsPerBar = _song.beatsPerBar * part.stepsPerBeat;
        const int total = _song.bars * stepsPerBar;
        if (total % static_cast<int>(steps.size()) != 0) {
            // The loop point would cut the pattern in the middle.
            throw std::invalid_argument(_song.name + ": a pattern does not repeat evenly over the song");
        }
        const double stepSeconds = 60.0 / _song.bpm / part.stepsPerBeat;
        double lastHz = 0.0;
        bool connected = false;
        for (int s = 0; s < total; ++s) {
            const Step& step = steps[static_cast<std::size_t>(s) % steps.size()];
            const int bar = s / stepsPerBar;
            if (step.kind == Step::Kind::Rest || !PlaysInBar(part, bar)) {
                connected = false;
                continue;
            }
            if (step.kind == Step::Kind::Hold) {
                continue;
            }
            CheckKind(part, step);
            const int held = StepsHeld(steps, s);
            const double start = s * stepSeconds + _timing.Uniform() * _song.humanize;
            double velocity = step.velocity * (1.0 + _timing.Range(-VELOCITY_SPREAD, VELOCITY_SPREAD));
            if (part.kind != Part::Kind::Drum) {
                velocity *= MetricAccent(s % stepsPerBar, part.stepsPerBeat);
            }
            Note note{.duration = held * stepSeconds * part.gate, .velocity = velocity};

            if (step.kind == Step::Kind::Chord) {
                for (int k = 0; k < CHORD_SIZE; ++k) {
                    note.frequency = ChordToneHz(part, bar, k, step);
                    note.velocity = velocity * CHORD_TONE_GAIN;
                    Sound(part, start + k * CHORD_STRUM, note, stem);
                }
                continue;
            }
            if (part.kind == Part::Kind::Drum) {
                note.frequency = MidiToHz(_song.rootMidi + 12 * part.octave);
            } else if (part.kind == Part::Kind::Chord) {
                note.frequency = ChordToneHz(part, bar, step.number, step);
            } else {
                note.frequency = MelodyHz(part, step);
                if (part.glide > 0.0 && connected && lastHz > 0.0) {
                    note.glideFrom = lastHz / note.frequency;
                    note.glideTime = part.glide;
                }
            }
            lastHz = note.frequency;
            connected = true;
            Sound(part, start, note, stem);
        }
    }

private:
    bool PlaysInBar(const Part& part, int bar) const
    {
        return part.bars.empty() || part.bars[static_cast<std::size_t>(bar) % part.bars.size()] == 'x';
    }

    void CheckKind(const Part& part, const Step& step) const
    {
        const bool fits = part.kind == Part::Kind::Drum    ? step.kind == Step::Kind::Hit
                          : part.kind == Part::Kind::Chord ? step.kind != Step::Kind::Hit
                                                           : step.kind == Step::Kind::Tone;
        if (!fits) {
            throw std::invalid_argument(_song.name + ": a step does not fit its part's kind");
        }
    }

    double MelodyHz(const Part& part, const Step& step) const
    {
        const int semis = ScaleSemitones(_song.scale, step.number - 1) + 12 * step.octave + step.semitones;
        return MidiToHz(_song.rootMidi + 12 * part.octave + semis);
    }

    double ChordToneHz(const Part& part, int bar, int tone, const Step& step) const
    {
        const int root = _chords[static_cast<std::size_t>(bar) % _chords.size()] - 1;
        const int semis = ScaleSemitones(_song.scale, root + CHORD_SPACING * tone) + 12 * step.octave + step.semitones;
        return MidiToHz(_song.rootMidi + 12 * part.octave + semis);
    }

    void Sound(const Part& part, double start, const Note& note, AudioBuffer& stem)
    {
        const auto first = static_cast<std::size_t>(std::lround(start * AudioBuffer::SAMPLE_RATE));
        stem.AddAt(first, _voice.Render(PatchLibrary::Get(part.instrument), note));
    }

    const Song& _song;
    const std::vector<int>& _chords;
    Voice& _voice;
    Rng& _timing;
};

std::size_t LoopFrames(const Song& song)
{
    return static_cast<std::size_t>(std::lround(Sequencer::LoopSeconds(song) * AudioBuffer::SAMPLE_RATE));
}

}  // namespace

double Sequencer::LoopSeconds(const Song& song) { return song.bars * song.beatsPerBar * 60.0 / song.bpm; }

AudioBuffer Sequencer::Perform(const Song& song)
{
    const std::vector<int> chords = ParseChords(song);
    Voice voice(song.seed);
    Rng timing(song.seed + 1);
    PartPlayer player(song, chords, voice, timing);
    Bus mix(LoopFrames(song));
    for (const Part& part : song.parts) {
        AudioBuffer stem(1, LoopFrames(song));
        player.Play(part, stem);
        mix.MixAt(stem, part);
    }
    return mix.Finish(song);
}

AudioBuffer Sequencer::Render(const Song& song)
{
    AudioBuffer performed = Perform(song);
    Mastering::BandLimit(performed, MUSIC_LOW_HZ, MUSIC_HIGH_HZ);
    AudioBuffer loop = Mastering::FoldLoop(performed, LoopFrames(song));
    Mastering::FinishLoop(loop);
    return loop;
}

}  // namespace gen_assets
