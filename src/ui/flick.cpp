#include "ui/flick.h"

// A step of exactly MIN_STEP is not yet a flick.
int32_t Flick::Direction(float lastStep)
{
    if (lastStep < -MIN_STEP) return -1;
    if (lastStep > MIN_STEP) return 1;
    return 0;
}
