/*
 * Builds the world scene's sea globe and difficulty medals as small object trees. Each public
 * builder creates a new root with one rendered child under it, while the mesh comes from a
 * function-local static filled on first request. Later globes, and later medals of the same metal,
 * therefore reuse the same geometry.
 */
#include "scenes/art/world_art.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "scenes/art/art_kit.h"

using engine::GameObject;

namespace {
constexpr glm::vec3 SEA = ArtKit::Hex(0x2C8FC9);
constexpr glm::vec3 SEA_LIGHT = ArtKit::Hex(0x3FA4DA);
constexpr glm::vec3 REEF = ArtKit::Hex(0x7FD3D0);
constexpr glm::vec3 CLOUD = ArtKit::Hex(0xF4F8FB);
constexpr glm::vec3 STAND = ArtKit::Hex(0x6B5B4B);
// Normal, Expert, Master: bronze, silver, gold.
constexpr std::array<glm::vec3, 3> MEDAL = {ArtKit::Hex(0xC9814A), ArtKit::Hex(0xC7D0DA), ArtKit::Hex(0xF2C14E)};

engine::Material Plain()
{
    engine::Material material(glm::vec4(1.0f));
    material.SetColor("_Albedo", glm::vec4(1.0f));
    return material;
}

std::shared_ptr<const engine::Mesh> GlobeMesh()
{
    static const std::shared_ptr<const engine::Mesh> mesh = [] {
        ArtKit kit;
        kit.Paint(SEA).Sphere(glm::vec3(0.0f), WorldArt::GLOBE_RADIUS, 48, 24);
        // Shallows and reefs: low discs just over the water, in a repeatable scatter.
        uint32_t state = 0x5EA5EEDu;
        // The top 24 bits over 2^24 give a value from 0 up to, but not including, 1. Each call
        // advances the shared state, so adding or reordering calls shifts the discs and clouds
        // that follow.
        auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return static_cast<float>(state >> 8) / 16777216.0f;
        };
        for (int32_t i = 0; i < 90; ++i) {
            const float yaw = next() * 360.0f, pitch = -60.0f + next() * 120.0f;
            kit.Push();
            kit.RotateY(yaw).RotateX(pitch);
            // Every fourth disc, from i = 0, is reef. A disc starts 0.05 below the surface and is
            // 0.06 high, so about 0.01 shows above the water.
            kit.Paint(i % 4 ? SEA_LIGHT : REEF)
                .Cylinder({0.0f, WorldArt::GLOBE_RADIUS - 0.05f, 0.0f}, 0.3f + 0.7f * next(), 0.06f, 9);
            kit.Pop();
        }
        for (int32_t i = 0; i < 26; ++i) {
            const float yaw = next() * 360.0f, pitch = -70.0f + next() * 140.0f;
            kit.Push();
            kit.RotateY(yaw).RotateX(pitch);
            kit.Translate({0.0f, WorldArt::GLOBE_RADIUS + 4.0f + 2.0f * next(), 0.0f});
            kit.Scale({2.2f + 1.5f * next(), 0.5f, 1.4f + next()});
            kit.Paint(CLOUD).Sphere(glm::vec3(0.0f), 1.0f, 10, 5);
            kit.Pop();
        }
        return kit.Build(ArtKit::Group::Body);
    }();
    return mesh;
}

std::shared_ptr<const engine::Mesh> MedalMesh(int32_t difficulty)
{
    static std::array<std::shared_ptr<const engine::Mesh>, 3> meshes;
    // Difficulties 1, 2 and 3 give indexes 0, 1 and 2; the modulo keeps larger values in range, so
    // 4 wraps to 0.
    const size_t i = static_cast<size_t>(difficulty - 1) % meshes.size();
    if (!meshes[i]) {
        ArtKit kit;
        kit.Paint(STAND).Frustum({0.0f, 0.0f, 0.0f}, 0.32f, 0.24f, 0.12f, 12);
        kit.Paint(STAND).Cylinder({0.0f, 0.12f, 0.0f}, 0.05f, 0.18f, 6);
        kit.Push();
        // Stands the coin on edge. Its rim reaches down to 0.62 - 0.34 = 0.28, just inside the
        // post that ends at 0.30, which leaves no gap.
        kit.Translate({0.0f, 0.62f, 0.0f}).RotateX(90.0f);
        kit.Paint(MEDAL[i]).Cylinder({0.0f, -0.05f, 0.0f}, 0.34f, 0.1f, 20);
        // Thicker than the coin by 0.02 on each side, so the darker centre stands out from both
        // faces.
        kit.Paint(MEDAL[i] * 0.8f).Cylinder({0.0f, -0.07f, 0.0f}, 0.24f, 0.14f, 20);
        kit.Pop();
        meshes[i] = kit.Build(ArtKit::Group::Body);
    }
    return meshes[i];
}
}  // namespace

GameObject* WorldArt::BuildGlobe(engine::Transform* parent)
{
    GameObject* globe = GameObject::Create("Globe", parent);
    auto* sea =
        GameObject::Create("Sea", &globe->transform())->AddComponent<engine::MeshRenderer>(GlobeMesh(), Plain());
    sea->castShadows = false;
    sea->isStatic = true;
    return globe;
}

GameObject* WorldArt::BuildMedal(int32_t difficulty, engine::Transform* parent)
{
    GameObject* medal = GameObject::Create("Medal_" + std::to_string(difficulty), parent);
    GameObject::Create("Body", &medal->transform())->AddComponent<engine::MeshRenderer>(MedalMesh(difficulty), Plain());
    return medal;
}
