#pragma once
// The sound of one instrument as plain data: additive partials (optionally phase-modulated), a noise band,
// an amplitude envelope and pitch movement. Voice turns a Patch and a Note into samples.
#include <vector>

namespace gen_assets {

struct Envelope {
    double attack = 0.005;  // seconds of linear rise from silence
    double decay = 1.0;     // seconds to fall 60 dB toward the sustain level
    double sustain = 0.0;   // level held while the note is down; 0 makes the sound percussive
    double release = 0.2;   // seconds to fall 60 dB once the note is let go
};

struct Partial {
    double ratio = 1.0;  // frequency as a multiple of the note's
    double gain = 1.0;
    double t60 = 0.0;  // extra 60 dB decay of this partial alone; 0 = lasts as long as the envelope
};

struct NoiseBand {
    double gain = 0.0;  // level relative to a full partial; 0 = no noise
    double centreHz = 1000.0;
    bool relative = false;  // centreHz is then a multiple of the note's frequency
    double q = 1.0;
    double attack = 0.001;
    double t60 = 0.0;    // own 60 dB decay; 0 = follows the amplitude envelope
    double sweep = 1.0;  // the centre moves to centreHz * sweep over the note's length
};

struct Patch {
    std::vector<Partial> partials{};
    NoiseBand noise{};
    Envelope amp{};

    // Phase modulation of every partial by one sine at fmRatio; the index falls from fmIndex toward
    // fmSustainIndex (60 dB in fmT60 seconds) and follows the amplitude envelope, so louder is brighter.
    double fmRatio = 0.0;
    double fmIndex = 0.0;
    double fmSustainIndex = 0.0;
    double fmT60 = 1.0;

    double fixedHz = 0.0;    // drums: ignore the note's pitch and sound here
    double glideFrom = 1.0;  // pitch at the onset relative to the note, gliding in over glideTime
    double glideTime = 0.0;
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    double vibratoDelay = 0.0;  // seconds before the vibrato fades in
    double detuneCents = 0.0;   // a second, detuned copy (reed beating, chorus); 0 = a single copy
    double gain = 1.0;
};

}  // namespace gen_assets
