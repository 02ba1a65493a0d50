// Redrawing on demand: what makes a frame's draw list look like the one on screen (DrawList::LooksLike) and
// the engine's still-frame decision from its live facts (tweens, routines, particles, input, posts, scene loads).
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "support/headless_engine.h"

using engine::Engine;
using engine::GameObject;

namespace {
// Moves its object along x by `step` in every Update.
class Drifter : public engine::Behaviour {
public:
    float step = 0;
    void Update() override
    {
        const glm::vec3 p = transform()->localPosition();
        transform()->SetLocalPosition(p + glm::vec3(step, 0.0f, 0.0f));
    }
};

// Two kinds of waiting: Seconds sleeps once and can be predicted, while EveryFrame resumes in each
// frame and does not end by itself.
class Waiter : public engine::Behaviour {
public:
    bool woke = false;
    engine::Routine Seconds(float s)
    {
        co_await engine::WaitSeconds{s};
        // Set in the same resumption that moves the object, so a test can tell which frame has to
        // be drawn.
        woke = true;
        transform()->SetLocalPosition(glm::vec3(1.0f));
    }
    engine::Routine EveryFrame()
    {
        for (;;) co_await engine::NextFrame{};
    }
};

class StillFrame : public HeadlessEngine {
protected:
    // One frame, drawn when it is not still, as the window does; whether it was still.
    bool Frame()
    {
        Step();
        const bool still = Engine::Instance().IsFrameStill();
        // Called only for frames that are drawn, so later frames are compared with the last
        // picture shown and not with the last step. Small changes therefore add up until they are
        // worth a redraw.
        if (!still) Engine::Instance().FrameShown();
        return still;
    }
    // An object that shows where it is.
    static GameObject* Box(const std::string& name)
    {
        GameObject* box = GameObject::Create(name);
        // Without a mesh a moved object would change nothing in the picture.
        box->AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(), engine::Material(glm::vec4(1.0f)));
        return box;
    }
    // A frame drawn, then the next one checked.
    bool StillAfterShowing()
    {
        // The result is ignored: this frame only brings the screen up to date, so the second one
        // is judged on its own. Two frames of game time pass in a call.
        Frame();
        return Frame();
    }
};
}  // namespace

TEST_F(StillFrame, NothingLiveAndNothingChangedIsStillButTheFirstFrameIsDrawn)
{
    Box("box");
    EXPECT_FALSE(Frame());
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(Frame());
    // With nothing waiting there is no due time at all, which differs from the 0 that means at
    // once.
    EXPECT_FALSE(Engine::Instance().NextChangeDueNs().has_value());
}

TEST_F(StillFrame, ARunningTweenIsNotStillUntilItEnds)
{
    GameObject* box = Box("box");
    engine::Tween::Move(&box->transform(), glm::vec3(1.0f), 0.1f);
    // At 60 steps a second, 0.1 s is six frames.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Frame()) << "frame " << i;
    // A tween still waiting out its delay changes nothing yet, but it is live.
    engine::Tween::Scale(&box->transform(), glm::vec3(2.0f), 0.1f).SetDelay(1.0f);
    EXPECT_FALSE(StillAfterShowing());
    // Ends the tween long before its delay of one second has passed, so what follows is still
    // again.
    engine::Tween::KillAll();
    EXPECT_TRUE(StillAfterShowing());
}

TEST_F(StillFrame, ARoutineWaitingSecondsIsStillUntilDueAndGivesItsDueTime)
{
    auto* waiter = Box("waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Seconds(2.0f));
    EXPECT_FALSE(Frame());
    EXPECT_TRUE(Frame());
    const std::optional<int64_t> due = Engine::Instance().NextChangeDueNs();
    ASSERT_TRUE(due.has_value());
    // Two frames have run since the routine began, so two steps are taken off the 2 s. The
    // tolerance is a millisecond.
    EXPECT_NEAR(static_cast<double>(*due), 2e9 - 2.0 * Engine::FIXED_STEP_NS, 1e6);
    // Half speed: the same game seconds take twice as long.
    engine::Time::SetTimeScale(0.5f);
    // The due time is in real time: what is left of the game time is divided by the time scale.
    EXPECT_NEAR(static_cast<double>(*Engine::Instance().NextChangeDueNs()), 2.0 * *due, 2e6);
    // Put back so that the count of frames below holds.
    engine::Time::SetTimeScale(1.0f);

    int stillFrames = 0;
    // Starts as true so that a routine that does not wake fails the last check.
    bool wokeStill = true;
    // The limit ends the loop if the routine does not wake; 2 s should take far fewer frames.
    for (int i = 0; i < 1000 && !waiter->woke; ++i) {
        const bool still = Frame();
        // The flag is set inside Frame(), so the waking frame is kept apart from the still ones
        // before it.
        if (waiter->woke) {
            wokeStill = still;
        } else {
            stillFrames += still ? 1 : 0;
        }
    }
    EXPECT_TRUE(waiter->woke);
    // 2 s are 120 steps. The last one wakes the routine, two were taken above, and 117 are left.
    EXPECT_EQ(stillFrames, 117);  // every frame until 2 s, the two checked above aside
    EXPECT_FALSE(wokeStill);      // what it moved as it woke is drawn
}

TEST_F(StillFrame, ARoutineWaitingEveryFrameIsLive)
{
    // It has no mesh, so the picture cannot change. The routine alone keeps the frames from being
    // still.
    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->EveryFrame());
    EXPECT_FALSE(StillAfterShowing());
    // A due time of 0 says that the next frame is wanted at once.
    EXPECT_EQ(Engine::Instance().NextChangeDueNs(), std::optional<int64_t>(0));
}

