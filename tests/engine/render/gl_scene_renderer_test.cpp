// The ambient light the window renderer lights with: derived from the sky, or the scene's own.
// Built when the test program links the window backend (BRICKMERE_HAVE_SDL).
#ifdef BRICKMERE_HAVE_SDL
#include "engine/platform/sdl/gl_scene_renderer.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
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
        _camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    }
    void TearDown() override
    {
        RenderSettings::Reset();
        HeadlessEngine::TearDown();
    }
    GlSceneRenderer::Ambient With(glm::vec4 background)
    {
        _camera->backgroundColor = background;
        return GlSceneRenderer::AmbientFor(*_camera);
    }

    engine::Camera* _camera = nullptr;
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

}  // namespace
#endif
