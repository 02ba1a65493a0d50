#pragma once
// Keeps a material's "_TintColor" at a base colour every frame (the sea's sparkle, the clouds).
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace engine {
class Material;
}

class ColorController : public engine::Behaviour {
public:
    glm::vec4 _baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Material* _material = nullptr;

    void Update() override;
};
