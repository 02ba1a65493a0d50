#pragma once
// The buildings of the blocks: one model per country and tier, standing on a plinth whose coloured
// ring tells the tier (gold on landmark tiers). A model is a "Body" renderer (vertex colours, tinted
// through "_Color") and a "NIGHT_LIGHT" child with the lit windows, hidden by default. Meshes are
// built once per country and tier and shared by every block that shows them. The landmark table
// (World_Constans::InitConstant) must be loaded before the first model is built.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "world/world_manager.h"

class BuildingArt {
public:
    struct Meshes {
        std::shared_ptr<const engine::Mesh> body;
        std::shared_ptr<const engine::Mesh> lights;
    };

    // "Tier_<n>" under parent; tier 0 is an empty object (a pooled block shows nothing).
    static engine::GameObject* BuildTierModel(WorldManager::Country country, int32_t tier, engine::Transform* parent);

    // --- what the models are made of
    static const Meshes& GetMeshes(WorldManager::Country country, int32_t tier);  // tier 1..TopTier
    static int32_t TopTier(WorldManager::Country country);
    static const char* BuildingName(WorldManager::Country country, int32_t tier);
    static const char* CountryName(WorldManager::Country country);  // "Egypt", "USA", ...
    // What the model's meshes are named: "France/6" for the body, "France/6/lights" for the windows.
    static std::string ModelName(WorldManager::Country country, int32_t tier);
};
