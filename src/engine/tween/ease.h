#pragma once
// Easing curves (Robert Penner's formulas) mapping progress 0..1 to an eased 0..1.
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
