#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/game_object.h"

namespace engine {

// Roll, then pitch, then yaw (Y * X * Z): the convention the scenes' angles are given in.
void Transform::SetLocalEulerAngles(const glm::vec3& degrees)
{
    const glm::vec3 r = glm::radians(degrees);
    _localRotation = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                     glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// The same convention back, in degrees.
glm::vec3 Transform::localEulerAngles() const
{
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(_localRotation), y, x, z);
    return glm::degrees(glm::vec3(x, y, z));
}

glm::mat4 Transform::LocalMatrix() const
{
    return glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
           glm::scale(glm::mat4(1.0f), _localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const
{
    return _parent ? _parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& world)
{
    _localPosition = _parent ? glm::vec3(_parent->WorldToLocalMatrix() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(const glm::quat& world)
{
    _localRotation = _parent ? glm::inverse(_parent->rotation()) * world : world;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }

// Looking at one's own position keeps the rotation instead of producing NaNs.
void Transform::LookAt(const glm::vec3& worldTarget)
{
    const glm::vec3 dir = worldTarget - position();
    if (glm::length(dir) < 1e-6f) return;
    // quatLookAtLH keeps +z forward and +y up, as the rest of the engine does.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), glm::vec3(0, 1, 0)));
}

// Keeping the world position recomputes the local values under the new parent, as a scene editor's drag would.
void Transform::SetParent(Transform* parent, bool keepWorldPosition)
{
    if (parent == _parent || parent == this) return;
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (keepWorldPosition) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
}

Transform* Transform::GetChild(int32_t index) const
{
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

// Paths like "bgImage/Popup" are resolved one name at a time; equal names are searched in order.
Transform* Transform::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->gameObject()->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
