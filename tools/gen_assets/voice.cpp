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
constexpr std::size_t CONTROL_BLOCK = 16;     // pitch, index and filter move at this step
constexpr double SILENCE = 1e-4;              // -80 dB: the note is over
constexpr double INAUDIBLE_PARTIAL = 1e-6;    // a partial this quiet is dropped
constexpr double MAX_RING_SECONDS = 12.0;
constexpr double PARTIAL_LIMIT_HZ = 11000.0;  // keeps every tone well under Nyquist and out of the harsh top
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

double DecayPerSample(double t60) { return t60 > 0.0 ? std::pow(10.0, -3.0 / (t60 * RATE)) : 1.0; }

// Attack, decay toward sustain while held, release after; all per sample.
class AmpEnvelope {
public:
    AmpEnvelope(const Envelope& e, std::size_t gateFrames)
        : _gateFrames(gateFrames),
          _attackFrames(std::max<std::size_t>(1, static_cast<std::size_t>(e.attack * RATE))),
          _sustain(e.sustain),
          _decayMul(DecayPerSample(e.decay)),
          _releaseMul(DecayPerSample(e.release))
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
    double decayMul;
    std::size_t copy;  // which detuned copy it belongs to
    double amp = 1.0;
    std::uint32_t phase = 0;
    std::uint32_t step = 0;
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

// The running state of one note: its partials (one set per detuned copy), the modulators, the noise band and
// the envelopes. Control() moves the slow parameters once per block; Next() makes one sample.
class NoteSynth {
public:
    NoteSynth(const Patch& patch, const Note& note, Rng& rng)
        : _patch(patch),
          _note(note),
          _rng(rng),
          _base(patch.fixedHz > 0.0 ? patch.fixedHz : note.frequency),
          _gateFrames(std::max<std::size_t>(1, static_cast<std::size_t>(note.duration * RATE))),
          _level(note.velocity * patch.gain),
          _env(patch.amp, _gateFrames),
          _noiseSounding(patch.noise.gain > 0.0),
          _noiseAttackFrames(std::max<std::size_t>(1, static_cast<std::size_t>(patch.noise.attack * RATE))),
          _noiseDecayMul(DecayPerSample(patch.noise.t60)),
          _fmDecayPerBlock(std::pow(DecayPerSample(patch.fmT60), static_cast<double>(CONTROL_BLOCK))),
          _fmExcess(patch.fmIndex - patch.fmSustainIndex)
    {
        const bool noteGlides = note.glideFrom != 1.0 && note.glideTime > 0.0;
        _glideFrom = noteGlides ? note.glideFrom : patch.glideFrom;
        _glideTime = noteGlides ? note.glideTime : patch.glideTime;

        if (patch.detuneCents > 0.0) {
            _copies.push_back({std::exp2(-patch.detuneCents / 2400.0)});
            _copies.push_back({std::exp2(patch.detuneCents / 2400.0)});
        } else {
            _copies.push_back({1.0});
        }
        const double copyGain = _copies.size() > 1 ? 0.6 : 1.0;
        for (std::size_t c = 0; c < _copies.size(); ++c) {
            for (const Partial& p : patch.partials) {
                if (p.ratio * _base < PARTIAL_LIMIT_HZ) {
                    _partials.push_back({.hz = p.ratio * _base * _copies[c].pitch,
                                         .gain = p.gain * copyGain,
                                         .decayMul = DecayPerSample(p.t60),
                                         .copy = c});
                }
            }
        }
    }

    std::size_t MaxFrames() const { return _gateFrames + static_cast<std::size_t>(MAX_RING_SECONDS * RATE); }
    bool Done() const { return _env.Done() && !_noiseSounding; }

    void Control(std::size_t frame)
    {
        const double t = static_cast<double>(frame) / RATE;
        std::erase_if(_partials, [](const PartialState& p) { return p.gain * p.amp < INAUDIBLE_PARTIAL; });
        const double pitch = PitchAt(_patch, _glideFrom, _glideTime, t);
        for (PartialState& p : _partials) {
            p.step = PhaseStep(p.hz * pitch);
        }
        for (CopyState& c : _copies) {
            c.modStep = PhaseStep(_patch.fmRatio * _base * c.pitch * pitch);
        }
        _fmIndex = _patch.fmSustainIndex + _fmExcess;
        _fmExcess *= _fmDecayPerBlock;
        if (_noiseSounding) {
            const NoiseBand& noise = _patch.noise;
            const double sweep = std::pow(noise.sweep, std::min(1.0, t / _note.duration));
            const double centre = (noise.relative ? noise.centreHz * _base * pitch : noise.centreHz) * sweep;
            for (Biquad& section : _noiseBand) {
                section.SetBandPass(centre, noise.q);
            }
            _noiseGain = noise.gain * NoiseNormalization(centre, noise.q);
        }
    }

    float Next(std::size_t frame)
    {
        const double a = _env.Next();
        if (_patch.fmRatio > 0.0) {
            for (CopyState& c : _copies) {
                c.offset = PhaseOffset(_fmIndex * a * Sine(c.modPhase));
                c.modPhase += c.modStep;
            }
        }
        double tone = 0.0;
        for (PartialState& p : _partials) {
            tone += p.gain * p.amp * Sine(p.phase + _copies[p.copy].offset);
            p.phase += p.step;
            p.amp *= p.decayMul;
        }
        double sample = tone * a;
        if (_noiseSounding) {
            sample += NoiseSample(frame, a);
        }
        return static_cast<float>(sample * _level);
    }

private:
    double NoiseSample(std::size_t frame, double amp)
    {
        if (_patch.noise.t60 > 0.0) {
            _noiseLevel = frame < _noiseAttackFrames ? static_cast<double>(frame + 1) / _noiseAttackFrames
                                                     : _noiseLevel * _noiseDecayMul;
        } else {
            _noiseLevel = amp;
        }
        if (frame >= _noiseAttackFrames && _noiseLevel < SILENCE) {
            _noiseSounding = false;  // a pluck's or a stick's noise is long over while the tone rings on
        }
        double hiss = _rng.Range(-1.0, 1.0);
        for (Biquad& section : _noiseBand) {
            hiss = section.Process(hiss);
        }
        return _noiseGain * _noiseLevel * hiss;
    }

    const Patch& _patch;
    const Note& _note;
    Rng& _rng;
    double _base;
    std::size_t _gateFrames;
    double _level;
    double _glideFrom = 1.0;
    double _glideTime = 0.0;
    std::vector<CopyState> _copies;
    std::vector<PartialState> _partials;
    AmpEnvelope _env;
    bool _noiseSounding;
    std::size_t _noiseAttackFrames;
    double _noiseDecayMul;
    double _noiseLevel = 0.0;
    double _noiseGain = 0.0;
    std::array<Biquad, 2> _noiseBand;  // two sections in a row: breath and hiss fall away steeply outside it
    double _fmDecayPerBlock;
    double _fmExcess;
    double _fmIndex = 0.0;
};

}  // namespace

double MidiToHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

Voice::Voice(std::uint64_t seed) : _rng(seed) {}

std::vector<float> Voice::Render(const Patch& patch, const Note& note)
{
    NoteSynth synth(patch, note, _rng);
    std::vector<float> out;
    out.reserve(synth.MaxFrames() / 4);
    for (std::size_t frame = 0; frame < synth.MaxFrames() && !synth.Done(); ++frame) {
        if (frame % CONTROL_BLOCK == 0) {
            synth.Control(frame);
        }
        out.push_back(synth.Next(frame));
    }
    return out;
}

}  // namespace gen_assets
