#include "play_ui/block_view_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "board/block_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "play/background_manager.h"

namespace {
void SetLayerDeep(engine::GameObject* object, const std::string& layer)
{
    object->SetLayer(layer);
    for (engine::Transform* child : object->transform().children()) SetLayerDeep(child->gameObject(), layer);
}

// The view's turn relative to the camera.
glm::quat ViewTurn()
{
    return glm::angleAxis(glm::radians(-BlockViewController::PITCH_DEGREES), glm::vec3(1.0f, 0.0f, 0.0f)) *
           glm::angleAxis(glm::radians(BlockViewController::YAW_DEGREES), glm::vec3(0.0f, 1.0f, 0.0f));
}

// The matrix from an object's space to the space of one of its ancestors.
glm::mat4 MatrixUpTo(const engine::Transform* t, const engine::Transform* ancestor)
{
    glm::mat4 m(1.0f);
    for (; t && t != ancestor; t = t->parent()) m = t->LocalMatrix() * m;
    return m;
}

template <typename Fn>
void ForEachRenderer(engine::GameObject* object, const Fn& fn)
{
    if (auto* r = object->GetComponent<engine::MeshRenderer>()) fn(*r);
    for (engine::Transform* child : object->transform().children()) ForEachRenderer(child->gameObject(), fn);
}

}  // namespace

float BlockViewController::ParentScale(const engine::Transform* t)
{
    return t->parent() ? glm::length(glm::vec3(t->parent()->LocalToWorldMatrix()[0])) : 1.0f;
}

// Measured once per tier from the model's own vertices: the models differ too much for one fixed scale.
void BlockViewController::MeasureModel()
{
    if (_measuredTier < 0) {
        // A view floats over the board: its shadow would fall on the blocks below.
        ForEachRenderer(gameObject(), [](engine::MeshRenderer& r) { r.castShadows = false; });
    }
    _measuredTier = _block->GetTier();
    const int32_t count = static_cast<int32_t>(_block->_tierAnchor.size());
    if (_measuredTier < 1 || _measuredTier >= count) return;

    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    engine::Transform* root = transform();
    ForEachRenderer(_block->GetTierAnchor(_measuredTier), [&](engine::MeshRenderer& r) {
        if (!r.mesh || !r.gameObject()->activeInHierarchy()) return;
        const glm::mat4 m = MatrixUpTo(r.transform(), root);
        for (const glm::vec3& p : r.mesh->positions) {
            const glm::vec3 q(m * glm::vec4(p, 1.0f));
            low = glm::min(low, q);
            high = glm::max(high, q);
        }
    });
    if (low.x > high.x) return;  // nothing drawn at this tier
    _boundsCenter = 0.5f * (low + high);
    _boundsSize = glm::max(high - low, glm::vec3(1e-3f));
}

// Measured against the daylight sun, and capped: a building lifted further would glow.
float BlockViewController::NightBoost()
{
    const BackgroundManager* background = BackgroundManager::_instance;
    const float sun = background && background->_dirLight ? background->_dirLight->intensity : DAYLIGHT_INTENSITY;
    return std::clamp(DAYLIGHT_INTENSITY / std::max(sun, 1e-3f), 1.0f, MAX_NIGHT_BOOST);
}

// The sun moves with the day-night clip while the building shows, so its tint follows it; a tint above 1 makes
// up for a dim sun, and by day the building keeps its own colours.
void BlockViewController::ApplyDaylight()
{
    const float boost = NightBoost();
    if (std::abs(boost - _appliedBoost) < BOOST_STEP) return;
    _appliedBoost = boost;
    _block->SetBlockColor(glm::vec4(glm::vec3(*_daylightTint) * boost, _daylightTint->a));
}

void BlockViewController::KeepDaylight(const glm::vec4& tint)
{
    _daylightTint = tint;
    _appliedBoost = 0.0f;
    if (_block) ApplyDaylight();  // already on the first frame it draws
}

// Fits the turned model into its interface slot every frame, so it follows the layout, the window size and the tier.
void BlockViewController::LateUpdate()
{
    const engine::Camera* camera = engine::Camera::main();
    if (!_anchor || !_block || !camera || engine::Screen::height() <= 0) return;
    if (_block->GetTier() != _measuredTier) MeasureModel();
    if (_daylightTint) ApplyDaylight();

    // How wide the turned model is on screen per unit of scale: its box's corners seen from the camera.
    const glm::quat turn = ViewTurn();
    glm::vec2 extent(0.0f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 offset((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
        extent = glm::max(extent, glm::abs(glm::vec2(turn * (offset * _boundsSize))) * 2.0f);
    }

    const engine::Rect r = _anchor->ScreenRect();
    const glm::vec2 centre(r.x + 0.5f * r.width, r.y + 0.5f * r.height);
    const engine::Ray ray = camera->ScreenPointToRay(centre);
    const float unitsPerPixel = 2.0f * DISTANCE * std::tan(glm::radians(camera->fieldOfView) * 0.5f) /
                                static_cast<float>(engine::Screen::height());
    const float scale = FILL * std::min(r.width * unitsPerPixel / extent.x, r.height * unitsPerPixel / extent.y);

    engine::Transform* t = transform();
    if (ParentScale(t) < 1e-4f || !(scale > 0.0f)) {
        t->SetLocalScale(glm::vec3(0.0f));  // an anchor scaled to nothing (a closing box) shows nothing
        return;
    }
    const glm::quat rotation = camera->transform()->rotation() * turn;
    // The rectangle already shrinks with a scaled parent (a pop, a pressed button): the model must not twice.
    t->SetLocalScale(glm::vec3(scale / ParentScale(t)));
    t->SetRotation(rotation);
    t->SetPosition(ray.origin + ray.direction * DISTANCE - rotation * (_boundsCenter * scale));
}

// A live building for an interface slot: a block copy on the interface layer with the board-only lights off.
BlockController* BlockViewController::Build(const engine::Prefab& blockPrefab, engine::RectTransform* anchor,
                                            Lighting lighting)
{
    if (!anchor || !blockPrefab) return nullptr;
    engine::GameObject* object = engine::Instantiate(blockPrefab, anchor->transform());
    object->transform().SetLocalPosition(glm::vec3(0.0f));
    object->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    object->transform().SetLocalScale(glm::vec3(1.0f));
    SetLayerDeep(object, "UI");
    auto* block = object->GetComponent<BlockController>();
    if (!block) {
        engine::Log::Error("BlockViewController: the template made no block");
        return nullptr;
    }
    // Not InitTierAnchorForUI: our tier models draw through their direct children ("Body"), which it hides.
    block->InitTierAnchor();
    block->SetOnOffLightObject(false);
    auto* view = object->AddComponent<BlockViewController>();
    view->_anchor = anchor;
    view->_block = block;
    if (lighting == Lighting::Daylight) view->KeepDaylight(block->_originColor);
    return block;
}
