#pragma once
// Ray casts against the box colliders of active objects.
#include <glm/glm.hpp>

#include "engine/render/camera.h"

namespace engine {

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0;
};

class Physics {
public:
    // The nearest hit along the ray within maxDistance; false when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e6f);
};

}  // namespace engine
