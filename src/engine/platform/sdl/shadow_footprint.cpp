#include "engine/platform/sdl/shadow_footprint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
constexpr float MIN_FALL = 1e-3f;  // a sun this close to the horizon casts shadows without end
constexpr float MIN_W = 1e-5f;     // a point this close to the camera plane, or behind it

using Rect = ShadowFootprint::Rect;

Rect Union(const Rect& a, const Rect& b)
{
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

int64_t Area(const Rect& r) { return static_cast<int64_t>(r.width) * r.height; }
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

// A joined rectangle may reach others that the two did not: joining goes on until no two overlap.
void ShadowFootprint::Merge(std::vector<Rect>& rects, size_t most)
{
    most = std::max<size_t>(most, 1);
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects.size() && !joined; ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (!rects[i].Overlaps(rects[j])) continue;
                rects[i] = Union(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
                break;
            }
        }
    }
    while (rects.size() > most) {
        size_t bestI = 0, bestJ = 1;
        int64_t bestGrowth = INT64_MAX;
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const int64_t growth = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        rects[bestI] = Union(rects[bestI], rects[bestJ]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
}

}  // namespace engine
