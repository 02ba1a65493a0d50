#include "scenes/board_prefabs.h"

#include <string>

#include "board/block_controller.h"
#include "board/tile_controller.h"
#include "data/enums.h"
#include "data/world_constans.h"
#include "engine/core/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

using engine::GameObject;
using engine::Transform;

namespace {
// Placeholder look until the buildings are modelled: a box per tier, taller with each tier,
// in a colour ramp of the country's palette.
const glm::vec3 COUNTRY_BASE[8] = {
    {0.85f, 0.72f, 0.45f}, {0.55f, 0.65f, 0.85f}, {0.80f, 0.30f, 0.25f}, {0.60f, 0.45f, 0.40f},
    {0.90f, 0.80f, 0.70f}, {0.85f, 0.40f, 0.45f}, {0.70f, 0.70f, 0.78f}, {0.45f, 0.60f, 0.50f},
};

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

GameObject* BuildTierModel(WorldManager::Country country, int32_t tier, Transform* parent)
{
    GameObject* model = GameObject::Create("Tier_" + std::to_string(tier), parent);
    if (tier == 0) return model;
    const float height = 0.15f + 0.09f * static_cast<float>(tier);
    const float width = 0.5f + 0.02f * static_cast<float>(tier);
    const float shade = 0.75f + 0.25f * static_cast<float>(tier % 4) / 3.0f;
    const glm::vec3 base = COUNTRY_BASE[static_cast<size_t>(country)] * shade;
    AddBox("Body", &model->transform(), {0.0f, height * 0.5f, 0.0f}, {width, height, width}, glm::vec4(base, 1.0f));
    GameObject* lights = GameObject::Create("NIGHT_LIGHT", &model->transform());
    GameObject* window = AddBox("Windows", &lights->transform(), {0.0f, height * 0.6f, -width * 0.5f - 0.005f},
                                {width * 0.6f, height * 0.5f, 0.01f}, glm::vec4(1.0f, 0.85f, 0.45f, 1.0f));
    window->GetComponent<engine::MeshRenderer>()->material.SetColor("_EmissionColor", {1.0f, 0.8f, 0.4f, 1.0f});
    lights->SetActive(false);
    return model;
}
}  // namespace

GameObject* BoardPrefabs::BuildTile(Transform* parent)
{
    GameObject* tile = GameObject::Create("Tile", parent);
    tile->SetTag("TileTag");
    auto* collider = tile->AddComponent<engine::BoxCollider>();
    collider->size = {1.0f, 0.3f, 1.0f};
    AddBox("Plate", &tile->transform(), {0.0f, -0.05f, 0.0f}, {0.94f, 0.1f, 0.94f}, {0.93f, 0.90f, 0.82f, 1.0f});
    tile->AddComponent<TileController>();
    return tile;
}

GameObject* BoardPrefabs::BuildBlock(WorldManager::Country country, Transform* parent)
{
    static const char* const NAMES[8] = {"Egypt", "USA", "China", "UK", "India", "Japan", "France", "Korea"};
    GameObject* block = GameObject::Create(std::string("Block_") + NAMES[static_cast<size_t>(country)], parent);
    std::vector<GameObject*> models;
    const int32_t topTier = World_Constans::GetCountryLandmarkTier(country, Enums::DifficultyState::Master);
    for (int32_t tier = 0; tier <= topTier; ++tier) models.push_back(BuildTierModel(country, tier, &block->transform()));
    auto* controller = block->AddComponent<BlockController>();
    controller->_tierAnchor = std::move(models);
    return block;
}

engine::Prefab BoardPrefabs::Block(WorldManager::Country country)
{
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
