// The renderer's switches and the scene's ambient light across scene loads.
#include "engine/render/render_settings.h"

#include <gtest/gtest.h>

#include "support/headless_engine.h"

namespace {

using engine::RenderSettings;

// RenderSettings is reached through static calls, so its values outlast a single test; the fixture
// resets them on both sides of each one.
class SceneLighting : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        RenderSettings::Reset();
        // An empty scene is enough: the tests look at what a load does to the settings, not at
        // objects.
        engine::Engine::Instance().RegisterScene("Lit", [] {});
    }
    void TearDown() override
    {
        RenderSettings::Reset();
        HeadlessEngine::TearDown();
    }
    // The load is only requested here; the Step after it runs the frame by which the tests expect
    // it done.
    void Load()
    {
        engine::Engine::Instance().LoadSceneAsync("Lit");
        Step();
    }
};

TEST_F(SceneLighting, ASetAmbientLightLastsUntilTheNextSceneLoads)
{
    Load();
    EXPECT_FALSE(RenderSettings::ambientLight());  // a new scene keeps the derived light
    const glm::vec4 dusk(0.4f, 0.3f, 0.5f, 1.0f);
    RenderSettings::SetAmbientLight(dusk);
    // Frames without a load in between must leave the colour alone.
    Step(3);
    // ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(RenderSettings::ambientLight());
    EXPECT_EQ(*RenderSettings::ambientLight(), dusk);
    Load();
    EXPECT_FALSE(RenderSettings::ambientLight());
}

TEST_F(SceneLighting, TheGraphicsLevelsSwitchesOutliveASceneLoad)
{
    RenderSettings::SetShadows(false);
    RenderSettings::SetPostEffect(static_cast<int>(RenderSettings::PostEffect::ColorGrading), false);
    RenderSettings::SetAmbientLight(glm::vec4(1.0f));
    Load();
    EXPECT_FALSE(RenderSettings::shadows());
    // Bloom was never switched off, so turning off ColorGrading must not touch it.
    EXPECT_TRUE(RenderSettings::postEffect(RenderSettings::PostEffect::Bloom));
    EXPECT_FALSE(RenderSettings::postEffect(RenderSettings::PostEffect::ColorGrading));
    // Reset puts everything back, the ambient light included.
    RenderSettings::SetAmbientLight(glm::vec4(1.0f));
    // Shadows and ColorGrading are still off here, so the checks below see Reset's work.
    RenderSettings::Reset();
    EXPECT_TRUE(RenderSettings::shadows());
    EXPECT_TRUE(RenderSettings::postEffect(RenderSettings::PostEffect::ColorGrading));
    EXPECT_FALSE(RenderSettings::ambientLight());
}

}  // namespace
