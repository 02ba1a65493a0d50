#pragma once
// "TutorialUI": the how-to-play box with five picture pages on a strip (swipe, merge, items, landmark,
// missions), the page dots and the next button. The pictures are drawn here from boxes, numbers and the
// interface icons; the swipe and merge pages' boards play their move (TutorialBoardView) with the country's
// building models, seen through a hole cut in the card and the page's backing; the box and the dimmer open over
// the whole page window while a board is live. The board picture is shared with the no-more-move screen.
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
class TutorialUIController;

class TutorialLayout {
public:
    static constexpr float TILE_GAP = 0.12f;  // between a board picture's tiles, of a tile

    static TutorialUIController* Build();

    // --- pictures
    // A flat building block of a tier: its colour and its number (2 to the power of the tier).
    static engine::RectTransform* Block(engine::Transform* parent, glm::vec2 position, float size, int32_t tier);
    // A 4 x 4 board seen from above; tiers by row from the top, 0 for an empty tile.
    static engine::Transform* Board(engine::Transform* parent, glm::vec2 position, float tile,
                                    const std::array<std::array<int32_t, 4>, 4>& rows);
};
