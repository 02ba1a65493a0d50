#pragma once
// Where on screen moving shadow casters can change how the static surfaces look: the box around them and
// its shadow, cast along the sun down to the lowest static surface, as the view sees them. The static layer
// is shaded again only there, with the shadow map that holds the moving casters too. No GL here.
#include <cstddef>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class ShadowFootprint {
public:
    static constexpr int PAD = 2;  // pixels around it, for the filtered shadow's edge and multisampled edges

    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;  // target pixels, origin bottom left
        bool operator==(const Rect&) const = default;
        bool Overlaps(const Rect& o) const  // sharing a pixel; touching edges do not
        {
            return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
        }
    };

    // The pixels of a size target that the box [lo, hi] and its shadow down to the plane y = floorY can
    // cover, sunDirection being the way the light travels; none when all of it is off screen. A light that
    // does not fall downwards, or a box reaching behind the camera, covers the whole target.
    static std::optional<Rect> ScreenRect(glm::vec3 lo, glm::vec3 hi, glm::vec3 sunDirection, float floorY,
                                          const glm::mat4& viewProjection, glm::ivec2 size);
    // The pixels the box [lo, hi] itself can cover, without a shadow: lit straight down onto its own top.
    static std::optional<Rect> BoxRect(glm::vec3 lo, glm::vec3 hi, const glm::mat4& viewProjection, glm::ivec2 size)
    {
        return ScreenRect(lo, hi, glm::vec3(0.0f, -1.0f, 0.0f), hi.y, viewProjection, size);
    }
    // The rectangles joined where they overlap, then the pair that grows least joined until at most most are
    // left: blocks far apart are shaded again in rectangles of their own, not in one across the board.
    static void Merge(std::vector<Rect>& rects, size_t most);
};

}  // namespace engine
