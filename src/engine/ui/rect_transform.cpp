#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
RectTransform* ParentRect(const Component* c)
{
    Transform* parent = c->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}
}  // namespace

void RectTransform::Stretch()
{
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

Canvas* RectTransform::canvas() const
{
    for (Transform* t = transform(); t; t = t->parent()) {
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

Rect RectTransform::ParentCanvasRect() const
{
    if (RectTransform* parent = ParentRect(this)) return parent->CanvasRect();
    const Canvas* c = canvas();
    const glm::vec2 size = c ? c->SizeInUnits() : glm::vec2(Canvas::REFERENCE_WIDTH, Canvas::REFERENCE_HEIGHT);
    return {0, 0, size.x, size.y};
}

// The rectangle in canvas units from the anchors and the parent's rectangle, as a UI layout engine defines it.
Rect RectTransform::rect() const
{
    if (const Canvas* own = gameObject()->GetComponent<Canvas>()) {
        const glm::vec2 size = own->SizeInUnits();
        return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
    }
    const RectTransform* parent = ParentRect(this);
    const Rect p = parent ? parent->rect() : ParentCanvasRect();
    const glm::vec2 size = (anchorMax - anchorMin) * glm::vec2(p.width, p.height) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Where the rect really is on the canvas, with the scales of its parents applied (a popping box scales whole).
Rect RectTransform::CanvasRect() const
{
    if (gameObject()->GetComponent<Canvas>()) return ParentCanvasRect();
    const Rect p = ParentCanvasRect();
    const glm::vec2 scale = glm::vec2(transform()->localScale());
    // Fixed sizes and offsets follow the scales of the parents below the canvas (a popping box scales whole).
    glm::vec2 inherited(1.0f);
    for (const Transform* t = transform()->parent(); t && !t->gameObject()->GetComponent<Canvas>(); t = t->parent()) {
        inherited *= glm::vec2(t->localScale());
    }
    const glm::vec2 parentSize(p.width, p.height);
    const glm::vec2 size = ((anchorMax - anchorMin) * parentSize + sizeDelta * inherited) * scale;
    // The pivot sits at the anchor reference point plus the anchored position.
    const glm::vec2 anchorRef = glm::vec2(p.x, p.y) + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
    const glm::vec2 pivotPos = anchorRef + anchoredPosition * inherited;
    return {pivotPos.x - pivot.x * size.x, pivotPos.y - pivot.y * size.y, size.x, size.y};
}

// Canvas units to pixels past the column's corner. A rectangle over the whole column is a screen's backdrop or the
// board's touch area: it dims, and takes the presses of, the screen beside the column too. Its children still
// lay out in the column.
Rect RectTransform::ScreenRect() const
{
    const Canvas* c = canvas();
    const float s = c ? c->ScaleFactor() : 1.0f;
    const glm::vec2 origin = c ? c->ColumnOrigin() : glm::vec2(0.0f);
    const Rect r = CanvasRect();
    Rect out{origin.x + r.x * s, origin.y + r.y * s, r.width * s, r.height * s};
    if (!c || origin.x <= 0.0f) return out;
    const glm::vec2 column = c->SizeInUnits();
    const bool coversColumn = r.x <= COVER_SLACK && r.y <= COVER_SLACK && r.x + r.width >= column.x - COVER_SLACK &&
                              r.y + r.height >= column.y - COVER_SLACK;
    if (!coversColumn) return out;
    const Rect screen = c->ScreenInUnits();
    const float right = out.x + out.width;
    out.x = std::min(out.x, 0.0f);
    out.width = std::max(right, screen.width * s) - out.x;
    return out;
}

glm::vec2 RectTransform::ScreenPosition() const
{
    const Rect r = ScreenRect();
    return {r.x + pivot.x * r.width, r.y + pivot.y * r.height};
}

}  // namespace engine
