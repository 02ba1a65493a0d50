#include "play_ui/anchored_move.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

// The start is read when the tween begins, not when it is made: a delayed move starts from wherever the rect is then.
engine::Tween::Handle AnchoredMove::To(engine::RectTransform* rect, glm::vec2 target, float duration, engine::Ease ease)
{
    auto start = std::make_shared<glm::vec2>(0.0f);
    return engine::Tween::Value(
        rect->gameObject(),
        [rect, start] {
            *start = rect->anchoredPosition;
            return 0.0f;
        },
        1.0f, duration, ease,
        // Back curves overshoot past 1, so the mix runs past the target and comes back.
        [rect, start, target](float k) { rect->anchoredPosition = *start + (target - *start) * k; });
}

// Fewer than four points make no curve: the move goes straight to the last one.
engine::Tween::Handle AnchoredMove::Along(engine::RectTransform* rect, std::vector<glm::vec2> points, float duration,
                                          engine::Ease ease)
{
    if (points.size() < 4) return To(rect, points.empty() ? rect->anchoredPosition : points.back(), duration, ease);
    auto path = std::make_shared<std::vector<glm::vec2>>(std::move(points));
    return engine::Tween::Value(
        rect->gameObject(), [] { return 0.0f; }, 1.0f, duration, ease,
        [rect, path](float u) { rect->anchoredPosition = PointOnPath(*path, u); });
}

// Catmull-Rom through the inner points; the first and last points only shape the ends.
glm::vec2 AnchoredMove::PointOnPath(const std::vector<glm::vec2>& p, float u)
{
    if (p.size() < 4) return p.empty() ? glm::vec2(0.0f) : p.back();
    const size_t segments = p.size() - 3;  // between the inner points
    const float scaled = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(segments);
    const size_t i = std::min(static_cast<size_t>(scaled), segments - 1) + 1;
    const float t = scaled - static_cast<float>(i - 1);
    const glm::vec2 &p0 = p[i - 1], &p1 = p[i], &p2 = p[i + 1], &p3 = p[i + 2];
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}
