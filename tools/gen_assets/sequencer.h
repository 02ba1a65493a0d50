#pragma once
// Plays a Song's parts into a stereo buffer and masters it as a seamless loop: notes still ringing at the end,
// and the room's tail, are folded back onto the start.
#include "gen_assets/audio_buffer.h"
#include "gen_assets/song.h"

namespace gen_assets {

class Sequencer {
public:
    static double LoopSeconds(const Song& song);
    // The raw performance: every part mixed and the room added, running on past the loop until all is silent.
    static AudioBuffer Perform(const Song& song);
    // The finished track: the performance folded into exactly LoopSeconds (to the frame) and mastered.
    // The same bytes on every run.
    static AudioBuffer Render(const Song& song);
};

}  // namespace gen_assets
