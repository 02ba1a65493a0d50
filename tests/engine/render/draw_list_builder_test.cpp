// What the engine puts in a frame's draw list: which meshes in which pass and order with which colours, the
// view, the sun and the switches, particles, and the interface with its tints, fades, clips and paint order.
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "support/headless_engine.h"

using engine::DrawList;
using engine::GameObject;

namespace {
// Builds small scenes, runs a frame and reads the draw list that reached the platform. The render
// settings are shared by all tests, so they are reset on both sides of each one; otherwise the
// ambient light and the effect changed in one test would show up in the next.
class DrawListBuild : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        engine::RenderSettings::Reset();
    }
    void TearDown() override
    {
        engine::RenderSettings::Reset();
        HeadlessEngine::TearDown();
    }
    // Runs one whole frame, so scene changes made before the call are in the list. The result is a
    // reference to the platform's last list, not a copy.
    const DrawList& Built()
    {
        Step();
        return *_platform.lastList();
    }
    // The object has no parent, so its local position is its world position. The renderer is
    // returned because tests go on to change its mesh, material or flags.
    static engine::MeshRenderer* Box(const std::string& name, glm::vec3 at, glm::vec4 color = glm::vec4(1.0f))
    {
        GameObject* box = GameObject::Create(name);
        box->transform().SetLocalPosition(at);
        return box->AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(), engine::Material(color));
    }
    static GameObject* Camera()
    {
        GameObject* eye = GameObject::Create("Main Camera");
        // The tag, not the name, makes this the view's camera.
        eye->SetTag("MainCamera");
        // It looks along positive z from here, so a larger z is further away: a box at z = 4 is 14
        // units off.
        eye->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -10.0f));
        eye->AddComponent<engine::Camera>()->backgroundColor = glm::vec4(0.1f, 0.2f, 0.3f, 1.0f);
        return eye;
    }
    // A widget of size canvas units under parent (a root canvas when null).
    static GameObject* Widget(const std::string& name, GameObject* parent, glm::vec2 size = glm::vec2(100.0f))
    {
        // A null parent leaves the object at the root of the scene.
        GameObject* w = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        w->AddComponent<engine::RectTransform>()->sizeDelta = size;
        return w;
    }
    // The order goes into the name as well, so canvases of different orders can be told apart.
    static GameObject* Canvas(int order)
    {
        GameObject* c = Widget("Canvas" + std::to_string(order), nullptr);
        c->AddComponent<engine::Canvas>()->sortingOrder = order;
        return c;
    }
    static engine::Image* ImageOn(GameObject* w, glm::vec4 color = glm::vec4(1.0f))
    {
        auto* image = w->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }
};

// Reads the order of a pass as names. This tells something only when a test gives its meshes names
// of their own.
std::vector<std::string> MeshNames(const std::vector<DrawList::MeshDraw>& draws)
{
    std::vector<std::string> names;
    for (const DrawList::MeshDraw& d : draws) names.push_back(d.mesh->name);
    return names;
}
}  // namespace

TEST_F(DrawListBuild, MeshesGoByPassInDepthOrderWithTheirMaterialsColours)
{
    Camera();
    // Named meshes of their own so that the order can be read back.
    const auto named = [](const std::string& name) {
        // A copy of the cube, since renaming the shared one would rename it for every box that
        // uses it.
        auto mesh = std::make_shared<engine::Mesh>(*engine::Mesh::Cube());
        mesh->name = name;
        return std::shared_ptr<const engine::Mesh>(mesh);
    };
    // Listed neither by depth nor by pass, so the order checked below cannot come from the order
    // of creation. Alpha picks the pass: 1 is opaque, 0.5 is transparent, and 0 is not drawn.
    for (const auto& [name, z, alpha] : std::vector<std::tuple<std::string, float, float>>{{"far", 8.0f, 1.0f},
                                                                                           {"near", 0.0f, 1.0f},
                                                                                           {"middle", 4.0f, 1.0f},
                                                                                           {"glass near", 1.0f, 0.5f},
                                                                                           {"glass far", 6.0f, 0.5f},
                                                                                           {"invisible", 2.0f, 0.0f}}) {
        Box(name, {0.0f, 0.0f, z}, glm::vec4(1.0f, 1.0f, 1.0f, alpha))->mesh = named(name);
    }
    // This and the next two are further ways to stay out of the list: an inactive object, no mesh
    // at all, and a mesh without geometry.
    Box("hidden", {0.0f, 0.0f, 3.0f})->gameObject()->SetActive(false);
    Box("no mesh", {0.0f, 0.0f, 3.0f})->mesh = nullptr;
    Box("empty mesh", {0.0f, 0.0f, 3.0f})->mesh = std::make_shared<const engine::Mesh>();

    const DrawList& list = Built();
    // Opaque meshes go nearest first.
    EXPECT_EQ(MeshNames(list.opaque), (std::vector<std::string>{"near", "middle", "far"}));
    // Transparent ones go farthest first, because blending needs what lies behind to be painted
    // already.
    EXPECT_EQ(MeshNames(list.transparent), (std::vector<std::string>{"glass far", "glass near"}));
    EXPECT_LT(list.opaque[0].viewDepth, list.opaque[1].viewDepth);
    // The unit cube at z = 4: its world box.
    EXPECT_EQ(list.opaque[1].boundsMin, glm::vec3(-0.5f, -0.5f, 3.5f));
    // The cube reaches half a unit each way from its centre: 4 - 0.5 = 3.5 and 4 + 0.5 = 4.5.
    EXPECT_EQ(list.opaque[1].boundsMax, glm::vec3(0.5f, 0.5f, 4.5f));
}

