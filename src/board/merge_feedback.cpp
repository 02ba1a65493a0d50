#include "board/merge_feedback.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// The major scale from the merge sound's own pitch: each new level sounds a step higher, and in tune.
constexpr std::array<int32_t, MergeFeedback::MAX_LEVEL> SEMITONES = {0, 2, 4, 5, 7, 9, 11, 12};
// --- the burst: a pinch of sparks at level 1, a shower at the top
constexpr int32_t BASE_PARTICLES = 6;
constexpr int32_t PARTICLES_PER_LEVEL = 5;
constexpr float BASE_SIZE = 0.10f;
constexpr float SIZE_PER_LEVEL = 0.025f;
constexpr float BASE_SPEED = 1.6f;
constexpr float SPEED_PER_LEVEL = 0.35f;
}  // namespace

MergeFeedback MergeFeedback::ForTier(int32_t tier)
{
    MergeFeedback f;
    f.tier = tier;
    f.level = std::clamp(tier - 1, 1, MAX_LEVEL);
    const auto steps = static_cast<float>(f.level - 1);
    f.pitch = std::exp2(static_cast<float>(SEMITONES[static_cast<size_t>(f.level - 1)]) / 12.0f);
    f.particleCount = BASE_PARTICLES + PARTICLES_PER_LEVEL * (f.level - 1);
    f.particleSize = BASE_SIZE + SIZE_PER_LEVEL * steps;
    f.particleSpeed = BASE_SPEED + SPEED_PER_LEVEL * steps;
    f.pulse = tier >= PULSE_TIER;
    return f;
}
