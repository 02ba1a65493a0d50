#include "engine/render/draw_list_builder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/letterbox.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

namespace {
constexpr float ALPHA_OPAQUE = 0.999f;
constexpr float DISABLED_GREY = 0.75f;
constexpr float DISABLED_BRIGHTNESS = 0.92f;
constexpr float DISABLED_ALPHA = 0.8f;
constexpr float PRESSED_BRIGHTNESS = 0.82f;
const std::string ALBEDO = "_Albedo";
const std::string COLOR = "_Color";
const std::string TINT = "_TintColor";
const std::string EMISSION = "_EmissionColor";

// Transforms a local box to the world and returns the box around it.
void WorldBounds(const glm::mat4& m, const Mesh::Bounds& local, glm::vec3& outMin, glm::vec3& outMax)
{
    outMin = glm::vec3(1e30f);
    outMax = glm::vec3(-1e30f);
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                               (i & 4) ? local.max.z : local.min.z);
        const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
        outMin = glm::min(outMin, w);
        outMax = glm::max(outMax, w);
    }
}

uint64_t Mix(uint64_t h, uint64_t part) { return h ^ (part + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2)); }

// The same mesh in the very same colours gets the same key, whatever frame or object it comes from.
uint64_t StateKey(const DrawList::MeshDraw& d)
{
    uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(d.mesh.get()));
    for (const glm::vec4* c : {&d.color, &d.emission}) {
        for (int i = 0; i < 4; ++i) {
            uint32_t bits = 0;
            std::memcpy(&bits, &(*c)[i], sizeof bits);
            h = Mix(h, bits);
        }
    }
    return h;
}

// How much bigger the rectangle is drawn than its layout size: the transform scales that reached it.
float DrawnScale(const RectTransform& rect, const Rect& screen, float canvasScale)
{
    const Rect layout = rect.rect();
    if (std::abs(layout.height) > 1e-3f) return std::abs(screen.height / (layout.height * canvasScale));
    if (std::abs(layout.width) > 1e-3f) return std::abs(screen.width / (layout.width * canvasScale));
    return 1.0f;
}
}  // namespace

glm::vec4 DrawListBuilder::Tint::Apply(glm::vec4 color) const
{
    const float luminance = glm::dot(glm::vec3(color), glm::vec3(0.299f, 0.587f, 0.114f));
    const glm::vec3 rgb = glm::mix(glm::vec3(color), glm::vec3(luminance), grey) * brightness;
    return glm::vec4(rgb, color.a * alpha);
}

