#pragma once
// Where the game sits in the window. The game area keeps the interface's reference aspect
// (750 x 1334) and is centred, with bars on the sides or above and below when the window has another
// shape. Game code never sees the bars: the screen size and every pointer position are in pixels of
// this area, origin at its bottom-left corner.
#include <glm/glm.hpp>

namespace engine {

class Letterbox {
public:
    // Windows within this fraction of the reference aspect are filled (9:16 is 0.05 % off).
    static constexpr float ASPECT_TOLERANCE = 0.005f;

    struct Area {
        glm::ivec2 origin{0};  // drawable pixels from the bottom-left corner of the window
        glm::ivec2 size{0};
        bool Contains(glm::vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y; }
    };

    static Area Fit(glm::ivec2 drawable);

    // A mouse position (window units, origin top left) in game-area pixels (origin bottom left).
    // The drawable may have more pixels than the window has units (high-DPI screens).
    static glm::vec2 WindowToGame(glm::vec2 window, glm::ivec2 windowSize, glm::ivec2 drawable, const Area& area);
};

}  // namespace engine
