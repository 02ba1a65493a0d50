#pragma once
// The size of the window in pixels, as the running backend reports it.
#include <glm/glm.hpp>

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static glm::ivec2 size();
};

}  // namespace engine