TEST_F(StillFrame, AParticleSystemIsLiveWhilePlayingOrWithParticlesLeft)
{
    auto* particles = GameObject::Create("sparks")->AddComponent<engine::ParticleSystem>();
    particles->duration = 0.1f;
    particles->lifetime = 0.2f;
    particles->Play();
    EXPECT_FALSE(StillAfterShowing());
    particles->Stop();
    EXPECT_FALSE(StillAfterShowing());  // the last ones still fly
    // 30 frames are half a second, longer than the 0.2 s a particle lives.
    for (int i = 0; i < 30; ++i) Frame();
    // Makes sure that the particles are really gone; otherwise the last check would test something
    // else.
    ASSERT_FALSE(particles->IsAlive());
    EXPECT_TRUE(StillAfterShowing());
}

TEST_F(StillFrame, AnUpdateMovingATransformIsNotStillAndATinyDriftRedrawsOnceItAddsUp)
{
    auto* drifter = Box("drifter")->AddComponent<Drifter>();
    drifter->step = 0.01f;
    EXPECT_FALSE(StillAfterShowing());
    EXPECT_FALSE(Frame());
    // Below a thousandth of a unit a frame is still, until the drift since the last drawn one is more.
    drifter->step = 0.0004f;
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(Frame());
    // After the change of step the offsets are 0.0004, 0.0008 and 0.0012, and the third passes a
    // thousandth. Drawing it sets a new base, so the next frame is only 0.0004 away and still
    // again.
    EXPECT_FALSE(Frame());  // 0.0012 from the last drawn frame
    EXPECT_TRUE(Frame());
}

TEST_F(StillFrame, InputPostsAndSceneLoadsAreLive)
{
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"a touch going down",
         [] {
             engine::Input::QueueEvent({engine::InputEvent::Type::PointerDown, glm::vec2(5.0f)});
         }},
        {"a key going down",
         [] {
             engine::Input::QueueEvent({engine::InputEvent::Type::KeyDown, {}, engine::Key::Left});
         }},
        {"a posted answer", [] { Engine::Instance().Post([] {}); }},
        {"a scene to load",
         [] {
             Engine::Instance().RegisterScene("Next", [] {});
             Engine::Instance().LoadSceneAsync("Next");
         }},
    };
    for (const auto& [name, live] : cases) {
        // The case before must have settled, or its leftovers would be taken for the effect of
        // this one.
        ASSERT_TRUE(StillAfterShowing()) << name;
        live();
        // These two are checked without another step, because stepping would already carry out
        // what was queued. Input is different: it takes effect in the step that reads it.
        if (name.rfind("a posted", 0) == 0 || name.rfind("a scene", 0) == 0) {
            // Queued during this frame: the next one runs it.
            EXPECT_FALSE(Engine::Instance().IsFrameStill()) << name;
        } else {
            EXPECT_FALSE(Frame()) << name;
        }
        // Releases both the pointer and the key after every case, whichever was pressed, and then
        // runs a few frames so that the next case starts from rest.
        engine::Input::QueueEvent({engine::InputEvent::Type::PointerUp, glm::vec2(5.0f)});
        engine::Input::QueueEvent({engine::InputEvent::Type::KeyUp, {}, engine::Key::Left});
        for (int i = 0; i < 3; ++i) Frame();
    }
}

