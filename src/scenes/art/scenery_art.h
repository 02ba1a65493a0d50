#pragma once
// The base each country's board stands on: a plinth under the tiles and a diorama of the country's
// land around it (ground, water, trees, hills), out to about 9 units from the centre. Everything
// stays below the tiles (y <= -0.1) near the board; trees and hills rise only well away from it.
// The meshes are built once per country and shared. Its lamps light up in a "NIGHT_LIGHT" child,
// hidden by default, like the buildings' windows.
#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "world/world_manager.h"

class SceneryArt {
public:
    static constexpr float BOARD_HALF = 2.0f;  // the tiles cover x and z in [-2, 2]
    static constexpr float PLINTH_TOP = -0.1f;

    struct Meshes {
        std::shared_ptr<const engine::Mesh> ground;
        std::shared_ptr<const engine::Mesh> lights;
    };

    // "Scenery_<Country>" under parent, with a "Ground" renderer and "NIGHT_LIGHT/Lamps".
    static engine::GameObject* BuildScenery(WorldManager::Country country, engine::Transform* parent);
    static const Meshes& GetMeshes(WorldManager::Country country);
    // "Sea": the water every island stands in, with shallows round its coast, out past what any window of the
    // play scene shows, so a wide window sees water where it would see the sky beyond the island.
    static engine::GameObject* BuildSea(engine::Transform* parent);
};
