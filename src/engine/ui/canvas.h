#pragma once
// The root of a screen-space interface, scaled so that its height is the reference height. Its rectangle is
// the interface's column (Letterbox::Column): the whole screen on a phone-shaped one, the portrait middle of a
// wider one, so that every layout keeps the shape it was made for. Canvas units count from the column's
// bottom-left corner; the screen beside it lies at negative x and beyond the column's width.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 750.0f;
    static constexpr float REFERENCE_HEIGHT = 1334.0f;

    int sortingOrder = 0;

    float ScaleFactor() const;                         // screen pixels per canvas unit
    glm::vec2 SizeInUnits() const;                     // the column in canvas units
    glm::vec2 ColumnOrigin() const;                    // pixels from the screen's bottom-left corner to the column's
    Rect ScreenInUnits() const;                        // the whole screen in canvas units
    glm::vec2 ScreenToCanvas(glm::vec2 pixels) const;  // a screen position (a pointer) in canvas units
};

}  // namespace engine
