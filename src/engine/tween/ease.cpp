/*
 * Maps a tween's progress to eased progress with pure arithmetic and no state. Evaluate settles
 * both ends first, so the formulas in its switch see only progress between 0 and 1, and it hands
 * the bounce to OutBounce.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {

namespace {
// Makes the Back curves overshoot, so results can leave 0..1: InBack at t = 0.5 gives 0.25 *
// (1.35079 - 1.70158), about -0.088.
constexpr float BACK = 1.70158f;
constexpr float PI = 3.14159265358979f;

// Penner's bounce: four parabolas of shrinking height.
float OutBounce(float t)
{
    // As 2.75 squared is 7.5625, this piece reaches exactly 1 at t = 1 / 2.75, and the next starts
    // there at 0.25 + 0.75 = 1, so the pieces join without a jump.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

// Penner's easing curves; the ends are exact, so a finished tween lands on its target.
float Evaluate(Ease ease, float t)
{
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::OutSine:
            return std::sin(t * PI / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(PI * t) - 1);
        case Ease::InBack:
            return t * t * ((BACK + 1) * t - BACK);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((BACK + 1) * u + BACK) + 1;
        }
        case Ease::InOutBack: {
            const float s = BACK * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::OutBounce:
            return OutBounce(t);
    }
    // Reached only by a value that matches no enumerator.
    return t;
}

}  // namespace engine
