#pragma once
// Keeps the scene's ambient light at the colour the world's art was lit for, every frame.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

class AmbientLightController : public engine::Behaviour {
public:
    glm::vec4 _ambientLightColor{0.0f};  // a display colour, set in the scene

    void Update() override;
};
