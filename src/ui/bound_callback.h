#pragma once
// A parameterless callback bound to an object and one of its methods. Two callbacks are equal when they are
// bound to the same object and the same method, so a screen removes the entry it pushed by building a fresh
// one. A callback bound to a component also knows whether that component still exists, so a handler of a
// screen that has been destroyed (a scene unloaded) is never called.
#include <memory>
#include <type_traits>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

class BoundCallback {
public:
    BoundCallback() = default;

    // object may be of a class derived from the one that declares method.
    template <typename Object, typename Owner>
    requires std::is_base_of_v<Owner, Object> BoundCallback(Object* object, void (Owner::*method)())
        : _binding(std::make_shared<const MethodBinding<Owner>>(static_cast<Owner*>(object), method))
    {
        if constexpr (std::is_base_of_v<engine::Component, Object>) {
            _component = object;
            _host = object ? object->gameObject() : nullptr;
            _isBoundType = [](const engine::Component* c) { return dynamic_cast<const Object*>(c) != nullptr; };
        }
    }

    explicit operator bool() const { return _binding != nullptr; }
    void operator()() const;
    bool operator==(const BoundCallback& other) const;

    // False once the bound component's object has been destroyed (or is being destroyed this frame).
    bool IsAlive() const;

private:
    struct Binding {
        virtual ~Binding() = default;
        virtual void Invoke() const = 0;
        virtual bool Same(const Binding& other) const = 0;
    };

    template <typename Owner>
    struct MethodBinding final : Binding {
        MethodBinding(Owner* o, void (Owner::*m)()) : object(o), method(m) {}
        void Invoke() const override { (object->*method)(); }
        bool Same(const Binding& other) const override
        {
            const auto* o = dynamic_cast<const MethodBinding*>(&other);
            return o && o->object == object && o->method == method;
        }
        Owner* object;
        void (Owner::*method)();
    };

    std::shared_ptr<const Binding> _binding;
    // Set for components only: their object, compared by address until it is found alive.
    const engine::Component* _component = nullptr;
    const engine::GameObject* _host = nullptr;
    bool (*_isBoundType)(const engine::Component*) = nullptr;
};