TEST_F(DrawListBuild, SurfacesAtOneDepthKeepTheirOrderWhateverTheCamerasFloatNoise)
{
    GameObject* eye = Camera();
    const auto named = [](const std::string& name) {
        auto mesh = std::make_shared<engine::Mesh>(*engine::Mesh::Cube());
        mesh->name = name;
        return std::shared_ptr<const engine::Mesh>(mesh);
    };
    // Side by side, as far from the camera: noise in its last bits puts either one nearer.
    Box("right", {1.0f, 0.0f, 4.0f})->mesh = named("right");
    Box("left", {-1.0f, 0.0f, 4.0f})->mesh = named("left");
    // Two ordering steps further back rather than one, so that rounding cannot put it in the same
    // step as the other two.
    Box("behind", {0.0f, 0.0f, 4.0f + 2.0f * engine::DrawListBuilder::DEPTH_ORDER_STEP})->mesh = named("behind");
    // Whether left or right comes first is not prescribed. The order found in this frame is the
    // one that later frames have to repeat.
    const std::vector<std::string> order = MeshNames(Built().opaque);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[2], "behind") << "a step further back still sorts behind";
    // A camera turned by a thousandth of a degree either way, as its matrices wobble.
    for (const float noise : {1e-3f, -1e-3f, 3e-3f, -3e-3f}) {
        // Turning by 0.001 degrees (about 1.7e-5 radians) moves a box at x = 1 and one at x = -1
        // by about 1.7e-5 in depth, in opposite directions. Sorting by the raw depth would swap
        // the two as the sign changes.
        eye->transform().SetLocalEulerAngles(glm::vec3(0.0f, noise, 0.0f));
        EXPECT_EQ(MeshNames(Built().opaque), order) << noise;
    }
}

