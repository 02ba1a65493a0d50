#pragma once
// Position, rotation and scale of an object relative to its parent (x right, y up, z forward).
// World values are derived from the parent chain on request; boards and screens are small.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return _owner; }

    // --- local values
    const glm::vec3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p) { _localPosition = p; }
    const glm::quat& localRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& q) { _localRotation = q; }
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s) { _localScale = s; }
    void SetLocalEulerAngles(const glm::vec3& degrees);  // applied z, then x, then y
    glm::vec3 localEulerAngles() const;

    // --- world values
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 forward() const;
    void LookAt(const glm::vec3& worldTarget);

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    // --- hierarchy
    Transform* parent() const { return _parent; }
    void SetParent(Transform* parent, bool keepWorldPosition = false);
    const std::vector<Transform*>& children() const { return _children; }
    int32_t childCount() const { return static_cast<int32_t>(_children.size()); }
    Transform* GetChild(int32_t index) const;
    Transform* Find(std::string_view path) const;  // "a/b/c" among descendants

private:
    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
};

}  // namespace engine
