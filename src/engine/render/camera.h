#pragma once
// A perspective camera looking along its +z axis. Projects world points to the viewport and turns
// window pixels back into rays for picking.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class Camera : public Component {
public:
    float fieldOfView = 40.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec4 backgroundColor{0.55f, 0.75f, 0.95f, 1.0f};

    static Camera* main();  // the first active camera tagged "MainCamera"

    float aspect() const;
    glm::mat4 WorldToCameraMatrix() const;  // camera space: x right, y up, z forward
    glm::mat4 ProjectionMatrix() const;     // camera space to clip space (depth -1..1)

    // x, y in 0..1 from the bottom left; z the distance in front of the camera.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;  // x, y in pixels
    Ray ScreenPointToRay(glm::vec2 screen) const;                // pixels, origin bottom left
};

}  // namespace engine
