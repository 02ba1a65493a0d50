#pragma once
// Turns the left stick's positions into deliberate flicks: one direction per push from rest past a high
// threshold within a short time. A stick that drifts, creeps slowly or sits off centre never makes one;
// after a flick (or anything doubtful) the stick must come back to rest before the next.
// Garbage positions (not numbers, beyond -1..1) drop whatever was under way until the stick is seen at rest; a
// pad that goes away drops it too. A new pad is taken to be at rest: SDL reports a stick only when it moves.
#include <optional>

#include <glm/glm.hpp>

#include "engine/input/input.h"

namespace engine {

class StickFlick {
public:
    static constexpr float DEAD_ZONE = 0.25f;   // within: at rest
    static constexpr float THRESHOLD = 0.75f;   // past: pushed
    static constexpr double MAX_SECONDS = 0.2;  // from leaving rest to being pushed
    static constexpr float DOMINANCE = 2.0f;    // the main axis at least this many times the other: no diagonals

    // One axis' new position at a time in seconds; the direction when this completes a flick.
    std::optional<Key> Feed(PadAxis axis, float value, double seconds);
    // The pad is gone: nothing under way survives.
    void Reset();

private:
    enum class Phase { Rest, Leaving, Spent };
    glm::vec2 _position{0.0f};
    Phase _phase = Phase::Rest;
    double _leftRestAt = 0;
    bool _garbageLogged = false;
};

}  // namespace engine
