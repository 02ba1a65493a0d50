#pragma once
// A music track as data: tempo, key and scale, a chord per bar, and the parts that play over them, each a
// repeating step pattern (see pattern.h). Sequencer renders it.
#include <cstdint>
#include <string>
#include <vector>

#include "gen_assets/patch_library.h"
#include "gen_assets/reverb.h"

namespace gen_assets {

struct Part {
    enum class Kind {
        Melody,  // scale degrees
        Chord,   // tones of the bar's chord
        Drum,    // hits at the song's root (or the drum's own pitch)
    };
    Instrument instrument;
    Kind kind;
    std::string pattern;  // repeats over the song
    int stepsPerBeat = 2;
    int octave = 0;      // relative to the song's root
    double level = 0.0;  // loudness in LU against the lead (0): the mix is balanced by measurement
    double pan = 0.0;    // -1 left .. 1 right
    double reverbSend = 0.2;
    std::string bars{};  // one 'x' (plays) or '.' (silent) per bar, repeating; empty: every bar
    double glide = 0.0;  // seconds of slide into a note that follows another without a rest
    double gate = 0.9;   // share of its written length a note is held
};

struct Song {
    std::string name{};  // file name under Sounds/BGM, without extension
    double bpm = 100.0;
    int beatsPerBar = 4;
    int bars = 16;
    int rootMidi = 60;
    std::vector<int> scale{};  // semitones above the root
    std::string chords{};      // scale degree (from 1) of each bar's chord, repeating
    std::vector<Part> parts{};
    ReverbSettings reverb{};
    double reverbReturn = 1.0;
    double humanize = 0.006;  // seconds of timing spread
    std::uint64_t seed = 1;
};

}  // namespace gen_assets
