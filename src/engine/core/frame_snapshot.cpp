/*
 * Flattens what the scene would draw into two lists, so that two frames can be compared without
 * drawing either. Capture walks the objects in order: identities, flags and text hashes go into
 * _exact, while positions, colours and other measures go into _values, each with its kind of step
 * in _steps. LooksLike then asks for equality in the first and closeness within the step in the
 * second. Both snapshots must come from the same walk, since an entry's meaning lies only in its
 * position.
 */
#include "engine/core/frame_snapshot.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
constexpr float PLACE_STEP = 1e-3f;            // world or canvas units: a tenth of a pixel at most
constexpr float COLOUR_STEP = 1.0f / 255.0f;   // one display level
constexpr float SUN_STEP = 0.0087f;            // a rotation's component: about a degree

uint64_t Identity(const void* p) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)); }
// Text is reduced to one word, so a snapshot holds no strings and compares quickly.
uint64_t Hash(const std::string& s) { return std::hash<std::string>{}(s); }
}  // namespace

// The largest difference that still counts as unchanged; a kind not named here gets the fine place
// step.
float FrameSnapshot::Tolerance(Step step)
{
    switch (step) {
        case Step::Colour: return COLOUR_STEP;
        case Step::Sun: return SUN_STEP;
        default: return PLACE_STEP;
    }
}

// Both lists grow together, so _steps[i] always belongs to _values[i].
void FrameSnapshot::Add(float value, Step step)
{
    _values.push_back(value);
    _steps.push_back(step);
}

void FrameSnapshot::Add(glm::vec2 value, Step step)
{
    // Split into components, each judged alone: a change in red is not averaged away by steady
    // green and blue.
    for (int i = 0; i < 2; ++i) Add(value[i], step);
}

void FrameSnapshot::Add(glm::vec3 value, Step step)
{
    for (int i = 0; i < 3; ++i) Add(value[i], step);
}

void FrameSnapshot::Add(glm::vec4 value, Step step)
{
    for (int i = 0; i < 4; ++i) Add(value[i], step);
}

void FrameSnapshot::Capture(const std::vector<std::unique_ptr<GameObject>>& objects, glm::ivec2 screen)
{
    // Starts over on each capture; clearing a vector keeps its room, so repeated captures seldom
    // allocate.
    _values.clear();
    _steps.clear();
    _exact.clear();
    // Width in the upper 32 bits, height in the lower: 1920 by 1080 becomes 1920 * 2^32 + 1080.
    // The height goes through uint32_t so that sign extension cannot spill into the width.
    AddExact(static_cast<uint64_t>(screen.x) << 32 | static_cast<uint32_t>(screen.y));
    AddExact(RenderSettings::shadows());
    for (int i = 0; i < RenderSettings::POST_EFFECT_COUNT; ++i) AddExact(RenderSettings::postEffect(i));
    const std::optional<glm::vec4> ambient = RenderSettings::ambientLight();
    // Whether there is an ambient light is recorded apart from its colour, so switching it on or
    // off is a change whatever the colour.
    AddExact(ambient.has_value());
    if (ambient) Add(*ambient, Step::Colour);
    for (const auto& object : objects) AddObject(*object);
}

