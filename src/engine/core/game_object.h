#pragma once
// A named node of a scene: a transform, an active flag, a tag, a layer and owned components.
// Objects are created and destroyed through the engine; destruction happens at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class GameObject {
public:
    // --- creation and destruction
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    static void Destroy(GameObject* object);            // at the end of the frame, children too
    static void DontDestroyOnLoad(GameObject* object);  // survives scene loads (root and children)
    // A behaviour on a new object of its own that survives scene loads: the run's managers, made on first use.
    template <typename T>
    static T* CreatePersistent(const std::string& name)
    {
        GameObject* object = Create(name);
        DontDestroyOnLoad(object);
        return object->AddComponent<T>();
    }
    static GameObject* Find(std::string_view name);  // first active object of that name
    static GameObject* FindWithTag(std::string_view tag);

    GameObject(std::string name, int32_t sceneId);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // --- identity
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    const std::string& layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }
    int32_t sceneId() const { return _sceneId; }

    // --- activity
    bool activeSelf() const { return _active; }
    bool activeInHierarchy() const;
    void SetActive(bool active) { _active = active; }
    bool IsMarkedForDestroy() const { return _markedForDestroy; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    // --- components
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const
    {
        for (const auto& c : _components) {
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren() const
    {
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : _transform.children()) {
            if (T* found = child->gameObject()->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    GameObject* FindChild(std::string_view path) const;  // "bgImage/Popup"

private:
    friend class Engine;
    void Attach(std::unique_ptr<Component> component);

    std::string _name;
    std::string _tag = "Untagged";
    std::string _layer = "Default";
    int32_t _sceneId;
    bool _active = true;
    bool _markedForDestroy = false;
    Transform _transform{this};
    std::vector<std::unique_ptr<Component>> _components;
};

// An object template: builds a fresh copy under the given parent.
using Prefab = std::function<GameObject*(Transform* parent)>;

GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
