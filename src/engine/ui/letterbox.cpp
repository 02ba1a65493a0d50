#include "engine/ui/letterbox.h"

#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {

Letterbox::Area Letterbox::Fit(glm::ivec2 drawable)
{
    if (drawable.x <= 0 || drawable.y <= 0) return {};
    const float reference = Canvas::REFERENCE_WIDTH / Canvas::REFERENCE_HEIGHT;
    const float aspect = static_cast<float>(drawable.x) / static_cast<float>(drawable.y);
    glm::ivec2 size = drawable;
    if (aspect > reference * (1.0f + ASPECT_TOLERANCE)) {
        size.x = static_cast<int>(std::lround(static_cast<float>(drawable.y) * reference));
    } else if (aspect < reference * (1.0f - ASPECT_TOLERANCE)) {
        size.y = static_cast<int>(std::lround(static_cast<float>(drawable.x) / reference));
    }
    size = glm::max(size, glm::ivec2(1));
    return {(drawable - size) / 2, size};
}

glm::vec2 Letterbox::WindowToGame(glm::vec2 window, glm::ivec2 windowSize, glm::ivec2 drawable, const Area& area)
{
    const glm::vec2 pixelsPerUnit = glm::vec2(drawable) / glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    const glm::vec2 d = window * pixelsPerUnit;
    return {d.x - static_cast<float>(area.origin.x),
            static_cast<float>(drawable.y) - d.y - static_cast<float>(area.origin.y)};
}

}  // namespace engine
