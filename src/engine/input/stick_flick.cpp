#include "engine/input/stick_flick.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr float MAX_MAGNITUDE = 1.001f;  // a little rounding over full scale is still a real position
}

// A flick is judged when the stick first passes the threshold: the time since it left rest and how clearly it
// points along one axis decide, once; then the stick is spent until it comes back.
std::optional<Key> StickFlick::Feed(PadAxis axis, float value, double seconds)
{
    if (axis != PadAxis::LeftX && axis != PadAxis::LeftY) return std::nullopt;
    if (!std::isfinite(value) || std::abs(value) > MAX_MAGNITUDE) {
        if (!_garbageLogged) Log::Warning("Gamepad: ignoring a stick position that is not one");
        _garbageLogged = true;
        _position = glm::vec2(0.0f);
        _phase = Phase::Spent;
        return std::nullopt;
    }
    _position[axis == PadAxis::LeftX ? 0 : 1] = value;
    const float reach = glm::length(_position);
    if (reach < DEAD_ZONE) {
        _phase = Phase::Rest;
        return std::nullopt;
    }
    if (_phase == Phase::Spent) return std::nullopt;
    if (_phase == Phase::Rest) {
        _phase = Phase::Leaving;
        _leftRestAt = seconds;
    }
    if (seconds - _leftRestAt > MAX_SECONDS) {
        _phase = Phase::Spent;  // a slow push or a drift
        return std::nullopt;
    }
    if (reach < THRESHOLD) return std::nullopt;
    _phase = Phase::Spent;
    const glm::vec2 size = glm::abs(_position);
    if (size.x >= DOMINANCE * size.y) return _position.x > 0 ? Key::Right : Key::Left;
    if (size.y >= DOMINANCE * size.x) return _position.y > 0 ? Key::Down : Key::Up;
    return std::nullopt;
}

void StickFlick::Reset()
{
    _position = glm::vec2(0.0f);
    _phase = Phase::Rest;
}

}  // namespace engine
