#pragma once
// The last steps before a sound is written: band limits, edges, level. Effects are one-shots (silence at both
// ends); music is a loop, so everything that runs over time treats its end as joined to its start.
#include <cstddef>

#include "gen_assets/audio_buffer.h"

namespace gen_assets {

class Mastering {
public:
    static constexpr double EFFECT_PEAK_DB = -1.0;
    static constexpr double EFFECT_LOUDNESS_LUFS = -13.0;  // loudest 400 ms; short ticks stay below it
    static constexpr double EFFECT_MAX_LIMITING_DB = 6.0;
    static constexpr double MUSIC_LOUDNESS_LUFS = -15.0;
    static constexpr double MUSIC_CEILING_DB = -1.2;

    // --- any sound
    static void BandLimit(AudioBuffer& buffer, double lowHz, double highHz);

    // --- effects: removes DC, ends the sound where it has died away (or fades it out by maxSeconds), fades
    // both edges, brings it to the effect loudness and limits transients under the peak ceiling (with a
    // bound on how hard, so that clicks stay clicks).
    static void FinishEffect(AudioBuffer& buffer, double maxSeconds);

    // --- music
    // Adds everything past loopFrames (ringing notes, the room's tail) back onto the start, so the end of the
    // loop flows into its beginning.
    static AudioBuffer FoldLoop(const AudioBuffer& rendered, std::size_t loopFrames);
    // Sets the loudness, then limits peaks below the ceiling with a look-ahead limiter run around the circle.
    static void FinishLoop(AudioBuffer& loop);
};

}  // namespace gen_assets
