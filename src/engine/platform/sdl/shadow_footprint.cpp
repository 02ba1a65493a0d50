#include "engine/platform/sdl/shadow_footprint.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float MIN_FALL = 1e-3f;  // a sun this close to the horizon casts shadows without end
constexpr float MIN_W = 1e-5f;     // a point this close to the camera plane, or behind it
}  // namespace

// The corners of the box and where each corner's shadow meets the floor, projected; their bounds, padded.
std::optional<ShadowFootprint::Rect> ShadowFootprint::ScreenRect(glm::vec3 lo, glm::vec3 hi, glm::vec3 sunDirection,
                                                                 float floorY, const glm::mat4& viewProjection,
                                                                 glm::ivec2 size)
{
    const Rect whole{0, 0, size.x, size.y};
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    if (sunDirection.y > -MIN_FALL) return whole;
    glm::vec2 min(1e30f), max(-1e30f);
    const auto add = [&](glm::vec3 p) {
        const glm::vec4 clip = viewProjection * glm::vec4(p, 1.0f);
        if (clip.w < MIN_W) return false;
        const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(size);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
        return true;
    };
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const float drop = std::max(corner.y - floorY, 0.0f);
        if (!add(corner) || !add(corner + sunDirection * (drop / -sunDirection.y))) return whole;
    }
    // Clamped as floats first: a point far off screen must not overflow an int.
    const glm::vec2 limit = glm::vec2(size) + glm::vec2(PAD + 1);
    min = glm::clamp(glm::floor(min), -glm::vec2(PAD + 1), limit);
    max = glm::clamp(glm::ceil(max), -glm::vec2(PAD + 1), limit);
    const int x0 = std::max(static_cast<int>(min.x) - PAD, 0);
    const int y0 = std::max(static_cast<int>(min.y) - PAD, 0);
    const int x1 = std::min(static_cast<int>(max.x) + PAD, size.x);
    const int y1 = std::min(static_cast<int>(max.y) + PAD, size.y);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
