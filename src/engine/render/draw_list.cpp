/*
 * Compares two frames' draw lists to tell whether drawing again would show a difference, and
 * refills a list in place. Each file-local LooksLike overload judges one part, with handles, flags
 * and texts compared exactly and floats within a step, and the members combine them. Interface
 * entries live in a pool of which the first _uiCount are current, so Clear has to come before the
 * frame's first AddUi.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float PLACE_STEP = 1e-3f;           // world units or pixels: a tenth of a pixel at most
// About 0.0039: channels of 0.500 and 0.503 match, 0.500 and 0.505 do not.
constexpr float COLOUR_STEP = 1.0f / 255.0f;  // one display level
const float SUN_STEP_COS = std::cos(DrawList::SUN_STEP_DEGREES * 3.14159265f / 180.0f);

// NaN is never near anything, so a broken value keeps drawing rather than freezing.
bool Near(float a, float b, float step) { return std::abs(a - b) <= step; }

template <int N>
bool Near(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float step)
{
    for (int i = 0; i < N; ++i) {
        if (!Near(a[i], b[i], step)) return false;
    }
    return true;
}

bool Near(const glm::mat4& a, const glm::mat4& b, float step)
{
    for (int i = 0; i < 4; ++i) {
        if (!Near(a[i], b[i], step)) return false;
    }
    return true;
}

bool Near(const Rect& a, const Rect& b)
{
    return Near(glm::vec4(a.x, a.y, a.width, a.height), glm::vec4(b.x, b.y, b.width, b.height), PLACE_STEP);
}

bool LooksLike(const DrawList::MeshDraw& a, const DrawList::MeshDraw& b)
{
    // Bounds, depth and state key are left out because the builder derives them from the view,
    // mesh, model and colours. Meshes match by pointer, so vertices edited in place go unnoticed
    // here.
    return a.mesh == b.mesh && a.castShadows == b.castShadows && a.isStatic == b.isStatic && a.backdrop == b.backdrop &&
           Near(a.model, b.model, PLACE_STEP) && Near(a.color, b.color, COLOUR_STEP) &&
           Near(a.emission, b.emission, COLOUR_STEP);
}

bool LooksLike(const DrawList::UiDraw& a, const DrawList::UiDraw& b)
{
    if (a.kind != b.kind || !Near(a.rect, b.rect) || !Near(a.color, b.color, COLOUR_STEP) ||
        !Near(a.clip.min, b.clip.min, PLACE_STEP) || !Near(a.clip.max, b.clip.max, PLACE_STEP)) {
        return false;
    }
    // Only the fields of the entry's own kind count: entries are reused, so the others may hold
    // leftovers from an older frame.
    if (a.kind == DrawList::UiDraw::Kind::Quad)
        return a.sprite == b.sprite && Near(a.cornerRadius, b.cornerRadius, PLACE_STEP);
    return a.text == b.text && a.font == b.font && a.pixelSize == b.pixelSize && a.wrapWidth == b.wrapWidth &&
           a.alignment == b.alignment && Near(a.scale, b.scale, PLACE_STEP);
}

bool LooksLike(const DrawList::Sun& a, const DrawList::Sun& b)
{
    if (a.present != b.present) return false;
    // Two absent suns match whatever their other fields hold.
    if (!a.present) return true;
    // The day's clip turns the sun a little every frame; it only shades, so a degree is its step.
    return a.shadows == b.shadows && glm::dot(a.direction, b.direction) >= SUN_STEP_COS &&
           Near(a.color, b.color, COLOUR_STEP) && Near(a.intensity, b.intensity, COLOUR_STEP);
}

bool LooksLike(const DrawList::View& a, const DrawList::View& b)
{
    if (a.present != b.present) return false;
    return !a.present || (Near(a.view, b.view, PLACE_STEP) && Near(a.projection, b.projection, PLACE_STEP) &&
                          Near(a.position, b.position, PLACE_STEP) && Near(a.background, b.background, COLOUR_STEP));
}

bool LooksLike(const DrawList::Switches& a, const DrawList::Switches& b)
{
    if (a.shadows != b.shadows || a.bloom != b.bloom || a.grading != b.grading) return false;
    if (a.ambient.has_value() != b.ambient.has_value()) return false;
    return !a.ambient || Near(*a.ambient, *b.ambient, COLOUR_STEP);
}

template <typename T>
bool AllLookLike(std::span<const T> a, std::span<const T> b)
{
    if (a.size() != b.size()) return false;
    // Entries are matched by index, so the same entries in another order count as a change.
    for (size_t i = 0; i < a.size(); ++i) {
        if (!LooksLike(a[i], b[i])) return false;
    }
    return true;
}
}  // namespace

// Leaves screen and frame alone; the builder sets both right after. Resetting the count instead of
// clearing _ui keeps the entries and their strings' storage.
void DrawList::Clear()
{
    view = View{};
    sun = Sun{};
    switches = Switches{};
    opaque.clear();
    transparent.clear();
    particles.clear();
    particlesLive = false;
    _uiCount = 0;
}

DrawList::UiDraw& DrawList::AddUi()
{
    // The pool grows only when all its entries are in use. Growing can move them, so a reference
    // from an earlier call must not be used after the next one.
    if (_uiCount == _ui.size()) _ui.emplace_back();
    return _ui[_uiCount++];
}

size_t DrawList::QuadCount() const
{
    return static_cast<size_t>(
        std::count_if(ui().begin(), ui().end(), [](const UiDraw& d) { return d.kind == UiDraw::Kind::Quad; }));
}

size_t DrawList::TextCount() const { return ui().size() - QuadCount(); }

bool DrawList::LooksLike(const DrawList& shown) const
{
    // The engine:: prefix is needed because the member of the same name hides the free overloads,
    // and the explicit template argument lets the vectors convert to spans.
    return screen == shown.screen && particles.size() == shown.particles.size() &&
           engine::LooksLike(view, shown.view) && engine::LooksLike(sun, shown.sun) &&
           engine::LooksLike(switches, shown.switches) && AllLookLike<MeshDraw>(opaque, shown.opaque) &&
           AllLookLike<MeshDraw>(transparent, shown.transparent) && InterfaceLooksLike(shown.ui());
}

bool DrawList::DiffersOnlyInLight(const DrawList& shown) const
{
    // Borrowing the shown background makes that field compare equal while the rest of the view is
    // still checked. The sun's direction, colour and intensity and the ambient light are simply
    // not compared, so two identical lists give true as well.
    DrawList::View place = view;
    place.background = shown.view.background;
    return screen == shown.screen && particles.size() == shown.particles.size() && sun.present == shown.sun.present &&
           sun.shadows == shown.sun.shadows && switches.shadows == shown.switches.shadows &&
           switches.bloom == shown.switches.bloom && switches.grading == shown.switches.grading &&
           engine::LooksLike(place, shown.view) && AllLookLike<MeshDraw>(opaque, shown.opaque) &&
           AllLookLike<MeshDraw>(transparent, shown.transparent) && InterfaceLooksLike(shown.ui());
}

bool DrawList::UiDraw::LooksLike(const UiDraw& shown) const { return engine::LooksLike(*this, shown); }

bool DrawList::InterfaceLooksLike(std::span<const UiDraw> shown) const { return AllLookLike<UiDraw>(ui(), shown); }

}  // namespace engine
