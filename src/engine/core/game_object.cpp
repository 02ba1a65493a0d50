#include "engine/core/game_object.h"

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"

namespace engine {

GameObject::GameObject(std::string name, int32_t sceneId) : _name(std::move(name)), _sceneId(sceneId) {}

// Leaves the hierarchy cleanly, so no transform keeps a pointer to a destroyed object.
GameObject::~GameObject()
{
    _transform.SetParent(nullptr);
    // Children are owned by the engine and are destroyed with their parent; detach what is left.
    while (!_transform.children().empty()) _transform.children().back()->SetParent(nullptr);
}

GameObject* GameObject::Create(const std::string& name, Transform* parent)
{
    return Engine::Instance().CreateObject(name, parent);
}

void GameObject::Destroy(GameObject* object)
{
    if (object) Engine::Instance().MarkDestroy(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object)
{
    if (object) Engine::Instance().MakePersistent(object);
}

// Active objects only, and none about to be destroyed.
GameObject* GameObject::Find(std::string_view name)
{
    for (const auto& object : Engine::Instance().Objects()) {
        if (object->name() == name && object->activeInHierarchy() && !object->_markedForDestroy) return object.get();
    }
    return nullptr;
}

// Active objects only, and none about to be destroyed.
GameObject* GameObject::FindWithTag(std::string_view tag)
{
    for (const auto& object : Engine::Instance().Objects()) {
        if (object->tag() == tag && object->activeInHierarchy() && !object->_markedForDestroy) return object.get();
    }
    return nullptr;
}

// An object is active only while every parent is.
bool GameObject::activeInHierarchy() const
{
    for (const Transform* t = &_transform; t; t = t->parent()) {
        if (!t->gameObject()->_active) return false;
    }
    return true;
}

GameObject* GameObject::FindChild(std::string_view path) const
{
    Transform* found = _transform.Find(path);
    return found ? found->gameObject() : nullptr;
}

// Behaviours are registered as they are added, so their hooks run from the next step of the frame.
void GameObject::Attach(std::unique_ptr<Component> component)
{
    component->_gameObject = this;
    Component* raw = component.get();
    _components.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) Engine::Instance().RegisterBehaviour(behaviour);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return prefab ? prefab(parent) : nullptr; }

}  // namespace engine
