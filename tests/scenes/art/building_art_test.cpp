/*
 * Checks the generated building art at two levels: raw mesh data for each country and tier, and
 * the game objects built from it. The mesh tests need just the landmark table, while the model
 * tests also start the headless engine because they create objects and renderers. Both fixtures
 * load the table before a test body runs, since the number of tiers comes from it. The mesh checks
 * walk from tier 1 to the top tier of a country and put country and tier in their failure text.
 */
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "data/enums.h"
#include "data/utility.h"
#include "data/world_constans.h"
#include "engine/render/mesh_renderer.h"
#include "locale/game_text.h"
#include "scenes/art/building_art.h"
#include "support/headless_engine.h"

using Country = WorldManager::Country;

namespace {
// Compared with the larger of |x| and |z|, so a building may cover at most 0.9 by 0.9 around its
// origin.
constexpr float FOOTPRINT_HALF = 0.45f;
constexpr float MAX_HEIGHT = 2.1f;

// Casts 0 up to the count minus one, so the enum values must run without gaps from zero. Raising
// the count brings a new country into the tests.
std::vector<Country> Countries()
{
    std::vector<Country> all;
    for (int32_t c = 0; c < World_Constans::COUNTRY_MAX_COUNT; ++c) all.push_back(static_cast<Country>(c));
    return all;
}

int32_t LandmarkTier(Country country, Enums::DifficultyState state)
{
    return World_Constans::GetCountryLandmarkTier(country, state);
}

// Height of the topmost vertex above y = 0, not the extent of the mesh: a mesh wholly below the
// ground gives 0.
float Height(const engine::Mesh& mesh)
{
    float top = 0.0f;
    for (const glm::vec3& p : mesh.positions) top = std::max(top, p.y);
    return top;
}

std::string What(Country country, int32_t tier)
{
    return "country " + std::to_string(static_cast<int32_t>(country)) + " tier " + std::to_string(tier);
}

// Indices in range, one unit normal and one colour per corner, every triangle wound the way its
// normal faces (the renderer culls the other way).
void ExpectWellFormed(const engine::Mesh& mesh, const std::string& what)
{
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
    // checks.
    ASSERT_FALSE(mesh.indices.empty()) << what;
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << what;
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size()) << what;
    ASSERT_EQ(mesh.colors.size(), mesh.positions.size()) << what;
    // Has to come before the triangle loop, which uses these indices to read positions and
    // normals.
    for (const uint32_t i : mesh.indices) ASSERT_LT(i, mesh.positions.size()) << what;
    for (const glm::vec3& n : mesh.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f) << what;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                        c = mesh.positions[mesh.indices[i + 2]];
        // With a = (0,0,0), b = (0,0,1), c = (1,0,0) the cross product is (0,1,0), which agrees
        // with an upward normal. Swapping b and c gives (0,-1,0) and fails. A triangle without
        // area gives 0 and fails too, as the comparison is strict.
        ASSERT_GT(glm::dot(glm::cross(b - a, c - a), mesh.normals[mesh.indices[i]]), 0.0f)
            << what << " triangle " << i / 3;
    }
}

// The plinths mark the landmark tiers, so the art reads the landmark table.
void LoadConstants()
{
    // The table is static and outlives a single test, so it is filled once per process and later
    // calls do nothing.
    if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
}

class BuildingArtMeshes : public ::testing::Test {
protected:
    void SetUp() override { LoadConstants(); }
};

class BuildingArtModels : public HeadlessEngine {
protected:
    void SetUp() override
    {
        // This override replaces the base set-up, so the engine starts only if it is called here.
        HeadlessEngine::SetUp();
        LoadConstants();
    }
};
}  // namespace

TEST_F(BuildingArtMeshes, EveryTierUpToTheMasterLandmarkIsTheNamedBuilding)
{
    pugi::xml_document english;
    // Fatal, because without the language file each name would be compared with an empty text and
    // the real cause would be buried.
    ASSERT_TRUE(
        english.load_file((std::filesystem::path(BRICKMERE_SOURCE_ASSETS) / "Language" / "BKMW_en.xml").c_str()));
    const pugi::xml_node table = english.child("text").child("BKMW");
    for (const Country country : Countries()) {
        const int32_t top = LandmarkTier(country, Enums::DifficultyState::Master);
        // Checked before the names, so that the loop below covers exactly the tiers the art
        // offers.
        ASSERT_EQ(BuildingArt::TopTier(country), top) << What(country, top);
        for (int32_t tier = 1; tier <= top; ++tier) {
            const std::string key =
                GameText::_buildingKey[static_cast<size_t>(country)] + Utility::GetLeadingZerosNumber(tier);
            // A key absent from the table reads as an empty string, not null, so it shows up as an
            // ordinary mismatch.
            EXPECT_STREQ(BuildingArt::BuildingName(country, tier), table.child(key.c_str()).text().get()) << key;
        }
    }
}

TEST_F(BuildingArtMeshes, MeshesAreWellFormedAndFitTheirTile)
{
    for (const Country country : Countries()) {
        for (int32_t tier = 1; tier <= BuildingArt::TopTier(country); ++tier) {
            const BuildingArt::Meshes& meshes = BuildingArt::GetMeshes(country, tier);
            const std::string what = What(country, tier);
            ExpectWellFormed(*meshes.body, what + " body");
            ExpectWellFormed(*meshes.lights, what + " lights");  // at least one lit window
            // The lights get the same bounds as the body, so a window may not stick out of the
            // tile either.
            for (const auto* mesh : {meshes.body.get(), meshes.lights.get()}) {
                for (const glm::vec3& p : mesh->positions) {
                    // A corner at x = 0.3, z = -0.44 counts as 0.44 and passes; z = -0.46 would
                    // fail.
                    ASSERT_LE(std::max(std::abs(p.x), std::abs(p.z)), FOOTPRINT_HALF) << what;
                    // The small tolerance absorbs rounding in vertices that stand on the ground.
                    ASSERT_GE(p.y, -1e-4f) << what;
                    ASSERT_LE(p.y, MAX_HEIGHT) << what;
                }
            }
            // Three indices make a triangle, so the budget is 9000 indices for the body; the
            // lights are not counted.
            EXPECT_LE(meshes.body->indices.size() / 3, 3000u) << what;
        }
    }
}