void FrameSnapshot::AddObject(const GameObject& object)
{
    const Transform& t = object.transform();
    AddExact(Identity(&object));
    AddExact(Identity(t.parent()));
    // Active is bit 0 and marked bit 1, so an active object awaiting destruction gives 3. Written
    // before the early return below, so hiding or showing an object is itself noticed.
    AddExact(static_cast<uint64_t>(object.activeSelf()) | static_cast<uint64_t>(object.IsMarkedForDestroy()) << 1);
    // A hidden object is not drawn: what it changes shows only once it is shown, and that is a change itself.
    if (!object.activeInHierarchy() || object.IsMarkedForDestroy()) return;
    AddExact(object.components().size());
    // The sun turns slowly through the day; its direction only shades, so it gets a coarser step.
    const Step turn = object.GetComponent<Light>() ? Step::Sun : Step::Place;
    // Local values are enough: when a parent moves, its own entry changes, and the parent's
    // identity above catches a move to another parent.
    Add(t.localPosition(), Step::Place);
    const glm::quat& q = t.localRotation();
    // q and -q are the same rotation but compare as different here, which costs at most a needless
    // redraw.
    Add(glm::vec4(q.x, q.y, q.z, q.w), turn);
    Add(t.localScale(), Step::Place);
    for (const auto& component : object.components()) {
        const Component* c = component.get();
        AddExact(Identity(c));
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(c)) {
            // The mesh is told apart by its address; its vertices are not looked at.
            AddExact(Identity(mesh->mesh.get()));
            AddExact(mesh->castShadows);
            for (const auto& [name, colour] : mesh->material.colors()) {
                // The name goes in beside its colour, so the same colour under another name counts
                // as a change.
                AddExact(Hash(name));
                Add(colour, Step::Colour);
            }
        } else if (const auto* light = dynamic_cast<const Light*>(c)) {
            Add(light->color, Step::Colour);
            // Intensity scales the colour, so it shares the colour's step.
            Add(light->intensity, Step::Colour);
            AddExact(static_cast<uint64_t>(light->shadows));
        } else if (const auto* camera = dynamic_cast<const Camera*>(c)) {
            Add(glm::vec3(camera->fieldOfView, camera->nearClip, camera->farClip), Step::Place);
            Add(camera->backgroundColor, Step::Colour);
        } else if (const auto* rect = dynamic_cast<const RectTransform*>(c)) {
            Add(rect->anchorMin, Step::Place);
            Add(rect->anchorMax, Step::Place);
            Add(rect->pivot, Step::Place);
            Add(rect->anchoredPosition, Step::Place);
            Add(rect->sizeDelta, Step::Place);
        } else if (const auto* graphic = dynamic_cast<const Graphic*>(c)) {
            // Every graphic records its colour; images and labels add their own parts below.
            Add(graphic->color, Step::Colour);
            if (const auto* image = dynamic_cast<const Image*>(c)) {
                AddExact(Hash(image->sprite));
                Add(image->cornerRadius, Step::Place);
            } else if (const auto* label = dynamic_cast<const Label*>(c)) {
                AddExact(Hash(label->text));
                AddExact(Hash(label->font));
                Add(label->fontSize, Step::Place);
                AddExact(static_cast<uint64_t>(label->alignment));
            }
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(c)) {
            Add(group->alpha, Step::Colour);
        } else if (const auto* button = dynamic_cast<const Button*>(c)) {
            // Interactable is bit 0 and pressed bit 1, so a press shows up even if no colour has
            // changed yet.
            AddExact(static_cast<uint64_t>(button->interactable) | static_cast<uint64_t>(button->isPressed()) << 1);
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(c)) {
            // Passing through uint32_t keeps a negative order within the low 32 bits: -1 becomes
            // 4294967295.
            AddExact(static_cast<uint64_t>(static_cast<uint32_t>(canvas->sortingOrder)));
        }
    }
}

bool FrameSnapshot::LooksLike(const FrameSnapshot& shown) const
{
    // Equal step lists also mean equally many values, which keeps the indexing below in range.
    if (_exact != shown._exact || _steps != shown._steps) return false;
    // A colour going from 0.500 to 0.503 stays within 1/255 (about 0.0039) and looks the same;
    // 0.505 does not. Against a snapshot that is kept, slow drift adds up: a move of 0.0004 per
    // frame passes the 0.001 place step on the third frame.
    for (size_t i = 0; i < _values.size(); ++i) {
        // NaN never looks like anything, so a broken value keeps drawing rather than freezing.
        if (!(std::abs(_values[i] - shown._values[i]) <= Tolerance(_steps[i]))) return false;
    }
    return true;
}

}  // namespace engine