// One walk over the objects for the 3D part and the root canvases, then the interface trees in order.
void DrawListBuilder::Build(const std::vector<std::unique_ptr<GameObject>>& objects, glm::ivec2 screen, DrawList& out,
                            float cover)
{
    out.Clear();
    out.screen = screen;
    out.frame = Time::frameCount();
    out.switches.shadows = RenderSettings::shadows();
    out.switches.bloom = RenderSettings::postEffect(RenderSettings::PostEffect::Bloom);
    out.switches.grading = RenderSettings::postEffect(RenderSettings::PostEffect::ColorGrading);
    out.switches.ambient = RenderSettings::ambientLight();
    _canvases.clear();
    // The view is the camera picking uses too.
    if (const Camera* camera = Camera::main()) {
        out.view = {true, camera->WorldToCameraMatrix(), camera->ProjectionMatrix(), camera->transform()->position(),
                    camera->backgroundColor};
    }
    for (const auto& object : objects) {
        if (object->transform().parent()) continue;
        if (object->activeSelf() && !object->IsMarkedForDestroy()) {
            if (const auto* canvas = object->GetComponent<Canvas>()) _canvases.push_back(canvas);
        }
        AddSubtree(*object, out);
    }
    Sort(out);

    std::stable_sort(_canvases.begin(), _canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    // The interface keeps to its column: a box sliding in from the side appears at the column's edge, as on a
    // phone. Only the backdrops that cover the column reach the screen's sides (RectTransform::ScreenRect).
    _column = {};
    _screenWidth = static_cast<float>(screen.x);
    if (const Letterbox::Area column = Letterbox::Column(screen); column.size.x < screen.x) {
        _column.min.x = static_cast<float>(column.origin.x);
        _column.max.x = static_cast<float>(column.origin.x + column.size.x);
    }
    for (const Canvas* canvas : _canvases) AddTree(*canvas->gameObject(), canvas->ScaleFactor(), _column, {}, out);
    AddFocusRing(screen, out);
    AddCover(screen, cover, out);
}

// The scene's own backdrop colour over everything: the frame reads as the clear colour it comes out of. Without a
// camera there is no scene to come out of.
void DrawListBuilder::AddCover(glm::ivec2 screen, float cover, DrawList& out)
{
    if (cover <= 0.0f || !out.view.present) return;
    DrawList::UiDraw& d = out.AddUi();
    d.kind = DrawList::UiDraw::Kind::Quad;
    d.rect = {0.0f, 0.0f, static_cast<float>(screen.x), static_cast<float>(screen.y)};
    d.color = glm::vec4(glm::vec3(out.view.background), std::min(cover, 1.0f));
    d.clip = {};
    d.cornerRadius = 0;
    d.sprite.clear();
}

// Two rings of four bars just outside the focused button, light inside dark, over everything: the focus is
// always on a button nothing covers. The dark edge is twice as wide as the light ring: on the cream panels it is
// all of the ring that shows, and it must read at a glance.
void DrawListBuilder::AddFocusRing(glm::ivec2 screen, DrawList& out)
{
    const Button* focused = EventSystem::Focused();
    const RectTransform* rect = focused ? focused->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    const EventSystem::RingColors colors = EventSystem::FocusRingColors();
    const Rect r = rect->ScreenRect();
    const float w = std::max(2.0f, std::round(FOCUS_RING_SHARE * static_cast<float>(screen.y)));
    struct Ring {
        float gap, width;
        glm::vec4 color;
    };
    for (const Ring& ring : {Ring{w, FOCUS_EDGE_WIDTHS * w, colors.outer}, Ring{0.0f, w, colors.inner}}) {
        const float gap = ring.gap, bw = ring.width;
        const Rect o{r.x - gap, r.y - gap, r.width + 2 * gap, r.height + 2 * gap};  // the ring's inner edge
        const Rect bars[] = {{o.x - bw, o.y - bw, o.width + 2 * bw, bw},
                             {o.x - bw, o.y + o.height, o.width + 2 * bw, bw},
                             {o.x - bw, o.y, bw, o.height},
                             {o.x + o.width, o.y, bw, o.height}};
        for (const Rect& bar : bars) {
            DrawList::UiDraw& d = out.AddUi();
            d.kind = DrawList::UiDraw::Kind::Quad;
            d.rect = bar;
            d.color = ring.color;
            d.clip = {};
            d.cornerRadius = 0;
            d.sprite.clear();
        }
    }
}

// A shown object and its children: a hidden or doomed branch is passed over whole (the pooled blocks' models).
void DrawListBuilder::AddSubtree(const GameObject& object, DrawList& out)
{
    if (!object.activeSelf() || object.IsMarkedForDestroy()) return;
    if (!object.components().empty()) AddObject(object, out);
    for (const Transform* child : object.transform().children()) AddSubtree(*child->gameObject(), out);
}

// What one shown object adds of the 3D part: the sun, its mesh, its particles.
void DrawListBuilder::AddObject(const GameObject& object, DrawList& out)
{
    const MeshRenderer* renderer = nullptr;
    const ParticleSystem* particles = nullptr;
    const Light* light = nullptr;
    for (const auto& component : object.components()) {
        const Component* c = component.get();
        if (!renderer && (renderer = dynamic_cast<const MeshRenderer*>(c))) continue;
        if (!particles && (particles = dynamic_cast<const ParticleSystem*>(c))) continue;
        if (!light) light = dynamic_cast<const Light*>(c);
    }
    if (light && !out.sun.present) {
        out.sun = {true, glm::normalize(object.transform().forward()), light->color, light->intensity, light->shadows};
    }
    if (particles) {
        out.particlesLive = out.particlesLive || particles->IsAlive();
        if (particles->enabled()) {
            for (const ParticleSystem::Particle& p : particles->particles()) {
                if (p.color.a > 0.0f && p.size > 0.0f) out.particles.push_back({p.position, p.size, p.color});
            }
        }
    }
    if (!renderer || !renderer->mesh || renderer->mesh->positions.empty()) return;

    const Material& m = renderer->material;
    const glm::vec4 color = m.GetColor(ALBEDO) * m.GetColor(COLOR) * m.GetColor(TINT);
    if (color.a <= 0.0f) return;  // nothing of it shows
    DrawList::MeshDraw draw{renderer->mesh, object.transform().LocalToWorldMatrix(), color,
                            m.HasProperty(EMISSION) ? m.GetColor(EMISSION) : glm::vec4(0.0f)};
    WorldBounds(draw.model, renderer->mesh->LocalBounds(), draw.boundsMin, draw.boundsMax);
    draw.castShadows = renderer->castShadows;
    draw.isStatic = renderer->isStatic;
    draw.backdrop = renderer->backdrop;
    draw.stateKey = StateKey(draw);
    (color.a < ALPHA_OPAQUE ? out.transparent : out.opaque).push_back(std::move(draw));
}

// Opaque front to back by the far side of each object's bounds, so that early depth tests spare the pixels of
// a wide ground under the board from shading; see-through back to front by their origins. Depths go by steps
// of DEPTH_ORDER_STEP, ties by state and place: the camera's matrices carry float noise from frame to frame, and
// surfaces at one depth (shores on the ground) must not trade places, which would change the pixels where they
// meet from one frame, or one cached layer, to the next.
void DrawListBuilder::Sort(DrawList& out) const
{
    const glm::mat4& view = out.view.view;
    for (DrawList::MeshDraw& d : out.opaque) {
        const glm::vec3 center = (d.boundsMin + d.boundsMax) * 0.5f;
        d.viewDepth = (view * glm::vec4(center, 1.0f)).z + glm::length(d.boundsMax - d.boundsMin) * 0.5f;
    }
    for (DrawList::MeshDraw& d : out.transparent) d.viewDepth = (view * d.model[3]).z;
    const auto key = [](const DrawList::MeshDraw& d) {
        return std::make_tuple(std::round(d.viewDepth / DEPTH_ORDER_STEP), d.stateKey, d.model[3].x, d.model[3].y,
                               d.model[3].z);
    };
    std::sort(out.opaque.begin(), out.opaque.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    std::sort(out.transparent.begin(), out.transparent.end(),
              [&](const auto& a, const auto& b) { return key(b) < key(a); });
}

// One interface object and its children, depth first: later siblings paint over earlier ones.
void DrawListBuilder::AddTree(const GameObject& object, float canvasScale, DrawList::Clip clip, Tint tint,
                              DrawList& out)
{
    if (!object.activeSelf() || object.IsMarkedForDestroy()) return;
    const RectTransform* rect = nullptr;
    bool scrolls = false;
    for (const auto& component : object.components()) {
        const Component* c = component.get();
        if (const auto* button = dynamic_cast<const Button*>(c)) {
            if (!button->interactable) {
                tint.grey = std::max(tint.grey, DISABLED_GREY);
                tint.brightness *= DISABLED_BRIGHTNESS;
                tint.alpha *= DISABLED_ALPHA;
            } else if (button->isPressed()) {
                tint.brightness *= PRESSED_BRIGHTNESS;
            }
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(c)) {
            tint.alpha *= group->alpha;
        } else if (!rect && (rect = dynamic_cast<const RectTransform*>(c))) {
        } else if (dynamic_cast<const ScrollRect*>(c)) {
            scrolls = true;
        }
    }
    if (rect && rect->reachesBesideColumn && !_column.IsNone()) {
        const Rect r = rect->ScreenRect();
        if (clip.min.x == _column.min.x) clip.min.x = r.x;
        if (clip.max.x == _column.max.x) clip.max.x = r.x + r.width;
    }
    if (rect && scrolls) {
        const Rect r = rect->ScreenRect();
        clip.min = glm::max(clip.min, glm::vec2(r.x, r.y));
        clip.max = glm::min(clip.max, glm::vec2(r.x + r.width, r.y + r.height));
        if (clip.min.x >= clip.max.x || clip.min.y >= clip.max.y) return;  // nothing of it shows
    }
    if (rect) {
        for (const auto& component : object.components()) {
            if (const auto* image = dynamic_cast<const Image*>(component.get())) {
                const glm::vec4 color = tint.Apply(image->color);
                if (color.a <= 0.0f) continue;
                const Rect r = rect->ScreenRect();
                if (r.width <= 0 || r.height <= 0) continue;
                DrawList::UiDraw& d = out.AddUi();
                d.kind = DrawList::UiDraw::Kind::Quad;
                d.rect = r;
                d.color = color;
                d.clip = clip;
                if (r.x <= 0.5f && r.x + r.width >= _screenWidth - 0.5f) {  // a backdrop beside the column too
                    if (d.clip.min.x == _column.min.x) d.clip.min.x = DrawList::Clip{}.min.x;
                    if (d.clip.max.x == _column.max.x) d.clip.max.x = DrawList::Clip{}.max.x;
                }
                d.cornerRadius =
                    std::clamp(image->cornerRadius * canvasScale, 0.0f, std::min(r.width, r.height) * 0.5f);
                d.sprite = image->sprite;
            } else if (const auto* label = dynamic_cast<const Label*>(component.get())) {
                if (label->color.a <= 0.0f || label->text.empty()) continue;
                const glm::vec4 color = tint.Apply(label->color);
                if (color.a <= 0.0f) continue;
                const Rect r = rect->ScreenRect();
                const float scale = DrawnScale(*rect, r, canvasScale);
                if (scale <= 1e-3f) continue;
                DrawList::UiDraw& d = out.AddUi();
                d.kind = DrawList::UiDraw::Kind::Text;
                d.rect = r;
                d.color = color;
                d.clip = clip;
                d.text = label->text;
                d.font = label->font;
                // Laid out at the canvas size and scaled with the quad, so a label that pops in keeps one texture.
                d.pixelSize = static_cast<int>(std::lround(label->fontSize * canvasScale));
                d.wrapWidth = static_cast<int>(std::floor(r.width / scale));
                d.alignment = label->alignment == Label::Alignment::Left    ? DrawList::Align::Left
                              : label->alignment == Label::Alignment::Right ? DrawList::Align::Right
                                                                            : DrawList::Align::Center;
                d.scale = scale;
            }
        }
    }
    for (const Transform* child : object.transform().children())
        AddTree(*child->gameObject(), canvasScale, clip, tint, out);
}

}  // namespace engine
