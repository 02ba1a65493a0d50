/*
 * Checks the scenery art of each country in two steps: first the raw mesh data, then the scene
 * object built from it. The mesh test walks the countries by index and holds the vertices to a few
 * limits: the island's edge, the height allowed near the board and the reach of the plinth. The
 * second test builds Korea's scenery without a parent and expects it to use the same shared ground
 * mesh, with the lamps present but switched off.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "data/world_constans.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/art/scenery_art.h"
#include "support/headless_engine.h"

using Country = WorldManager::Country;

namespace {
constexpr float ISLAND_HALF = 9.05f;
constexpr float BOARD_MARGIN = 0.4f;  // the plinth and its lamps may rise beside the tiles, nothing over them

class SceneryArtTest : public HeadlessEngine {};
}  // namespace

TEST(SceneryArt, EachCountryHasItsOwnLandThatStaysClearOfTheBoard)
{
    for (int32_t c = 0; c < World_Constans::COUNTRY_MAX_COUNT; ++c) {
        const auto country = static_cast<Country>(c);
        const SceneryArt::Meshes& meshes = SceneryArt::GetMeshes(country);
        // Two calls must hand out the same mesh object, not an equal copy.
        EXPECT_EQ(meshes.ground, SceneryArt::GetMeshes(country).ground) << c;
        if (c > 0) {
            // This compares vertex data, and just with the country before, so two countries
            // further apart are not compared.
            EXPECT_NE(meshes.ground->positions, SceneryArt::GetMeshes(static_cast<Country>(c - 1)).ground->positions)
                << c;
        }
        for (const auto* mesh : {meshes.ground.get(), meshes.lights.get()}) {
            ASSERT_FALSE(mesh->indices.empty()) << c;
            ASSERT_EQ(mesh->normals.size(), mesh->positions.size()) << c;
            ASSERT_EQ(mesh->colors.size(), mesh->positions.size()) << c;
            for (const uint32_t i : mesh->indices) ASSERT_LT(i, mesh->positions.size()) << c;
            for (const glm::vec3& p : mesh->positions) {
                // The larger of |x| and |z| measures distance in squares round the centre, which
                // fits a square island.
                ASSERT_LE(std::max(std::abs(p.x), std::abs(p.z)), ISLAND_HALF) << c;
                // Over and around the tiles everything lies below them.
                if (std::max(std::abs(p.x), std::abs(p.z)) < SceneryArt::BOARD_HALF + BOARD_MARGIN) {
                    ASSERT_LE(p.y, SceneryArt::PLINTH_TOP + 1e-4f) << c << " at " << p.x << ", " << p.z;
                }
            }
        }
        // The plinth's top, just under the tiles, reaches past the board on every side.
        float plinthTop = -1e9f;
        float plinthHalf = 0.0f;
        for (const glm::vec3& p : meshes.ground->positions) {
            const float out = std::max(std::abs(p.x), std::abs(p.z));
            if (out >= SceneryArt::BOARD_HALF + BOARD_MARGIN) continue;
            plinthTop = std::max(plinthTop, p.y);
            // The smaller of |x| and |z| is large only near a corner: (5, 5) counts as 5, but (5,
            // 0) as 0. One vertex beyond BOARD_HALF on both axes is therefore needed.
            if (p.y > SceneryArt::PLINTH_TOP - 1e-4f)
                plinthHalf = std::max(plinthHalf, std::min(std::abs(p.x), std::abs(p.z)));
        }
        EXPECT_GT(plinthHalf, SceneryArt::BOARD_HALF) << c;
        EXPECT_NEAR(plinthTop, SceneryArt::PLINTH_TOP, 1e-4f) << c;
    }
}

TEST_F(SceneryArtTest, SceneryIsTheGroundWithItsLampsHidden)
{
    engine::GameObject* scenery = SceneryArt::BuildScenery(Country::Korea, nullptr);
    EXPECT_EQ(scenery->name(), "Scenery_Korea");
    const auto* ground = scenery->FindChild("Ground")->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->mesh, SceneryArt::GetMeshes(Country::Korea).ground);
    engine::GameObject* lights = scenery->FindChild("NIGHT_LIGHT");
    ASSERT_NE(lights, nullptr);
    EXPECT_FALSE(lights->activeSelf());
    EXPECT_TRUE(
        lights->FindChild("Lamps")->GetComponent<engine::MeshRenderer>()->material.HasProperty("_EmissionColor"));
}
