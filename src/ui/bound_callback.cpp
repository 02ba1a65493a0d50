#include "ui/bound_callback.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

void BoundCallback::operator()() const
{
    if (_binding) _binding->Invoke();
}

bool BoundCallback::operator==(const BoundCallback& other) const
{
    if (!_binding || !other._binding) return !_binding && !other._binding;
    return _binding->Same(*other._binding);
}

// A callback bound to a destroyed component must not run; its address is compared, never followed.
bool BoundCallback::IsAlive() const
{
    if (!_binding) return false;
    if (!_host) return true;  // not bound to a component
    // The addresses are only compared until the object is known to be alive: a destroyed one is never touched.
    for (const auto& object : engine::Engine::Instance().Objects()) {
        if (object.get() != _host) continue;
        if (object->IsMarkedForDestroy()) return false;
        for (const auto& component : object->components()) {
            if (component.get() == _component) return _isBoundType(component.get());
        }
        return false;
    }
    return false;
}
