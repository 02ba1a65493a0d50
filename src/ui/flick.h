#pragma once
// The one rule for ending a swipe on the strips of the interface (the world's countries, the difficulty cards,
// the tutorial's pages): a fast last step is a flick and moves one place in its direction; anything slower
// settles on the nearest place.
#include <cstdint>

class Flick {
public:
    static constexpr float MIN_STEP = 20.0f;  // canvas units in the drag's last frame; a finger at rest moves less

    // -1 when the finger was moving right (lastStep below -MIN_STEP), +1 moving left (above MIN_STEP), else 0.
    // lastStep is the previous x minus the current x, as the strips keep it.
    static int32_t Direction(float lastStep);
};