TEST_F(StillFrame, EveryDrawnPropertyChangesThePicture)
{
    GameObject* root = GameObject::Create("root");
    // Off the origin, so that taking the box away from this parent later changes where it stands.
    root->transform().SetLocalPosition(glm::vec3(2.0f, 0.0f, 0.0f));
    GameObject* box = GameObject::Create("box", &root->transform());
    auto* mesh = box->AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(), engine::Material(glm::vec4(0.5f)));
    GameObject* sun = GameObject::Create("sun");
    auto* light = sun->AddComponent<engine::Light>();
    GameObject* eye = GameObject::Create("camera");
    eye->SetTag("MainCamera");
    eye->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -10.0f));
    auto* camera = eye->AddComponent<engine::Camera>();
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    GameObject* widget = GameObject::Create("widget", &canvas->transform());
    auto* rect = widget->AddComponent<engine::RectTransform>();
    rect->sizeDelta = glm::vec2(100.0f);
    auto* image = widget->AddComponent<engine::Image>();
    auto* group = widget->AddComponent<engine::CanvasGroup>();
    GameObject* labelObject = GameObject::Create("label", &widget->transform());
    labelObject->AddComponent<engine::RectTransform>()->sizeDelta = glm::vec2(100.0f);
    auto* label = labelObject->AddComponent<engine::Label>();
    label->text = "12";

    // Filled by the case that makes a new box and used by the last one that destroys it, so those
    // two have to stay in this order.
    GameObject* newBox = nullptr;
    // One step of a colour channel with 8 bits, the measure for the tint cases.
    const float level = 1.0f / 255.0f;
    struct Case {
        std::string name;
        std::function<void()> change;
        // Whether the frame right after the change is expected to be still.
        bool still;
    };
    // The cases build on each other: a change is not undone, and it is compared with the last
    // frame drawn. The box moved by a hair goes from 0.01 to 0.0105, under a thousandth, and the
    // second tint is half a level from the first. Changes to the sun's angle, its intensity and
    // the sky are held back here, then drawn along with the next change that cannot wait.
    const std::vector<Case> cases = {
        {"a box moved", [&] { box->transform().SetLocalPosition(glm::vec3(0.0f, 0.01f, 0.0f)); }, false},
        {"a box moved by a hair", [&] { box->transform().SetLocalPosition(glm::vec3(0.0f, 0.01f + 5e-4f, 0.0f)); },
         true},
        {"a box turned", [&] { box->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.2f, 0.0f)); }, false},
        {"a box scaled", [&] { box->transform().SetLocalScale(glm::vec3(1.1f)); }, false},
        {"a material tinted", [&] { mesh->material.SetColor("_Color", glm::vec4(0.5f + 2 * level)); }, false},
        {"a material tinted below a level", [&] { mesh->material.SetColor("_Color", glm::vec4(0.5f + 2.5f * level)); },
         true},
        {"a material given a glow",
         [&] { mesh->material.SetColor("_EmissionColor", glm::vec4(1.0f, 0.5f, 0.0f, 1.0f)); }, false},
        {"a material given a colour that changes nothing",
         [&] { mesh->material.SetColor("_TintColor", glm::vec4(1.0f)); }, true},
        {"the sun turned less than a degree",
         [&] { sun->transform().SetLocalEulerAngles(glm::vec3(0.8f, 0.0f, 0.0f)); }, true},
        // The light alone waits for its next update while nothing else moves (below).
        {"the sun turned more than a degree",
         [&] { sun->transform().SetLocalEulerAngles(glm::vec3(1.2f, 0.0f, 0.0f)); }, true},
        {"the sun dimmed", [&] { light->intensity = 0.9f; }, true},
        {"the sun's shadows off", [&] { light->shadows = engine::Light::Shadows::None; }, false},
        {"the sky darkened", [&] { camera->backgroundColor = glm::vec4(0.2f, 0.2f, 0.3f, 1.0f); }, true},
        {"the lens widened", [&] { camera->fieldOfView = 50.0f; }, false},
        {"a widget moved", [&] { rect->anchoredPosition = glm::vec2(3.0f, 0.0f); }, false},
        {"a widget grown", [&] { rect->sizeDelta = glm::vec2(120.0f); }, false},
        {"an image faded", [&] { image->color.a = 0.5f; }, false},
        {"an image given a sprite", [&] { image->sprite = "Sprites/star"; }, false},
        {"a group faded", [&] { group->alpha = 0.5f; }, false},
        {"a label's text", [&] { label->text = "13"; }, false},
        {"a label's size", [&] { label->fontSize = 40.0f; }, false},
        {"a box moved to another parent", [&] { box->transform().SetParent(nullptr); }, false},
        {"a parent that draws nothing moved", [&] { root->transform().SetLocalPosition(glm::vec3(0.0f)); }, true},
        {"a box marked as static", [&] { mesh->isStatic = true; }, false},
        {"a box hidden", [&] { box->SetActive(false); }, false},
        {"a hidden box tinted", [&] { mesh->material.SetColor("_Color", glm::vec4(0.1f)); }, true},
        {"a new object that draws nothing", [&] { GameObject::Create("new"); }, true},
        {"a new box",
         [&] {
             newBox = GameObject::Create("new box");
             newBox->AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(), engine::Material());
         },
         false},
        {"the screen resized",
         [&] {
             _platform.SetScreenSize({600, 960});
         },
         false},
        {"an object destroyed", [&] { GameObject::Destroy(newBox); }, false},
    };
    EXPECT_FALSE(Frame());
    for (const Case& c : cases) {
        // Confirms that the last change has been drawn or is held, so the frame after the next
        // change shows the effect of that change.
        ASSERT_TRUE(Frame()) << "before " << c.name;
        c.change();
        EXPECT_EQ(Frame(), c.still) << c.name;
    }
}

