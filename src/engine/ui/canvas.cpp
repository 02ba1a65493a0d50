#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/ui/letterbox.h"

namespace engine {

namespace {
// A screen of no height (a window being minimised) has no units: it is laid out as the reference.
float Divisor(float scale) { return scale > 0.0f ? scale : 1.0f; }
}  // namespace

float Canvas::ScaleFactor() const { return static_cast<float>(Screen::height()) / REFERENCE_HEIGHT; }

glm::vec2 Canvas::SizeInUnits() const
{
    return glm::vec2(Letterbox::Column(Screen::size()).size) / Divisor(ScaleFactor());
}

glm::vec2 Canvas::ColumnOrigin() const { return glm::vec2(Letterbox::Column(Screen::size()).origin); }

Rect Canvas::ScreenInUnits() const
{
    const float s = Divisor(ScaleFactor());
    const glm::vec2 origin = -ColumnOrigin() / s;
    const glm::vec2 size = glm::vec2(Screen::size()) / s;
    return {origin.x, origin.y, size.x, size.y};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 pixels) const { return (pixels - ColumnOrigin()) / Divisor(ScaleFactor()); }

}  // namespace engine
