#include "gen_assets/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "gen_assets/audio_buffer.h"
#include "gen_assets/biquad.h"

namespace gen_assets {
namespace {

constexpr double RATE = AudioBuffer::SAMPLE_RATE;
constexpr int TABLE_BITS = 12;
constexpr std::uint32_t TABLE_SIZE = 1u << TABLE_BITS;
constexpr int FRACTION_BITS = 32 - TABLE_BITS;
constexpr double PHASE_UNITS = 4294967296.0;  // one cycle of a 32-bit phase
constexpr std::size_t CONTROL_BLOCK = 16;      // pitch, index and filter move at this step
constexpr double SILENCE = 1e-4;               // -80 dB: the note is over
constexpr double INAUDIBLE_PARTIAL = 1e-6;     // a partial this quiet is dropped
constexpr double MAX_RING_SECONDS = 12.0;
constexpr double PARTIAL_LIMIT_HZ = 11000.0;   // keeps every tone well under Nyquist and out of the harsh top
constexpr double VIBRATO_FADE_SECONDS = 0.3;

// Linear interpolation in a 4096-point table is far faster than std::sin and clean to about -100 dB.
const std::array<float, TABLE_SIZE + 1>& SineTable()
{
    static const std::array<float, TABLE_SIZE + 1> table = [] {
        std::array<float, TABLE_SIZE + 1> t{};
        for (std::uint32_t i = 0; i <= TABLE_SIZE; ++i) {
            t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / TABLE_SIZE));
        }
        return t;
    }();
    return table;
}

float Sine(std::uint32_t phase)
{
    const auto& table = SineTable();
    const std::uint32_t index = phase >> FRACTION_BITS;
    const float fraction = static_cast<float>(phase & ((1u << FRACTION_BITS) - 1u)) * (1.0f / (1u << FRACTION_BITS));
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

std::uint32_t PhaseStep(double hz)
{
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(hz / RATE * PHASE_UNITS));
}

// Radians of phase modulation as a 32-bit phase offset (wrapping like the phase itself).
std::uint32_t PhaseOffset(double radians)
{
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(radians / (2.0 * std::numbers::pi) * PHASE_UNITS));
}

double DecayPerSample(double t60)
{
    return t60 > 0.0 ? std::pow(10.0, -3.0 / (t60 * RATE)) : 1.0;
}

// Attack, decay toward sustain while held, release after; all per sample.
class AmpEnvelope {
public:
    AmpEnvelope(const Envelope& e, std::size_t gateFrames)
        : _gateFrames(gateFrames), _attackFrames(std::max<std::size_t>(1, static_cast<std::size_t>(e.attack * RATE))),
          _sustain(e.sustain), _decayMul(DecayPerSample(e.decay)), _releaseMul(DecayPerSample(e.release))
    {
    }

    double Next()
    {
        if (_frame < _gateFrames) {
            if (_frame < _attackFrames) {
                _level = static_cast<double>(_frame + 1) / static_cast<double>(_attackFrames);
            } else {
                _level = _sustain + (_level - _sustain) * _decayMul;
            }
        } else {
            _level *= _releaseMul;
        }
        ++_frame;
        return _level;
    }

    bool Done() const
    {
        const bool falling = _frame >= _gateFrames || _sustain <= 0.0;
        return _frame >= _attackFrames && falling && _level < SILENCE;
    }

private:
    std::size_t _gateFrames;
    std::size_t _attackFrames;
    double _sustain;
    double _decayMul;
    double _releaseMul;
    std::size_t _frame = 0;
    double _level = 0.0;
};

struct PartialState {
    double hz;
    double gain;
    double amp = 1.0;
    double decayMul;
    std::uint32_t phase = 0;
    std::uint32_t step = 0;
    int copy;
};

struct CopyState {
    double pitch;  // detune of this copy
    std::uint32_t modPhase = 0;
    std::uint32_t modStep = 0;
    std::uint32_t offset = 0;
};

double PitchAt(const Patch& patch, double glideFrom, double glideTime, double t)
{
    double pitch = 1.0;
    if (glideTime > 0.0 && t < glideTime) {
        pitch *= std::pow(glideFrom, 1.0 - t / glideTime);
    }
    if (patch.vibratoCents > 0.0 && t > patch.vibratoDelay) {
        const double depth = patch.vibratoCents * std::min(1.0, (t - patch.vibratoDelay) / VIBRATO_FADE_SECONDS);
        pitch *= std::exp2(depth * std::sin(2.0 * std::numbers::pi * patch.vibratoHz * t) / 1200.0);
    }
    return pitch;
}

// Band-passed uniform noise has an RMS that grows with the bandwidth; this brings it to about 0.5 at any setting.
// (The noise band is two identical sections in a row, whose equivalent bandwidth is pi/4 of the -3 dB width.)
double NoiseNormalization(double centreHz, double q)
{
    const double bandwidth = std::numbers::pi / 4.0 * centreHz / q;
    return 0.5 / std::sqrt(bandwidth / (3.0 * RATE / 2.0));
}

}  // namespace

Voice::Voice(std::uint64_t seed) : _rng(seed)
{
}

