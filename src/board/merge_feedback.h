#pragma once
// How loudly a move's merges are celebrated: the highest tier a move made picks one level, and the level picks
// the merge sound's pitch, the size of the burst over the merged block and whether the screen pulses. A level
// rises by one per tier and stops at the top, so the first merges stay light and the big ones stand out.
#include <cstdint>

struct MergeFeedback {
    static constexpr int32_t MAX_LEVEL = 8;  // tier 9 and up: the pitch has climbed an octave
    // Tier 6 is 64: reached a few times per game, rare enough that a pulse still means something.
    static constexpr int32_t PULSE_TIER = 6;

    int32_t tier = 0;   // the highest tier the move made
    int32_t level = 0;  // 1 for a tier-2 merge, up to MAX_LEVEL
    float pitch = 1.0f;
    int32_t particleCount = 0;
    float particleSize = 0.0f;   // world units
    float particleSpeed = 0.0f;  // world units per second
    bool pulse = false;

    // The feedback of a move whose highest merge made this tier (2 and up; lower tiers give level 1).
    static MergeFeedback ForTier(int32_t tier);
};