// The clock's light drifts all day; while nothing else moves it is drawn once a second, and with anything else at
// once.
TEST_F(StillFrame, TheLightAloneIsBroughtUpToDateOnceASecondWhileNothingElseMoves)
{
    GameObject* box = Box("box");
    auto* light = GameObject::Create("sun")->AddComponent<engine::Light>();
    GameObject::Find("sun")->transform().SetLocalEulerAngles(glm::vec3(50.0f, 0.0f, 0.0f));
    EXPECT_FALSE(Frame());
    light->intensity = 0.9f;
    // Held while less than the interval has passed since the frame shown; drawn on the first frame after it.
    const int64_t step = Engine::FIXED_STEP_NS;
    // The division rounds up to whole steps, and the last of them is the frame that draws. An
    // interval of 2.5 steps, for example, rounds up to 3: two frames are held and the third is
    // drawn.
    const int64_t held = (Engine::IDLE_LIGHT_INTERVAL_NS + step - 1) / step - 1;
    int stillFrames = 0;
    while (stillFrames <= held && Frame()) ++stillFrames;
    // The loop ends at the first frame that is drawn. If none were, its bound would stop it one
    // past the expected count and this check would fail.
    EXPECT_EQ(stillFrames, held);
    // The dimmed light is now the one on screen, so there is nothing left to bring up to date.
    EXPECT_TRUE(Frame());

    light->intensity = 0.5f;
    // The move alone needs a redraw, and the light goes with it although its interval has only
    // just begun.
    box->transform().SetLocalPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(Frame()) << "a light change with a move";
}

// The window keeps its interface in a cached image while only the 3D part moves: the interface's own
// comparison ignores the rest of the frame, and keeps the step of the whole list's.
TEST(DrawListInterface, OnlyTheInterfaceDecidesWhetherItsImageStillShowsIt)
{
    // Builds a list with one panel and one label. The three arguments are the things that the
    // checks below vary one at a time.
    const auto frame = [](float x, const std::string& text, glm::vec3 camera) {
        engine::DrawList list;
        list.view.present = true;
        list.view.position = camera;
        engine::DrawList::UiDraw& panel = list.AddUi();
        // Clearing the entry first gives the fields not set here the same values in every list,
        // whatever AddUi hands back.
        panel = {};
        panel.rect = {x, 10, 200, 100};
        panel.cornerRadius = 12;
        engine::DrawList::UiDraw& label = list.AddUi();
        label = {};
        label.kind = engine::DrawList::UiDraw::Kind::Text;
        label.text = text;
        return list;
    };
    const engine::DrawList shown = frame(5, "12", glm::vec3(0.0f));
    const engine::DrawList turned = frame(5, "12", glm::vec3(1.0f));
    EXPECT_FALSE(turned.LooksLike(shown));
    // The camera has moved by a unit, so the whole list differs, but the cached image of the
    // interface is still right.
    EXPECT_TRUE(turned.InterfaceLooksLike(shown.ui()));
    // Half a thousandth of a pixel is below the step that counts as a move; the next check moves
    // the panel by a whole pixel.
    EXPECT_TRUE(frame(5 + 5e-4f, "12", glm::vec3(0.0f)).InterfaceLooksLike(shown.ui()));
    EXPECT_FALSE(frame(6, "12", glm::vec3(0.0f)).InterfaceLooksLike(shown.ui()));
    EXPECT_FALSE(frame(5, "13", glm::vec3(0.0f)).InterfaceLooksLike(shown.ui()));
    // Compared with the panel alone: what is there matches, but a different number of entries is a
    // change in itself.
    EXPECT_FALSE(frame(5, "12", glm::vec3(0.0f)).InterfaceLooksLike(shown.ui().first(1)));
}
