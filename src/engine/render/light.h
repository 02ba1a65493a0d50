#pragma once
// A directional light (the sun) shining along its object's +z axis.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class Light : public Component {
public:
    enum class Shadows { None, Hard, Soft };

    glm::vec3 color{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;
    Shadows shadows = Shadows::Hard;
};

}  // namespace engine
