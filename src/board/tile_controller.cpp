#include "board/tile_controller.h"

#include "board/block_controller.h"
#include "engine/core/game_object.h"

// The tile and its block point at each other; a restored or spawned block is also placed on the tile.
void TileController::SetBlock(BlockController* block, bool isSetPos)
{
    _block = block;
    if (!block) return;
    block->_tile = this;
    if (isSetPos)
        block->transform()->SetLocalPosition(transform()->localPosition() + glm::vec3(0.0f, BLOCK_LIFT, 0.0f));
}

void TileController::SetNearbyTile(int32_t dir, TileController* tile)
{
    if (dir >= 0 && dir < 4) _nearbyTile[static_cast<size_t>(dir)] = tile;
}

TileController* TileController::GetNearbyTile(int32_t dir) const
{
    return dir >= 0 && dir < 4 ? _nearbyTile[static_cast<size_t>(dir)] : nullptr;
}
