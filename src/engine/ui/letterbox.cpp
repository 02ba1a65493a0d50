/*
 * Places the game area in the drawable and the interface's column in that area, and maps mouse
 * positions into the area it is given.
 */
#include "engine/ui/letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {

namespace {
constexpr float REFERENCE_ASPECT = Canvas::REFERENCE_WIDTH / Canvas::REFERENCE_HEIGHT;

float AspectOf(glm::ivec2 size) { return static_cast<float>(size.x) / static_cast<float>(size.y); }
}  // namespace

// Only a taller window gets bars: a wider one shows more of the scene to the sides.
Letterbox::Area Letterbox::Fit(glm::ivec2 drawable)
{
    // AspectOf divides by the height, so an empty drawable must leave here.
    if (drawable.x <= 0 || drawable.y <= 0) return {};
    glm::ivec2 size = drawable;
    if (AspectOf(drawable) < REFERENCE_ASPECT * (1.0f - ASPECT_TOLERANCE)) {
        // 750 x 1600 (0.469) becomes 750 x 1334, with origin y at 133.
        size.y = std::max(1, static_cast<int>(std::lround(static_cast<float>(drawable.x) / REFERENCE_ASPECT)));
    }
    return {(drawable - size) / 2, size};
}

Letterbox::Area Letterbox::Column(glm::ivec2 screen)
{
    if (screen.x <= 0 || screen.y <= 0) return {};
    glm::ivec2 size = screen;
    if (AspectOf(screen) > REFERENCE_ASPECT * (1.0f + ASPECT_TOLERANCE)) {
        // 1920 x 1080 gives a column 607 wide from x = 656, as the halving drops the odd pixel.
        size.x = std::max(1, static_cast<int>(std::lround(static_cast<float>(screen.y) * REFERENCE_ASPECT)));
    }
    return {{(screen.x - size.x) / 2, 0}, size};
}

glm::vec2 Letterbox::WindowToGame(glm::vec2 window, glm::ivec2 windowSize, glm::ivec2 drawable, const Area& area)
{
    const glm::vec2 pixelsPerUnit = glm::vec2(drawable) / glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    const glm::vec2 d = window * pixelsPerUnit;
    // Nothing is clamped: a point over a bar comes out below 0 or beyond the area's size.
    return {d.x - static_cast<float>(area.origin.x),
            static_cast<float>(drawable.y) - d.y - static_cast<float>(area.origin.y)};
}

}  // namespace engine
