#pragma once
// The frame around the tile of the block an armed item will act on when the block is chosen by keys or a pad:
// bars in the focus ring's colours (white inside a deep teal edge), so it reads as the same "this one" as the
// ring on a focused button. Built once with the board and only moved and shown afterwards.
#include "engine/core/behaviour.h"

namespace engine {
class Transform;
}  // namespace engine
class TileController;

class ItemTargetMarker : public engine::Behaviour {
public:
    static constexpr float HEIGHT = 0.2f;  // on the tile's top face, under the block standing there

    // Hidden until shown; parent is the board's tile anchor, so a tile's local position is the marker's.
    static ItemTargetMarker* Build(engine::Transform* parent);

    void Show(const TileController& tile);
    void Hide();
};
