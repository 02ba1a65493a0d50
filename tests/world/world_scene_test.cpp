#include "data/scene_names.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "world/world_scene_test_base.h"

namespace {

const engine::Light* Sun()
{
    for (const auto& object : engine::Engine::Instance().Objects()) {
        if (auto* light = object->GetComponent<engine::Light>()) return light;
    }
    return nullptr;
}

}  // namespace

using WorldLook = WorldSceneTest;

// The world is opened first and returned to from a board that may have set another level: either way it must
// show the player's stored level, not the defaults or the last scene's.
TEST_F(WorldLook, FollowsTheStoredGraphicsLevel)
{
    struct Case {
        int32_t stored;
        bool shadowed, bloom, grading;
    };
    for (const Case& c : {Case{0, false, false, false}, Case{1, true, true, false}, Case{2, true, true, true}}) {
        SCOPED_TRACE(c.stored);
        for (bool fromBoard : {false, true}) {
            engine::RenderSettings::Reset();
            GameData::SetEcoLevel(2 - c.stored);
            if (fromBoard) {
                engine::Engine::Instance().LoadSceneAsync(SceneNames::IN_GAME_SCENE);
                Step();
            }
            GameData::SetEcoLevel(c.stored);
            OpenWorld();
            ASSERT_NE(Sun(), nullptr);
            EXPECT_EQ(Sun()->shadows != engine::Light::Shadows::None, c.shadowed);
            EXPECT_EQ(engine::RenderSettings::shadows(), c.shadowed);
            EXPECT_EQ(engine::RenderSettings::postEffect(engine::RenderSettings::PostEffect::Bloom), c.bloom);
            EXPECT_EQ(engine::RenderSettings::postEffect(engine::RenderSettings::PostEffect::ColorGrading), c.grading);
        }
    }
}
