#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float ScrollRect::Range() const
{
    const auto* viewport = gameObject()->GetComponent<RectTransform>();
    if (!content || !viewport) return 0;
    const Rect v = viewport->rect(), c = content->rect();
    return std::max(0.0f, vertical ? c.height - v.height : c.width - v.width);
}

float ScrollRect::normalizedPosition() const
{
    const float range = Range();
    if (!content || range <= 0) return 0;
    return std::clamp(vertical ? content->anchoredPosition.y / range : -content->anchoredPosition.x / range, 0.0f,
                      1.0f);
}

// Clamped to the content's range; 0 shows the start (top or left), 1 the end.
void ScrollRect::SetNormalizedPosition(float value)
{
    if (!content) return;
    const float offset = std::clamp(value, 0.0f, 1.0f) * Range();
    if (vertical) {
        content->anchoredPosition.y = offset;
    } else {
        content->anchoredPosition.x = -offset;
    }
    if (onValueChanged) onValueChanged(normalizedPosition());
}

// Taken even when the content fits and nothing moves: the drag is still this area's.
bool ScrollRect::OnDrag(const PointerEventData& e)
{
    PointerHandler::OnDrag(e);
    const Canvas* c = content ? content->canvas() : nullptr;
    const float scale = c ? c->ScaleFactor() : 1.0f;
    const float range = Range();
    if (range <= 0) return true;
    // Content follows the finger: dragging up scrolls a vertical list towards its end.
    const float step = (vertical ? e.delta.y : -e.delta.x) / scale;
    SetNormalizedPosition(normalizedPosition() + step / range);
    return true;
}

}  // namespace engine