// The ordinary buildings a player learns the tiers by grow tier by tier. Landmarks keep their own
// proportions (the Louvre and Versailles are low, the Shanghai Tower outgrows the Great Wall), but
// each stands above the first houses, and the first tier is the lowest of all.
TEST_F(BuildingArtMeshes, OrdinaryBuildingsGrowWithTheTierAndLandmarksStandAboveTheHouses)
{
    for (const Country country : Countries()) {
        const int32_t firstLandmark = LandmarkTier(country, Enums::DifficultyState::Normal);
        // The zero at the front is a placeholder that makes heights[tier] line up with tiers
        // counted from 1. The searches below start at begin() + 1 to leave it out.
        std::vector<float> heights = {0.0f};
        for (int32_t tier = 1; tier <= BuildingArt::TopTier(country); ++tier)
            heights.push_back(Height(*BuildingArt::GetMeshes(country, tier).body));
        // Starts at 2 because tier 1 has no predecessor, and stops before the first landmark.
        for (int32_t tier = 2; tier < firstLandmark; ++tier)
            EXPECT_GT(heights[tier], heights[tier - 1]) << What(country, tier);
        // The end of the range is exclusive, so this is the tallest of tiers 1 to 3.
        const float houses = *std::max_element(heights.begin() + 1, heights.begin() + 4);
        for (int32_t tier = firstLandmark; tier <= BuildingArt::TopTier(country); ++tier)
            EXPECT_GT(heights[tier], houses) << What(country, tier);
        // The distance from begin() is the tier number, thanks to the placeholder, so the lowest
        // building must be at 1.
        EXPECT_EQ(std::min_element(heights.begin() + 1, heights.end()) - heights.begin(), 1) << What(country, 1);
    }
}

TEST_F(BuildingArtMeshes, MeshesAreBuiltOnceAndNoTwoTiersLookAlike)
{
    for (const Country country : Countries()) {
        // A new set per country: tiers are compared within a country, not across countries.
        std::set<std::vector<float>> shapes;
        for (int32_t tier = 1; tier <= BuildingArt::TopTier(country); ++tier) {
            const BuildingArt::Meshes& first = BuildingArt::GetMeshes(country, tier);
            const BuildingArt::Meshes& again = BuildingArt::GetMeshes(country, tier);
            // Compares the pointers, not the contents: a second request must return the same mesh
            // object.
            EXPECT_EQ(first.body, again.body);
            EXPECT_EQ(first.lights, again.lights);
            std::vector<float> shape;
            // Flattens the positions in vertex order, so a tier that differs only in colour counts
            // as a repeat.
            for (const glm::vec3& p : first.body->positions) shape.insert(shape.end(), {p.x, p.y, p.z});
            EXPECT_TRUE(shapes.insert(shape).second) << What(country, tier) << " repeats an earlier tier";
        }
    }
}

TEST_F(BuildingArtModels, ATierModelIsABodyAndItsHiddenLights)
{
    const Country country = Country::Japan;
    engine::GameObject* block = engine::GameObject::Create("Block");
    // Tier 0 has no building, yet still yields a model object, just one without children.
    EXPECT_TRUE(BuildingArt::BuildTierModel(country, 0, &block->transform())->transform().children().empty());
    for (const int32_t tier : {1, 10, 16}) {
        engine::GameObject* model = BuildingArt::BuildTierModel(country, tier, &block->transform());
        EXPECT_EQ(model->name(), "Tier_" + std::to_string(tier));
        EXPECT_EQ(model->transform().parent(), &block->transform());
        const auto* body = model->FindChild("Body")->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->mesh, BuildingArt::GetMeshes(country, tier).body);
        EXPECT_EQ(body->material.GetColor("_Color"), glm::vec4(1.0f));
        EXPECT_EQ(body->material.GetColor("_Albedo"), glm::vec4(1.0f));
        engine::GameObject* lights = model->FindChild("NIGHT_LIGHT");
        ASSERT_NE(lights, nullptr);
        // The windows hang below this object, so switching it on is enough to show them.
        EXPECT_FALSE(lights->activeSelf());
        const auto* windows = lights->FindChild("Windows")->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(windows, nullptr);
        EXPECT_EQ(windows->mesh, BuildingArt::GetMeshes(country, tier).lights);
        EXPECT_TRUE(windows->material.HasProperty("_EmissionColor"));
        EXPECT_FALSE(windows->castShadows);
    }
}

TEST_F(BuildingArtModels, BlocksOfOneCountryShareTheirMeshes)
{
    engine::GameObject* a = BuildingArt::BuildTierModel(Country::France, 16, nullptr);
    engine::GameObject* b = BuildingArt::BuildTierModel(Country::France, 16, nullptr);
    // Two separate objects, but one set of geometry: more blocks of a tier add no mesh data.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->FindChild("Body")->GetComponent<engine::MeshRenderer>()->mesh,
              b->FindChild("Body")->GetComponent<engine::MeshRenderer>()->mesh);
    EXPECT_EQ(a->FindChild("NIGHT_LIGHT/Windows")->GetComponent<engine::MeshRenderer>()->mesh,
              b->FindChild("NIGHT_LIGHT/Windows")->GetComponent<engine::MeshRenderer>()->mesh);
}
