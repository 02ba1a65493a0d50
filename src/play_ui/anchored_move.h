#pragma once
// Tweens the anchored position of an interface element: the slides of the HUD groups, the toast, the tier
// strip's icons and its character. The start is read when the tween begins, like every transform tween.
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
}

class AnchoredMove {
public:
    static engine::Tween::Handle To(engine::RectTransform* rect, glm::vec2 target, float duration, engine::Ease ease);
    // Along a Catmull-Rom curve through points[1] .. points[n - 2]; the first and last points only shape its
    // ends. Fewer than four points: straight to the last one.
    static engine::Tween::Handle Along(engine::RectTransform* rect, std::vector<glm::vec2> points, float duration,
                                       engine::Ease ease);

    static glm::vec2 PointOnPath(const std::vector<glm::vec2>& points, float u);  // u in 0..1
};
