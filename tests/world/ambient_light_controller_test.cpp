// The world lights itself with its own ambient colour, every frame; the play scene keeps the derived one.
#include "world/ambient_light_controller.h"

#include "engine/render/render_settings.h"
#include "world/world_scene_test_base.h"

namespace {

using engine::RenderSettings;

class WorldAmbient : public WorldSceneTest {
protected:
    void TearDown() override
    {
        RenderSettings::Reset();
        WorldSceneTest::TearDown();
    }
    static AmbientLightController* Controller()
    {
        const engine::GameObject* sun = engine::GameObject::Find("Directional Light");
        return sun ? sun->GetComponent<AmbientLightController>() : nullptr;
    }
};

TEST_F(WorldAmbient, TheControllerSetsItsColourEveryFrame)
{
    ReturnToWorld();
    ASSERT_TRUE(Controller());
    ASSERT_TRUE(RenderSettings::ambientLight());
    const glm::vec4 world = Controller()->_ambientLightColor;
    EXPECT_EQ(*RenderSettings::ambientLight(), world);
    EXPECT_GT(world.r + world.g + world.b, 1.2f);  // a daylight fill, not a dark one

    // Whatever else set it, the next frame has the controller's colour again, and a new colour the frame after.
    RenderSettings::SetAmbientLight(glm::vec4(0.0f));
    Step();
    EXPECT_EQ(*RenderSettings::ambientLight(), world);
    const glm::vec4 dusk(0.7f, 0.45f, 0.4f, 1.0f);
    Controller()->_ambientLightColor = dusk;
    Step();
    EXPECT_EQ(*RenderSettings::ambientLight(), dusk);
}

TEST_F(WorldAmbient, ThePlaySceneAfterTheWorldHasTheDerivedLight)
{
    ReturnToWorld();
    ASSERT_TRUE(RenderSettings::ambientLight());
    StartPlayScene();
    Step(2);
    EXPECT_FALSE(RenderSettings::ambientLight());
}

}  // namespace
