#include "engine/ui/canvas.h"

#include "engine/core/screen.h"

namespace engine {

float Canvas::ScaleFactor() const { return static_cast<float>(Screen::height()) / REFERENCE_HEIGHT; }

glm::vec2 Canvas::SizeInUnits() const { return glm::vec2(Screen::size()) / ScaleFactor(); }

}  // namespace engine
