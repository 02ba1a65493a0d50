#pragma once
// Where the game sits in the window, and where its interface sits in the game. A window as wide as the
// interface's reference aspect (750 x 1334) or wider is the game area whole: the 3D scene fills it, and the
// interface keeps a portrait column of the reference aspect in its middle (Column), which the backdrops of
// screens reach beyond to the window's sides. A taller window keeps the reference aspect with bars above and
// below, as a phone-shaped interface has nothing to show there. Game code never sees the bars: the screen size
// and every pointer position are in pixels of the game area, origin at its bottom-left corner.
#include <glm/glm.hpp>

namespace engine {

class Letterbox {
public:
    // Windows within this fraction of the reference aspect count as the reference (9:16 is 0.05 % off).
    static constexpr float ASPECT_TOLERANCE = 0.005f;

    struct Area {
        glm::ivec2 origin{0};  // pixels from the bottom-left corner of what it lies in
        glm::ivec2 size{0};
        bool Contains(glm::vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y; }
    };

    // The game area in the drawable.
    static Area Fit(glm::ivec2 drawable);
    // The interface's column in a game area of that size: the reference aspect, centred, full height.
    static Area Column(glm::ivec2 screen);

    // A mouse position (window units, origin top left) in game-area pixels (origin bottom left).
    // The drawable may have more pixels than the window has units (high-DPI screens).
    static glm::vec2 WindowToGame(glm::vec2 window, glm::ivec2 windowSize, glm::ivec2 drawable, const Area& area);
};

}  // namespace engine
