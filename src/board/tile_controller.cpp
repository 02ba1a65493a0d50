#include "board/tile_controller.h"

#include "board/block_controller.h"
#include "engine/core/game_object.h"

void TileController::SetBlock(BlockController* block, bool isSetPos)
{
    _block = block;
    if (!block) return;
    block->_tile = this;
    if (isSetPos) block->transform()->SetLocalPosition(transform()->localPosition() + glm::vec3(0.0f, 0.2f, 0.0f));
}

void TileController::SetNearbyTile(int32_t dir, TileController* tile)
{
    if (dir >= 0 && dir < 4) _nearbyTile[static_cast<size_t>(dir)] = tile;
}

TileController* TileController::GetNearbyTile(int32_t dir) const
{
    return dir >= 0 && dir < 4 ? _nearbyTile[static_cast<size_t>(dir)] : nullptr;
}
