#pragma once
// The template "Prefabs/LocalizationManager": the manager's object with the offered languages and their file codes.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LocalizationManagerPrefab {
public:
    static engine::GameObject* Build(engine::Transform* parent);
};
