#include "scenes/art/building_art.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "data/enums.h"
#include "data/world_constans.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/art/china_buildings.h"
#include "scenes/art/egypt_buildings.h"
#include "scenes/art/france_buildings.h"
#include "scenes/art/india_buildings.h"
#include "scenes/art/japan_buildings.h"
#include "scenes/art/korea_buildings.h"
#include "scenes/art/uk_buildings.h"
#include "scenes/art/usa_buildings.h"

using engine::GameObject;

namespace {
constexpr glm::vec3 LANDMARK_RING = ArtKit::Hex(0xF2C14E);
constexpr glm::vec4 WINDOW_ALBEDO(1.0f, 0.86f, 0.6f, 1.0f);
constexpr glm::vec4 WINDOW_GLOW(1.0f, 0.74f, 0.4f, 1.0f);
constexpr float PLINTH_HALF = 0.44f;

const CountryBuildings& BuildingsOf(WorldManager::Country country)
{
    switch (country) {
        case WorldManager::Country::Egypt:
            return EgyptBuildings::Get();
        case WorldManager::Country::USA:
            return UsaBuildings::Get();
        case WorldManager::Country::China:
            return ChinaBuildings::Get();
        case WorldManager::Country::UK:
            return UkBuildings::Get();
        case WorldManager::Country::India:
            return IndiaBuildings::Get();
        case WorldManager::Country::Japan:
            return JapanBuildings::Get();
        case WorldManager::Country::France:
            return FranceBuildings::Get();
        default:
            return KoreaBuildings::Get();
    }
}

bool IsLandmark(WorldManager::Country country, int32_t tier)
{
    for (const auto state :
         {Enums::DifficultyState::Normal, Enums::DifficultyState::Expert, Enums::DifficultyState::Master}) {
        if (World_Constans::GetCountryLandmarkTier(country, state) == tier) return true;
    }
    return false;
}

// Neighbouring tiers get hues far apart on the colour wheel, so that two rings side by side never look alike.
glm::vec3 RingColor(int32_t tier)
{
    const float hue = std::fmod(static_cast<float>(tier) * 137.5f + 200.0f, 360.0f) / 60.0f;
    const float s = 0.55f, v = 0.93f;
    const float c = v * s;
    const float x = c * (1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f));
    const int32_t sector = static_cast<int32_t>(hue);
    const glm::vec3 rgb = sector == 0   ? glm::vec3(c, x, 0)
                          : sector == 1 ? glm::vec3(x, c, 0)
                          : sector == 2 ? glm::vec3(0, c, x)
                          : sector == 3 ? glm::vec3(0, x, c)
                          : sector == 4 ? glm::vec3(x, 0, c)
                                        : glm::vec3(c, 0, x);
    return rgb + glm::vec3(v - c);
}

// A bevelled slab of stone with the country's ground on top, framed and banded in the tier's colour.
// Higher tiers stand a little higher. Returns the height the building starts at.
float BuildPlinth(ArtKit& kit, const CountryBuildings& country, int32_t tier, bool landmark)
{
    const float height = 0.04f + 0.004f * static_cast<float>(tier);
    const float w = PLINTH_HALF * 2.0f;
    const glm::vec3 ring = landmark ? LANDMARK_RING : RingColor(tier);
    kit.Paint(country.plinth).TaperedBox({0, 0, 0}, {w, w}, {w - 0.01f, w - 0.01f}, height * 0.55f);
    kit.Paint(ring).Box({0, height * 0.55f, 0}, {w - 0.008f, height * 0.3f, w - 0.008f});
    kit.Paint(country.ground).Box({0, height * 0.85f, 0}, {w - 0.02f, height * 0.15f, w - 0.02f});
    const float edge = landmark ? 0.03f : 0.02f;
    const float inner = w - 0.02f;
    kit.Paint(ring);
    for (const float side : {-1.0f, 1.0f}) {
        kit.Box({0, height, side * (inner - edge) * 0.5f}, {inner, 0.006f, edge});
        kit.Box({side * (inner - edge) * 0.5f, height, 0}, {edge, 0.006f, inner - edge * 2.0f});
    }
    return height;
}

BuildingArt::Meshes BuildMeshes(WorldManager::Country country, int32_t tier)
{
    const CountryBuildings& buildings = BuildingsOf(country);
    ArtKit kit;
    const float top = BuildPlinth(kit, buildings, tier, IsLandmark(country, tier));
    kit.Translate({0, top, 0});
    buildings.tiers[static_cast<size_t>(tier - 1)].build(kit);
    // The draw list names what it draws, so that a test can read which model stands on a tile.
    const std::string name = BuildingArt::ModelName(country, tier);
    return {kit.Build(MeshBuilder::Group::Body, name), kit.Build(MeshBuilder::Group::Light, name + "/lights")};
}
}  // namespace

const BuildingArt::Meshes& BuildingArt::GetMeshes(WorldManager::Country country, int32_t tier)
{
    static std::map<std::pair<WorldManager::Country, int32_t>, Meshes> cache;
    const auto key = std::make_pair(country, tier);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, BuildMeshes(country, tier)).first;
    return it->second;
}

const char* BuildingArt::CountryName(WorldManager::Country country)
{
    static const char* const NAMES[] = {"Egypt", "USA", "China", "UK", "India", "Japan", "France", "Korea"};
    const auto index = static_cast<size_t>(country);
    return index < std::size(NAMES) ? NAMES[index] : NAMES[std::size(NAMES) - 1];
}

std::string BuildingArt::ModelName(WorldManager::Country country, int32_t tier)
{
    return std::string(CountryName(country)) + "/" + std::to_string(tier);
}

int32_t BuildingArt::TopTier(WorldManager::Country country)
{
    return static_cast<int32_t>(BuildingsOf(country).tiers.size());
}

const char* BuildingArt::BuildingName(WorldManager::Country country, int32_t tier)
{
    return BuildingsOf(country).tiers[static_cast<size_t>(tier - 1)].name;
}

GameObject* BuildingArt::BuildTierModel(WorldManager::Country country, int32_t tier, engine::Transform* parent)
{
    GameObject* model = GameObject::Create("Tier_" + std::to_string(tier), parent);
    if (tier == 0) return model;
    const Meshes& meshes = GetMeshes(country, tier);

    engine::Material body(glm::vec4(1.0f));
    body.SetColor("_Albedo", glm::vec4(1.0f));
    GameObject::Create("Body", &model->transform())->AddComponent<engine::MeshRenderer>(meshes.body, body);

    GameObject* lights = GameObject::Create("NIGHT_LIGHT", &model->transform());
    engine::Material glow(glm::vec4(1.0f));
    glow.SetColor("_Albedo", WINDOW_ALBEDO);
    glow.SetColor("_EmissionColor", WINDOW_GLOW);
    auto* windows =
        GameObject::Create("Windows", &lights->transform())->AddComponent<engine::MeshRenderer>(meshes.lights, glow);
    windows->castShadows = false;
    lights->SetActive(false);
    return model;
}
