#pragma once
// Something drawn in an interface: a colour and whether pointer events can hit it.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
};

}  // namespace engine
