/*
 * Turns the camera's transform and lens fields into matrices, and converts points between world,
 * viewport and window pixels. Nothing is cached: the transform, the fields and the Screen size are
 * read again on every call. WorldToScreenPoint scales the result of WorldToViewportPoint, while
 * ScreenPointToRay runs the same tangent arithmetic backwards, so a change to one has to be
 * mirrored in the other.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"

namespace engine {

Camera* Camera::main()
{
    for (const auto& o : Engine::Instance().Objects()) {
        if (o->tag() != "MainCamera" || !o->activeInHierarchy() || o->IsMarkedForDestroy()) continue;
        if (auto* c = o->GetComponent<Camera>()) return c;
    }
    return nullptr;
}

float Camera::aspect() const
{
    const glm::ivec2 s = Screen::size();
    return s.y > 0 ? static_cast<float>(s.x) / static_cast<float>(s.y) : 1.0f;
}

glm::mat4 Camera::WorldToCameraMatrix() const
{
    // Rotation and position only: a scaled parent must not distort the view.
    const glm::mat4 world =
        glm::translate(glm::mat4(1.0f), transform()->position()) * glm::mat4_cast(transform()->rotation());
    return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const
{
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const
{
    const glm::vec3 c = glm::vec3(WorldToCameraMatrix() * glm::vec4(world, 1.0f));
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // A point in the camera's own plane would divide by zero. Points behind the camera keep their
    // negative depth here, which flips x and y, so callers have to check the returned z.
    const float z = std::abs(c.z) < 1e-6f ? 1e-6f : c.z;
    const float nx = c.x / (z * tanHalf * aspect());
    const float ny = c.y / (z * tanHalf);
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, c.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    const glm::vec3 v = WorldToViewportPoint(world);
    const glm::vec2 s = glm::vec2(Screen::size());
    return {v.x * s.x, v.y * s.y, v.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const
{
    const glm::vec2 s = glm::vec2(Screen::size());
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Pixel 0 maps to -1, the middle to 0 and the full width to 1; a screen without size gives the
    // central ray.
    const float nx = s.x > 0 ? screen.x / s.x * 2.0f - 1.0f : 0.0f;
    const float ny = s.y > 0 ? screen.y / s.y * 2.0f - 1.0f : 0.0f;
    const glm::vec3 local = glm::normalize(glm::vec3(nx * tanHalf * aspect(), ny * tanHalf, 1.0f));
    return {transform()->position(), glm::normalize(transform()->rotation() * local)};
}

}  // namespace engine
