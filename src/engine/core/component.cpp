/*
 * Reaches the transform through the owning object, so attach the component first.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Component::transform() const { return &_gameObject->transform(); }

}  // namespace engine
