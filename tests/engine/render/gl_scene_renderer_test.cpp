// The ambient light the window renderer lights with: derived from the sky, or the scene's own.
// Built when the test program links the window backend (BRICKMERE_HAVE_SDL).
#ifdef BRICKMERE_HAVE_SDL
#include "engine/platform/sdl/gl_scene_renderer.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "support/headless_engine.h"

namespace {

using engine::GlSceneRenderer;
using engine::RenderSettings;

float Luminance(glm::vec3 c) { return c.r * 0.3f + c.g * 0.5f + c.b * 0.2f; }

class SceneAmbient : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        RenderSettings::Reset();
    }
    void TearDown() override
    {
        RenderSettings::Reset();
        HeadlessEngine::TearDown();
    }
    GlSceneRenderer::Ambient With(glm::vec4 background)
    {
        return GlSceneRenderer::AmbientFor(background, RenderSettings::ambientLight());
    }
};

TEST_F(SceneAmbient, UnsetItFollowsTheBackground)
{
    const GlSceneRenderer::Ambient day = With({0.56f, 0.8f, 0.97f, 1.0f});
    const GlSceneRenderer::Ambient night = With({0.05f, 0.06f, 0.15f, 1.0f});
    EXPECT_GT(Luminance(day.sky), 2.0f * Luminance(night.sky));
    EXPECT_GT(Luminance(day.ground), 2.0f * Luminance(night.ground));
}

TEST_F(SceneAmbient, ASetColourReplacesItWhateverTheBackground)
{
    const glm::vec4 set(0.5f, 0.6f, 0.7f, 1.0f);
    RenderSettings::SetAmbientLight(set);
    for (const glm::vec4 background : {glm::vec4(0.56f, 0.8f, 0.97f, 1.0f), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)}) {
        const GlSceneRenderer::Ambient a = With(background);
        // From above the colour lights as it is, in linear light.
        EXPECT_NEAR(a.sky.r, std::pow(0.5f, 2.2f), 1e-5f);
        EXPECT_NEAR(a.sky.g, std::pow(0.6f, 2.2f), 1e-5f);
        EXPECT_NEAR(a.sky.b, std::pow(0.7f, 2.2f), 1e-5f);
        // From below a dimmer, warmer share of it.
        EXPECT_LT(Luminance(a.ground), Luminance(a.sky));
        EXPECT_GT(Luminance(a.ground), 0.3f * Luminance(a.sky));
        EXPECT_GT(a.ground.r / a.ground.b, a.sky.r / a.sky.b);
    }
    // Black is black: no floor is added to a colour the scene chose.
    RenderSettings::SetAmbientLight({0.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(With({0.56f, 0.8f, 0.97f, 1.0f}).sky, glm::vec3(0.0f));
}

// Runs of one instanced call: the same mesh, winding and colours, in the list's order and at most
// MAX_INSTANCES long; the depth passes ask only for the same mesh and winding.
TEST(SceneInstancing, RunsJoinNeighboursThatDrawAlike)
{
    const engine::GlMeshCache::Entry tile, block;
    const auto draw = [](uint64_t state, float x, bool mirrored = false) {
        engine::DrawList::MeshDraw d;
        d.stateKey = state;
        d.model = glm::scale(glm::mat4(1.0f), glm::vec3(mirrored ? -1.0f : 1.0f, 1.0f, 1.0f));
        d.model[3] = glm::vec4(x, 0.0f, 0.0f, 1.0f);
        return d;
    };
    // tile tile tile(other colour) block tile tile(mirrored) tile
    const std::vector<engine::DrawList::MeshDraw> draws = {draw(1, 0), draw(1, 1),       draw(2, 2), draw(3, 3),
                                                           draw(1, 4), draw(1, 5, true), draw(1, 6)};
    const glm::vec4 white(1.0f), grey(0.5f, 0.5f, 0.5f, 1.0f);
    std::vector<GlSceneRenderer::DrawItem> items;
    const engine::GlMeshCache::Entry* meshes[] = {&tile, &tile, &tile, &block, &tile, &tile, &tile};
    for (size_t i = 0; i < draws.size(); ++i) items.push_back({meshes[i], &draws[i], i == 2 ? grey : white, {}});

    const auto runs = [&](bool depthOnly) {
        std::vector<size_t> ends;
        for (size_t begin = 0; begin < items.size(); begin = ends.back()) {
            ends.push_back(GlSceneRenderer::RunEnd(items, begin, depthOnly));
        }
        return ends;
    };
    EXPECT_EQ(runs(false), (std::vector<size_t>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(runs(true), (std::vector<size_t>{3, 4, 5, 6, 7}));

    // A long run of one tile is cut at MAX_INSTANCES.
    const std::vector<engine::DrawList::MeshDraw> board(GlSceneRenderer::MAX_INSTANCES + 5, draw(1, 0));
    items.clear();
    for (const engine::DrawList::MeshDraw& d : board) items.push_back({&tile, &d, white, {}});
    EXPECT_EQ(runs(false), (std::vector<size_t>{GlSceneRenderer::MAX_INSTANCES, board.size()}));
}

}  // namespace
#endif
