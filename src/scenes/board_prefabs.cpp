/*
 * Assembles the board's tiles, country blocks and firework bursts from engine objects and
 * components. The builders take only a parent, or are wrapped to do so, which lets the play scene
 * hand them over as prefabs and have objects made later on demand.
 */
#include "scenes/board_prefabs.h"

#include <string>

#include "board/block_controller.h"
#include "board/tile_controller.h"
#include "data/enums.h"
#include "data/world_constans.h"
#include "engine/core/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "scenes/art/building_art.h"

using engine::GameObject;
using engine::Transform;

namespace {
// The scale sits on the box's own object, so a parent and its other children keep their size.
GameObject* AddBox(const std::string& name, Transform* parent, glm::vec3 position, glm::vec3 size, glm::vec4 albedo)
{
    GameObject* box = GameObject::Create(name, parent);
    box->transform().SetLocalPosition(position);
    box->transform().SetLocalScale(size);
    engine::Material material(glm::vec4(1.0f));
    material.SetColor("_Albedo", albedo);
    box->AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(), material);
    return box;
}

}  // namespace

GameObject* BoardPrefabs::BuildTile(Transform* parent)
{
    GameObject* tile = GameObject::Create("Tile", parent);
    tile->SetTag("TileTag");
    auto* collider = tile->AddComponent<engine::BoxCollider>();
    collider->size = {1.0f, 0.3f, 1.0f};
    // The plate is 0.94 wide inside a 1.0 collider, leaving a 0.03 margin on each side that still
    // belongs to the tile.
    GameObject* plate =
        AddBox("Plate", &tile->transform(), {0.0f, 0.05f, 0.0f}, {0.94f, 0.3f, 0.94f}, {0.93f, 0.90f, 0.82f, 1.0f});
    plate->GetComponent<engine::MeshRenderer>()->isStatic = true;  // the board never moves under its blocks
    tile->AddComponent<TileController>();
    return tile;
}

GameObject* BoardPrefabs::BuildBlock(WorldManager::Country country, Transform* parent)
{
    GameObject* block = GameObject::Create(std::string("Block_") + BuildingArt::CountryName(country), parent);
    std::vector<GameObject*> models;
    const int32_t topTier = World_Constans::GetCountryLandmarkTier(country, Enums::DifficultyState::Master);
    // Includes the top tier and starts at 0, so a model's place in the list equals its tier; a top
    // tier of 16 gives 17 models.
    for (int32_t tier = 0; tier <= topTier; ++tier)
        models.push_back(BuildingArt::BuildTierModel(country, tier, &block->transform()));
    auto* controller = block->AddComponent<BlockController>();
    controller->_tierAnchor = std::move(models);
    return block;
}

engine::Prefab BoardPrefabs::Block(WorldManager::Country country)
{
    // Captures the country by value because the prefab is called long after this function has
    // returned.
    return [country](Transform* parent) { return BuildBlock(country, parent); };
}

GameObject* BoardPrefabs::BuildFirework(Transform* parent)
{
    GameObject* firework = GameObject::Create("FingerFirework", parent);
    auto* particles = firework->AddComponent<engine::ParticleSystem>();
    particles->burstCount = 60;
    particles->startSpeed = 4.0f;
    particles->lifetime = 1.4f;
    return firework;
}
