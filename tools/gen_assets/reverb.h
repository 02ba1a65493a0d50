#pragma once
// A Schroeder-Moorer room (eight damped combs into four all-passes per side, the left and right delays a
// little apart) that gives the synthesized instruments a space to sit in.
#include "gen_assets/audio_buffer.h"

namespace gen_assets {

struct ReverbSettings {
    double roomSize = 0.6;   // 0..1, longer tail when larger
    double damping = 0.5;    // 0..1, darker tail when larger
    double preDelay = 0.02;  // seconds before the room answers
};

class Reverb {
public:
    explicit Reverb(const ReverbSettings& settings);

    // The wet signal of the first channel of `send`, with `channels` channels (1: the two sides averaged).
    AudioBuffer Process(const AudioBuffer& send, int channels) const;

private:
    ReverbSettings _settings;
};

}  // namespace gen_assets
