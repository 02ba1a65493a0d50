#pragma once
// Tweens: a value of an object moved over a duration along an easing curve, with an optional delay,
// real-time clock and completion callback. Every tween belongs to a target object and dies with it.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/ease.h"

namespace engine {

class GameObject;
class Transform;

class Tween {
public:
    using Id = uint64_t;

    // A handle to configure a tween right after creating it.
    class Handle {
    public:
        explicit Handle(Id id) : _id(id) {}
        Handle& SetDelay(float seconds);
        Handle& SetRealtime(bool realtime);
        Handle& OnComplete(std::function<void()> callback);
        Id id() const { return _id; }

    private:
        Id _id;
    };

    // --- transform tweens (the start value is read when the tween begins, after its delay)
    static Handle Move(Transform* t, const glm::vec3& worldTarget, float duration, Ease ease = Ease::Linear);
    static Handle MoveLocal(Transform* t, const glm::vec3& localTarget, float duration, Ease ease = Ease::Linear);
    static Handle Scale(Transform* t, const glm::vec3& target, float duration, Ease ease = Ease::Linear);
    static Handle Rotate(Transform* t, const glm::quat& localTarget, float duration, Ease ease = Ease::Linear);
    static Handle EulerAngles(Transform* t, const glm::vec3& localDegrees, float duration, Ease ease = Ease::Linear);

    // --- any value of an object: from is read when the tween begins
    static Handle Value(GameObject* target, std::function<float()> from, float to, float duration, Ease ease,
                        std::function<void(float)> apply);
    // Moves along a Catmull-Rom spline through the points (world positions).
    static Handle Spline(Transform* t, std::vector<glm::vec3> points, float duration, Ease ease = Ease::Linear);

    // --- control
    static void Kill(GameObject* target);  // cancels every tween of the object, no callbacks
    static void Kill(Id id);
    static bool IsTweening(const GameObject* target);
    static void KillAll();
    static void AdvanceAll();  // called once per frame by the engine
    static size_t ActiveCount();

private:
    static Handle Add(GameObject* target, float duration, Ease ease, std::function<void()> begin,
                      std::function<void(float)> apply);
};

}  // namespace engine
