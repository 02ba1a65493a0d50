/*
 * Runs a mono signal through two Sides and returns only the wet result. Each Side feeds the same
 * input to its combs, which make the decaying echoes, and sends their sum through the all-passes,
 * which thicken them. Process builds both Sides afresh, so no tail carries over between calls. The
 * output is as long as the send, so the caller must pad the send with silence for the tail to be
 * heard.
 */
#include "gen_assets/reverb.h"

#include <array>
#include <vector>

namespace gen_assets {
namespace {

constexpr std::array<int, 8> COMB_DELAYS{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> ALLPASS_DELAYS{556, 441, 341, 225};
constexpr int STEREO_SPREAD = 23;
constexpr double INPUT_GAIN = 0.015;
constexpr double WET_GAIN = 3.0;
constexpr double ALLPASS_FEEDBACK = 0.5;

class Comb {
public:
    Comb(int delay, double feedback, double damping)
        : _buffer(static_cast<std::size_t>(delay), 0.0), _feedback(feedback), _damping(damping)
    {
    }

    double Process(double input)
    {
        const double output = _buffer[_index];
        // A one-pole low-pass inside the loop: with damping above 0, each trip round the buffer
        // loses more treble, so the tail darkens as it fades.
        _store = output * (1.0 - _damping) + _store * _damping;
        _buffer[_index] = input + _store * _feedback;
        if (++_index == _buffer.size()) {
            _index = 0;
        }
        return output;
    }

private:
    std::vector<double> _buffer;
    double _feedback;
    double _damping;
    double _store = 0.0;
    std::size_t _index = 0;
};

class AllPass {
public:
    explicit AllPass(int delay) : _buffer(static_cast<std::size_t>(delay), 0.0) {}

    double Process(double input)
    {
        const double delayed = _buffer[_index];
        _buffer[_index] = input + delayed * ALLPASS_FEEDBACK;
        if (++_index == _buffer.size()) {
            _index = 0;
        }
        return delayed - input;
    }

private:
    std::vector<double> _buffer;
    std::size_t _index = 0;
};

// One side of the room: the parallel combs summed, then the all-passes in series.
class Side {
public:
    Side(const ReverbSettings& s, int spread)
    {
        // A roomSize of 0..1 maps to 0.7..0.98, so 0.6 gives 0.868. It must stay below 1 or the
        // combs would never decay.
        const double feedback = 0.7 + 0.28 * s.roomSize;
        for (int d : COMB_DELAYS) {
            _combs.emplace_back(d + spread, feedback, 0.4 * s.damping);
        }
        for (int d : ALLPASS_DELAYS) {
            _allPasses.emplace_back(d + spread);
        }
    }

    double Process(double input)
    {
        double sum = 0.0;
        for (Comb& c : _combs) {
            sum += c.Process(input);
        }
        for (AllPass& a : _allPasses) {
            sum = a.Process(sum);
        }
        return sum;
    }

private:
    std::vector<Comb> _combs;
    std::vector<AllPass> _allPasses;
};

}  // namespace

Reverb::Reverb(const ReverbSettings& settings) : _settings(settings) {}

AudioBuffer Reverb::Process(const AudioBuffer& send, int channels) const
{
    Side left(_settings, 0);
    // Each delay on the right is 23 samples longer, which makes the two channels differ.
    Side right(_settings, STEREO_SPREAD);
    const auto preDelay = static_cast<std::size_t>(_settings.preDelay * AudioBuffer::SAMPLE_RATE);
    AudioBuffer wet(channels, send.Frames());
    for (std::size_t n = 0; n < send.Frames(); ++n) {
        // Frames before the pre-delay read silence; the test also keeps the unsigned n - preDelay
        // from wrapping.
        const double input = n >= preDelay ? send.At(n - preDelay, 0) * INPUT_GAIN : 0.0;
        const double l = left.Process(input) * WET_GAIN;
        const double r = right.Process(input) * WET_GAIN;
        if (channels == 1) {
            wet.At(n, 0) = static_cast<float>(0.5 * (l + r));
        } else {
            wet.At(n, 0) = static_cast<float>(l);
            wet.At(n, 1) = static_cast<float>(r);
        }
    }
    return wet;
}

}  // namespace gen_assets
