// The template backend run as the engine runs any backend: a scene ticked through it, the entries called in the
// documented order, and the list it gets holding the frame as LateUpdate left it.
#include "engine/platform/template/template_platform.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/headless_engine.h"

namespace {
// Records the calls and what each Render was given.
class RecordingPlatform : public engine::TemplatePlatform {
public:
    std::vector<std::string> calls;
    float lastBoxX = -1.0f;
    void PollEvents() override
    {
        calls.push_back("poll");
        TemplatePlatform::PollEvents();
    }
    void Render(const engine::DrawList& list) override
    {
        calls.push_back("render");
        if (!list.opaque.empty()) lastBoxX = list.opaque.front().model[3].x;
        TemplatePlatform::Render(list);
    }
};

// Moves its object in LateUpdate, the last hook before the frame is drawn.
class LateMover : public engine::Behaviour {
public:
    void LateUpdate() override
    {
        transform()->SetLocalPosition(transform()->localPosition() + glm::vec3(1.0f, 0.0f, 0.0f));
    }
};

using TemplateBackend = EngineOn<RecordingPlatform>;
}  // namespace

TEST_F(TemplateBackend, AScenePlaysThroughItInTheContractsOrder)
{
    engine::Engine& engine = engine::Engine::Instance();
    engine.RegisterScene("Sample", [] {
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>();
        engine::GameObject* box = engine::GameObject::Create("Box");
        box->AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(), engine::Material());
        box->AddComponent<LateMover>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Image>();
    });
    engine.LoadSceneAsync("Sample");
    for (int i = 0; i < 3; ++i) engine.Tick();

    EXPECT_EQ(_platform.calls, (std::vector<std::string>{"poll", "render", "poll", "render", "poll", "render"}));
    EXPECT_EQ(_platform.framesRendered(), 3);
    EXPECT_EQ(_platform.lastDrawCount(), 3u) << "the box, the canvas's image and the veil of the scene fading in";
    EXPECT_FLOAT_EQ(_platform.lastBoxX, 3.0f) << "drawn where this frame's LateUpdate left it";
    EXPECT_FALSE(_platform.SaveScreenshot("unused.png"));
}
