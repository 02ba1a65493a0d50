#pragma once
// The root of a screen-space interface, scaled so that its height is the reference height.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 750.0f;
    static constexpr float REFERENCE_HEIGHT = 1334.0f;

    int sortingOrder = 0;

    float ScaleFactor() const;      // screen pixels per canvas unit
    glm::vec2 SizeInUnits() const;  // the canvas rectangle in canvas units
};

}  // namespace engine
