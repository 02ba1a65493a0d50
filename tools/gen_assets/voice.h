#pragma once
// Renders single notes of a Patch into mono samples. One Voice per render keeps the noise sequence
// (and so the output) the same for the same list of notes.
#include <cstdint>
#include <vector>

#include "gen_assets/patch.h"
#include "gen_assets/rng.h"

namespace gen_assets {

struct Note {
    double frequency = 440.0;
    double duration = 0.25;  // how long the note is held; the release rings on after it
    double velocity = 1.0;
    double glideFrom = 1.0;  // overrides the patch's glide when not 1 (slides between melody notes)
    double glideTime = 0.0;
};

// Equal temperament, A4 (MIDI 69) = 440 Hz.
double MidiToHz(double midi);

class Voice {
public:
    explicit Voice(std::uint64_t seed);

    // The samples of the note from its onset until it has died away (below -80 dB).
    std::vector<float> Render(const Patch& patch, const Note& note);

private:
    Rng _rng;
};

}  // namespace gen_assets
