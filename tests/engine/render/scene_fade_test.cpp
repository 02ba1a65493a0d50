// A scene comes up out of its camera's background colour: its first frame is that colour over everything, the
// veil thins every frame, and once it is gone the frames are still again (the fade keeps the window awake only
// for its own short time). Each scene load fades in anew.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/headless_engine.h"

using engine::DrawList;
using engine::Engine;
using engine::GameObject;

namespace {
constexpr glm::vec4 SKY{0.5f, 0.7f, 0.9f, 1.0f};

class SceneFade : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        Engine::Instance().RegisterScene("Lit", [] {
            GameObject* eye = GameObject::Create("Main Camera");
            eye->SetTag("MainCamera");
            eye->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -10.0f));
            eye->AddComponent<engine::Camera>()->backgroundColor = SKY;
            GameObject::Create("Box")->AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(),
                                                                          engine::Material(glm::vec4(1.0f)));
        });
        Engine::Instance().RegisterScene("Dark", [] {});
    }
    // The veil's alpha in the last frame, 0 when there is none.
    float Cover() const
    {
        const auto ui = _platform.lastList()->ui();
        if (ui.empty()) return 0.0f;
        const DrawList::UiDraw& last = ui.back();
        EXPECT_EQ(glm::vec3(last.color), glm::vec3(SKY));
        EXPECT_EQ(last.rect.width, 540.0f);
        EXPECT_EQ(last.rect.height, 960.0f);
        return last.color.a;
    }
    // Frames while the scene is not still, drawn as the window draws them; the number run.
    int FramesUntilStill()
    {
        for (int frames = 1; frames < 200; ++frames) {
            Step();
            if (Engine::Instance().IsFrameStill()) return frames;
            Engine::Instance().FrameShown();
        }
        return 200;
    }
};

TEST_F(SceneFade, TheFirstFrameIsTheBackdropColourAndTheSceneFadesInForAShortBoundedTime)
{
    Engine::Instance().LoadSceneAsync("Lit");
    Step();
    EXPECT_FLOAT_EQ(Cover(), 1.0f);
    float last = 1.0f;
    const int64_t fadeFrames = (Engine::SCENE_FADE_IN_NS + Engine::FIXED_STEP_NS - 1) / Engine::FIXED_STEP_NS;
    ASSERT_EQ(fadeFrames, 21) << "frames of 1/60 s";
    for (int64_t i = 1; i < fadeFrames; ++i) {
        Step();
        const float now = Cover();
        EXPECT_LT(now, last) << "frame " << i;
        EXPECT_GT(now, 0.0f) << "frame " << i;
        last = now;
    }
    Step();
    EXPECT_FLOAT_EQ(Cover(), 0.0f) << "gone once its time is up";
    EXPECT_LE(FramesUntilStill(), 2);
}

TEST_F(SceneFade, EverySceneLoadFadesInAnewAndAFrameWithoutCameraHasNoVeil)
{
    Engine::Instance().LoadSceneAsync("Lit");
    Step(30);
    EXPECT_FLOAT_EQ(Cover(), 0.0f);
    Engine::Instance().LoadSceneAsync("Lit");
    Step();
    EXPECT_FLOAT_EQ(Cover(), 1.0f);
    EXPECT_GT(FramesUntilStill(), 15);

    Engine::Instance().LoadSceneAsync("Dark");
    Step();
    EXPECT_TRUE(_platform.lastList()->ui().empty()) << "no scene colour to come out of";
}

}  // namespace
