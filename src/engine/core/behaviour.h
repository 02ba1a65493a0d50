#pragma once
// Base of every scripted component. The engine calls the hooks in its frame order:
// Awake when created with its scene, Start before its first Update, Update and LateUpdate every frame
// while active, OnDestroy when destroyed, OnApplicationPause when the application goes to or leaves the background.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {

using RoutineId = uint64_t;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    // --- hooks
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // --- state
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool isActiveAndEnabled() const;

    // --- routines owned by this behaviour
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

private:
    friend class Engine;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
};

}  // namespace engine
