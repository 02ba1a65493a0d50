#pragma once
// Object templates of the board: the tile and one block per country with a model per tier.
#include "engine/core/game_object.h"
#include "world/world_manager.h"

class BoardPrefabs {
public:
    static engine::GameObject* BuildTile(engine::Transform* parent);
    static engine::GameObject* BuildBlock(WorldManager::Country country, engine::Transform* parent);
    static engine::GameObject* BuildFirework(engine::Transform* parent);
    static engine::Prefab Block(WorldManager::Country country);
};
