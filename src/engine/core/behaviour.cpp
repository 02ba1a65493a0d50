/*
 * Hands routine and lifetime work to the engine singleton, passing this as owner so one
 * behaviour's routines can be stopped together.
 */
#include "engine/core/behaviour.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

Behaviour::~Behaviour() { Engine::Instance().UnregisterBehaviour(this); }

// A behaviour not attached to an object counts as inactive.
bool Behaviour::isActiveAndEnabled() const { return _enabled && gameObject() && gameObject()->activeInHierarchy(); }

RoutineId Behaviour::StartRoutine(Routine routine) { return Engine::Instance().StartRoutine(this, std::move(routine)); }

void Behaviour::StopRoutine(RoutineId id) { Engine::Instance().StopRoutine(id); }

void Behaviour::StopAllRoutines() { Engine::Instance().StopRoutines(this); }

}  // namespace engine
