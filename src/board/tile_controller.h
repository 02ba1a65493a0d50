#pragma once
// One cell of the board: its neighbours and the block standing on it.
#include <array>

#include "engine/core/behaviour.h"

class BlockController;

class TileController : public engine::Behaviour {
public:
    static constexpr float BLOCK_LIFT = 0.2f;  // a block stands on the tile's top face, not inside it

    std::array<TileController*, 4> _nearbyTile{};  // by PlayBoardController::Direction
    BlockController* _block = nullptr;

    void SetBlock(BlockController* block, bool isSetPos);
    BlockController* GetBlock() const { return _block; }
    void SetNearbyTile(int32_t dir, TileController* tile);
    TileController* GetNearbyTile(int32_t dir) const;
};