std::vector<float> Voice::Render(const Patch& patch, const Note& note)
{
    const double base = patch.fixedHz > 0.0 ? patch.fixedHz : note.frequency;
    const bool noteGlides = note.glideFrom != 1.0 && note.glideTime > 0.0;
    const double glideFrom = noteGlides ? note.glideFrom : patch.glideFrom;
    const double glideTime = noteGlides ? note.glideTime : patch.glideTime;
    const auto gateFrames = std::max<std::size_t>(1, static_cast<std::size_t>(note.duration * RATE));
    const std::size_t maxFrames = gateFrames + static_cast<std::size_t>(MAX_RING_SECONDS * RATE);
    const double level = note.velocity * patch.gain;

    std::vector<CopyState> copies;
    if (patch.detuneCents > 0.0) {
        copies.push_back({std::exp2(-patch.detuneCents / 2400.0)});
        copies.push_back({std::exp2(patch.detuneCents / 2400.0)});
    } else {
        copies.push_back({1.0});
    }
    const double copyGain = copies.size() > 1 ? 0.6 : 1.0;

    std::vector<PartialState> partials;
    for (std::size_t c = 0; c < copies.size(); ++c) {
        for (const Partial& p : patch.partials) {
            if (p.ratio * base < PARTIAL_LIMIT_HZ) {
                partials.push_back({p.ratio * base * copies[c].pitch, p.gain * copyGain, 1.0, DecayPerSample(p.t60), 0,
                                    0, static_cast<int>(c)});
            }
        }
    }

    const NoiseBand& noise = patch.noise;
    const bool hasNoise = noise.gain > 0.0;
    const bool noiseOwnEnvelope = noise.t60 > 0.0;
    const auto noiseAttackFrames = std::max<std::size_t>(1, static_cast<std::size_t>(noise.attack * RATE));
    const double noiseDecayMul = DecayPerSample(noise.t60);
    double noiseLevel = 0.0;
    double noiseGain = 0.0;
    std::array<Biquad, 2> noiseBand;  // two sections in a row: breath and hiss fall away steeply outside it

    AmpEnvelope env(patch.amp, gateFrames);
    const double fmDecayPerBlock = std::pow(DecayPerSample(patch.fmT60), static_cast<double>(CONTROL_BLOCK));
    double fmExcess = patch.fmIndex - patch.fmSustainIndex;

    std::vector<float> out;
    out.reserve(std::min(maxFrames, gateFrames + static_cast<std::size_t>(patch.amp.release * RATE)));
    for (std::size_t frame = 0; frame < maxFrames; frame += CONTROL_BLOCK) {
        const double t = static_cast<double>(frame) / RATE;
        std::erase_if(partials, [](const PartialState& p) { return p.gain * p.amp < INAUDIBLE_PARTIAL; });
        const double pitch = PitchAt(patch, glideFrom, glideTime, t);
        for (PartialState& p : partials) {
            p.step = PhaseStep(p.hz * pitch);
        }
        for (CopyState& c : copies) {
            c.modStep = PhaseStep(patch.fmRatio * base * c.pitch * pitch);
        }
        const double fmIndex = patch.fmSustainIndex + fmExcess;
        fmExcess *= fmDecayPerBlock;
        if (hasNoise) {
            const double sweep = std::pow(noise.sweep, std::min(1.0, t / note.duration));
            const double centre = (noise.relative ? noise.centreHz * base * pitch : noise.centreHz) * sweep;
            for (Biquad& section : noiseBand) {
                section.SetBandPass(centre, noise.q);
            }
            noiseGain = noise.gain * NoiseNormalization(centre, noise.q);
        }

        const std::size_t blockEnd = std::min(maxFrames, frame + CONTROL_BLOCK);
        bool done = false;
        for (std::size_t n = frame; n < blockEnd; ++n) {
            const double a = env.Next();
            for (CopyState& c : copies) {
                if (patch.fmRatio > 0.0) {
                    c.offset = PhaseOffset(fmIndex * a * Sine(c.modPhase));
                    c.modPhase += c.modStep;
                }
            }
            double tone = 0.0;
            for (PartialState& p : partials) {
                tone += p.gain * p.amp * Sine(p.phase + copies[static_cast<std::size_t>(p.copy)].offset);
                p.phase += p.step;
                p.amp *= p.decayMul;
            }
            double sample = tone * a;
            if (hasNoise) {
                if (noiseOwnEnvelope) {
                    noiseLevel = n < noiseAttackFrames ? static_cast<double>(n + 1) / noiseAttackFrames
                                                       : noiseLevel * noiseDecayMul;
                } else {
                    noiseLevel = a;
                }
                double hiss = _rng.Range(-1.0, 1.0);
                for (Biquad& section : noiseBand) {
                    hiss = section.Process(hiss);
                }
                sample += noiseGain * noiseLevel * hiss;
            }
            out.push_back(static_cast<float>(sample * level));
            const bool noiseDone = !hasNoise || (n >= noiseAttackFrames && noiseLevel < SILENCE);
            if (env.Done() && noiseDone) {
                done = true;
                break;
            }
        }
        if (done) {
            break;
        }
    }
    return out;
}

}  // namespace gen_assets
