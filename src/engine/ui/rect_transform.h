#pragma once
// Layout of an interface element inside its parent's rectangle: anchors, pivot, offset and size,
// all in canvas units. The owner's Transform scale still applies, around the pivot.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class Canvas;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: bottom-left corner
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectTransform : public Component {
public:
    // Canvas units a rectangle may fall short of the column's edges and still count as covering it.
    static constexpr float COVER_SLACK = 0.5f;

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    // Its children draw beside the interface's column too, clipped to this rectangle instead: a strip of cards
    // whose neighbours a wide window has room for.
    bool reachesBesideColumn = false;

    // Covers the whole parent rectangle.
    void Stretch();

    Rect rect() const;        // own rectangle, canvas units, relative to the pivot (like the engine's rect)
    Rect CanvasRect() const;  // in canvas units from the canvas' bottom-left corner, scale applied
    // In screen pixels, origin bottom left. One that covers the interface's column covers the whole screen.
    Rect ScreenRect() const;
    glm::vec2 ScreenPosition() const;  // the pivot in window pixels
    Canvas* canvas() const;

private:
    Rect ParentCanvasRect() const;
};

}  // namespace engine
