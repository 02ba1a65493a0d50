#pragma once
// Loudness as listeners hear it (ITU-R BS.1770 K-weighting): the gated integrated figure for music, and the
// loudest 400 ms window for short effects.
#include "gen_assets/audio_buffer.h"

namespace gen_assets {

class Loudness {
public:
    static double Integrated(const AudioBuffer& buffer);    // LUFS; -70 gate, then 10 LU below the mean
    static double MomentaryMax(const AudioBuffer& buffer);  // LUFS of the loudest 400 ms (silence around it)
};

}  // namespace gen_assets
