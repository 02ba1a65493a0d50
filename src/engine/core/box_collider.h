#pragma once
// A box in its object's local space that rays can hit; the object's tag tells what was hit.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class BoxCollider : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool enabled = true;
};

}  // namespace engine