TEST_F(DrawListBuild, AMaterialsColoursMultiplyAndItsFlagsAndStateKeyCarryOver)
{
    // The three colours multiply channel by channel: red 0.5 * 1 * 1, green 1 * 0.5 * 1 and blue 1
    // * 1 * 0.5 give 0.5 each. No camera is made in this test; the meshes are listed all the same.
    engine::MeshRenderer* a = Box("a", glm::vec3(0.0f), glm::vec4(0.5f, 1.0f, 1.0f, 1.0f));
    a->material.SetColor("_Albedo", glm::vec4(1.0f, 0.5f, 1.0f, 1.0f));
    a->material.SetColor("_TintColor", glm::vec4(1.0f, 1.0f, 0.5f, 1.0f));
    a->material.SetColor("_EmissionColor", glm::vec4(1.0f, 0.8f, 0.2f, 0.5f));
    // These two flags belong to the renderer, not to the material, so the box that shares the
    // material below keeps its defaults.
    a->castShadows = false;
    a->isStatic = true;
    engine::MeshRenderer* same = Box("same", glm::vec3(3.0f));
    same->material = a->material;
    engine::MeshRenderer* other = Box("other", glm::vec3(6.0f));
    other->material = a->material;
    // Only the alpha differs from the first box's colour. At 0.9999 the mesh still counts as
    // opaque, yet its state key has to differ.
    other->material.SetColor("_Color", glm::vec4(0.5f, 1.0f, 1.0f, 0.9999f));
    Box("plain", glm::vec3(9.0f));

    const DrawList& list = Built();
    ASSERT_EQ(list.opaque.size(), 4u);
    const DrawList::MeshDraw* drawn[4] = {};
    // Finds a box again by its place, as the list has an order of its own. The fourth column of
    // the model matrix holds the position: x = 6 gives 6 / 3 + 0.5 = 2.5, cut to index 2. The
    // added half absorbs small rounding errors.
    for (const DrawList::MeshDraw& d : list.opaque) drawn[static_cast<int>(d.model[3].x / 3.0f + 0.5f)] = &d;
    EXPECT_EQ(drawn[0]->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(drawn[0]->emission, glm::vec4(1.0f, 0.8f, 0.2f, 0.5f));
    EXPECT_FALSE(drawn[0]->castShadows);
    EXPECT_TRUE(drawn[0]->isStatic);
    EXPECT_TRUE(drawn[1]->castShadows);
    EXPECT_FALSE(drawn[1]->isStatic);
    EXPECT_EQ(drawn[1]->emission, glm::vec4(1.0f, 0.8f, 0.2f, 0.5f));
    // Equal materials share a key even though the renderers' flags differ.
    EXPECT_EQ(drawn[0]->stateKey, drawn[1]->stateKey);
    EXPECT_NE(drawn[0]->stateKey, drawn[2]->stateKey);
    EXPECT_EQ(drawn[3]->emission, glm::vec4(0.0f)) << "no glow unless set";
}

TEST_F(DrawListBuild, TheViewTheFirstLightAndTheSwitches)
{
    EXPECT_FALSE(Built().view.present) << "no main camera";
    GameObject* untagged = GameObject::Create("other camera");
    untagged->AddComponent<engine::Camera>();
    EXPECT_FALSE(Built().view.present) << "only the one tagged MainCamera is the view";
    Camera();
    GameObject* sun = GameObject::Create("sun");
    // A turn of 90 degrees about x points the light straight down, which the direction checked
    // below confirms.
    sun->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>();
    light->intensity = 0.7f;
    light->shadows = engine::Light::Shadows::Soft;
    // The light made first is the sun. This one takes over only when the first is hidden, at the
    // end of the test.
    GameObject::Create("second sun")->AddComponent<engine::Light>()->intensity = 0.2f;
    // Effect 0 is the bloom, as the switches checked below show; grading stays on.
    engine::RenderSettings::SetPostEffect(0, false);
    engine::RenderSettings::SetAmbientLight(glm::vec4(0.4f));

    const DrawList& list = Built();
    ASSERT_TRUE(list.view.present);
    EXPECT_EQ(list.view.position, glm::vec3(0.0f, 0.0f, -10.0f));
    EXPECT_EQ(list.view.background, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(list.screen, glm::ivec2(540, 960));
    ASSERT_TRUE(list.sun.present);
    EXPECT_FLOAT_EQ(list.sun.intensity, 0.7f);
    EXPECT_EQ(list.sun.shadows, engine::Light::Shadows::Soft);
    EXPECT_NEAR(list.sun.direction.y, -1.0f, 1e-5f) << "turned down, it shines down";
    EXPECT_TRUE(list.switches.shadows);
    EXPECT_FALSE(list.switches.bloom);
    EXPECT_TRUE(list.switches.grading);
    EXPECT_EQ(list.switches.ambient, std::optional<glm::vec4>(glm::vec4(0.4f)));

    sun->SetActive(false);
    EXPECT_FLOAT_EQ(Built().sun.intensity, 0.2f) << "a hidden light gives way to the next";
}

TEST_F(DrawListBuild, LiveParticlesOfShownEnabledSystems)
{
    auto* sparks = GameObject::Create("sparks")->AddComponent<engine::ParticleSystem>();
    // The whole burst appears in the first frame after Play, so one step is enough to count it.
    sparks->burstCount = 5;
    sparks->Play();
    const DrawList& list = Built();
    EXPECT_EQ(list.particles.size(), 5u);
    EXPECT_TRUE(list.particlesLive);
    EXPECT_EQ(list.particles[0].size, sparks->startSize);
    sparks->SetEnabled(false);
    // Disabling the component takes its particles out of the list while the object itself stays
    // active.
    EXPECT_TRUE(Built().particles.empty());
    sparks->gameObject()->SetActive(false);
    EXPECT_FALSE(Built().particlesLive) << "a hidden system is not live";
}

TEST_F(DrawListBuild, InterfaceInPaintOrderCanvasesBySortingOrder)
{
    // Made before the canvas that has to be painted first, so creation order alone would give the
    // wrong result.
    GameObject* top = Canvas(5);
    GameObject* bottom = Canvas(-1);
    ImageOn(Widget("top", top))->sprite = "Sprites/top";
    GameObject* panel = Widget("panel", bottom);
    ImageOn(panel)->sprite = "Sprites/panel";
    // A child of the panel: it is painted after its parent and before the parent's next sibling.
    auto* label = Widget("title", panel, {200.0f, 50.0f})->AddComponent<engine::Label>();
    label->text = "Hello";
    label->fontSize = 40.0f;
    label->alignment = engine::Label::Alignment::Left;
    ImageOn(Widget("after", bottom))->sprite = "Sprites/after";
    // This and the next two add no entry: an inactive object, an image with alpha 0, and a label
    // without text.
    ImageOn(Widget("hidden", bottom))->gameObject()->SetActive(false);
    ImageOn(Widget("clear", bottom), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    Widget("empty label", bottom)->AddComponent<engine::Label>();

    const DrawList& list = Built();
    std::vector<std::string> order;
    // A text entry is known by its text and a quad by its sprite, so one list of strings can show
    // the order of both kinds.
    for (const DrawList::UiDraw& d : list.ui())
        order.push_back(d.kind == DrawList::UiDraw::Kind::Text ? d.text : d.sprite);
    EXPECT_EQ(order, (std::vector<std::string>{"Sprites/panel", "Hello", "Sprites/after", "Sprites/top"}));
    // The quads are the panel, the image after it and the one on the top canvas.
    EXPECT_EQ(list.QuadCount(), 3u);
    EXPECT_EQ(list.TextCount(), 1u);
    const DrawList::UiDraw& text = list.ui()[1];
    // The interface scales with the height of the screen, here 960 pixels.
    const float scale = 960.0f / engine::Canvas::REFERENCE_HEIGHT;
    // The font size is rounded to the nearest whole pixel, while the wrap width below is rounded
    // down so that lines do not exceed the widget.
    EXPECT_EQ(text.pixelSize, static_cast<int>(std::lround(40.0f * scale)));
    EXPECT_EQ(text.wrapWidth, static_cast<int>(std::floor(200.0f * scale)));
    EXPECT_NEAR(text.scale, 1.0f, 1e-5f);
    EXPECT_EQ(text.alignment, DrawList::Align::Left);
    EXPECT_NEAR(text.rect.width, 200.0f * scale, 1e-3f);

    // Scaled up in a pop, the text keeps its layout and is drawn larger.
    label->transform()->SetLocalScale(glm::vec3(2.0f));
    // Only the draw scale doubles. The pixel size and the line breaks stay as laid out, so the
    // text does not wrap anew while it grows.
    EXPECT_NEAR(Built().ui()[1].scale, 2.0f, 1e-4f);
    EXPECT_EQ(Built().ui()[1].pixelSize, text.pixelSize);
}

TEST_F(DrawListBuild, ButtonsTintAndGroupsFadeEverythingUnderThem)
{
    GameObject* canvas = Canvas(0);
    GameObject* button = Widget("button", canvas);
    auto* b = button->AddComponent<engine::Button>();
    // The entries come in paint order, which gives the indices used below: 0 is this image, 1 the
    // caption and 2 the image inside the two groups.
    ImageOn(button, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    auto* caption = Widget("caption", button)->AddComponent<engine::Label>();
    caption->text = "Go";
    caption->color = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    GameObject* faded = Widget("faded", canvas);
    faded->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = Widget("inner", faded);
    inner->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    ImageOn(inner, glm::vec4(1.0f, 1.0f, 1.0f, 0.8f));

    EXPECT_EQ(Built().ui()[0].color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // 0.5 from the outer group, 0.5 from the inner one and the image's own 0.8 multiply to 0.2.
    EXPECT_FLOAT_EQ(Built().ui()[2].color.a, 0.2f) << "nested groups multiply";

    b->interactable = false;
    const DrawList& list = Built();
    // Greyed three quarters, a little dimmer and fainter; the caption under it too.
    const float redGrey = 0.299f;
    // Pure red has a grey value of 0.299. A quarter of the colour plus three quarters of the grey
    // is 0.25 + 0.224 = 0.474, and dimmed by 0.92 it is about 0.436.
    EXPECT_NEAR(list.ui()[0].color.r, (0.25f + 0.75f * redGrey) * 0.92f, 1e-5f);
    // Green starts at 0, so only the grey part is left: 0.224 * 0.92 is about 0.206.
    EXPECT_NEAR(list.ui()[0].color.g, 0.75f * redGrey * 0.92f, 1e-5f);
    EXPECT_FLOAT_EQ(list.ui()[0].color.a, 0.8f);
    EXPECT_FLOAT_EQ(list.ui()[1].color.a, 0.8f);
    // The caption is pure blue, whose grey value is 0.114: (0.25 + 0.0855) * 0.92 is about 0.309.
    EXPECT_NEAR(list.ui()[1].color.b, (0.25f + 0.75f * 0.114f) * 0.92f, 1e-5f);

    // Has to be switched on again first, so that the next frame shows the pressed tint and not the
    // greyed one.
    b->interactable = true;
    b->OnPointerDown(engine::PointerEventData{});
    EXPECT_NEAR(Built().ui()[0].color.r, 0.82f, 1e-5f) << "pressed: darker";
    EXPECT_NEAR(Built().ui()[1].color.b, 0.82f, 1e-5f);
}

TEST_F(DrawListBuild, AScrollAreaClipsItsContentAndNestedAreasIntersect)
{
    GameObject* canvas = Canvas(0);
    GameObject* outer = Widget("outer", canvas, {400.0f, 400.0f});
    outer->AddComponent<engine::ScrollRect>();
    // Narrower but taller than the outer area, so each of the two limits one direction of the
    // shared clip.
    GameObject* inner = Widget("inner", outer, {100.0f, 800.0f});
    inner->AddComponent<engine::ScrollRect>();
    // A radius far too large on purpose, to show that it is cut down to fit the item.
    ImageOn(Widget("item", inner, {50.0f, 50.0f}))->cornerRadius = 1000.0f;
    ImageOn(Widget("free", canvas));

    const DrawList& list = Built();
    ASSERT_EQ(list.ui().size(), 2u);
    // Compared as screen rectangles, since the clip is in pixels and not in canvas units.
    const engine::Rect o = outer->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Rect i = inner->GetComponent<engine::RectTransform>()->ScreenRect();
    const DrawList::UiDraw& item = list.ui()[0];
    // The left and right edges come from the inner area, the top and bottom from the outer one.
    EXPECT_EQ(item.clip.min, glm::vec2(i.x, o.y));
    EXPECT_EQ(item.clip.max, glm::vec2(i.x + i.width, o.y + o.height));
    EXPECT_FLOAT_EQ(item.cornerRadius, item.rect.width * 0.5f) << "at most half the shorter side";
    // This image is outside both areas and has no clip at all.
    EXPECT_TRUE(list.ui()[1].clip.IsNone());

    // Moved out of its outer area, nothing of the inner one shows.
    inner->GetComponent<engine::RectTransform>()->anchoredPosition = glm::vec2(1000.0f, 0.0f);
    // The inner area now spans 950 to 1050 canvas units from the middle, while the outer one ends
    // at 200. Nothing is shared, so the item is dropped from the list and only the free image is
    // left.
    EXPECT_EQ(Built().ui().size(), 1u);
}

TEST_F(DrawListBuild, ARebuiltListKeepsNoEntryOfAnEarlierFrame)
{
    GameObject* canvas = Canvas(0);
    auto* label = Widget("label", canvas)->AddComponent<engine::Label>();
    // Long enough to need memory of its own, so an entry reused in a later frame would have
    // something real to carry over.
    label->text = "a longer text than fits in a short string's room";
    ImageOn(Widget("image", canvas))->sprite = "Sprites/one";
    ASSERT_EQ(Built().ui().size(), 2u);
    // With the label gone the image moves from index 1 to index 0, where the text entry was. Its
    // kind and sprite must be the image's own.
    label->gameObject()->SetActive(false);
    const DrawList& list = Built();
    ASSERT_EQ(list.ui().size(), 1u);
    EXPECT_EQ(list.ui()[0].kind, DrawList::UiDraw::Kind::Quad);
    EXPECT_EQ(list.ui()[0].sprite, "Sprites/one");
}
