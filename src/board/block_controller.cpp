#include "board/block_controller.h"

#include "engine/render/mesh_renderer.h"

namespace {
constexpr const char* NIGHT_LIGHT = "NIGHT_LIGHT";
constexpr const char* BODY = "Body";

// The tint of a model is the "_Color" of every renderer in it except its lit windows.
void ForEachBodyRenderer(engine::GameObject* model, const std::function<void(engine::MeshRenderer&)>& fn)
{
    if (model->name() == NIGHT_LIGHT) return;
    if (auto* r = model->GetComponent<engine::MeshRenderer>()) fn(*r);
    for (engine::Transform* child : model->transform().children()) ForEachBodyRenderer(child->gameObject(), fn);
}
}  // namespace

// The tint to restore after an item's highlight is read from a real model, so the scene's colours stay the truth.
void BlockController::Awake()
{
    if (_tierAnchor.size() < 2) return;
    bool found = false;
    ForEachBodyRenderer(_tierAnchor[1], [this, &found](engine::MeshRenderer& r) {
        if (!found) _originColor = r.material.GetColor("_Color");
        found = true;
    });
}

void BlockController::SetTierImmediate(int32_t tier)
{
    _tier = tier;
    ApplyTier();
}

void BlockController::ApplyTier()
{
    for (size_t i = 0; i < _tierAnchor.size(); ++i) _tierAnchor[i]->SetActive(static_cast<int32_t>(i) == _tier);
}

engine::GameObject* BlockController::GetTierAnchor(int32_t tier) const
{
    return _tierAnchor.at(static_cast<size_t>(tier));
}

// Every tier model starts hidden at the block's origin; the tier shown is switched on by SetTier.
void BlockController::InitTierAnchor()
{
    for (engine::GameObject* model : _tierAnchor) {
        model->transform().SetLocalPosition(glm::vec3(0.0f));
        model->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        model->SetActive(false);
    }
}

// For screens that show one building: the same models, without what only makes sense on the board.
void BlockController::InitTierAnchorForUI()
{
    InitTierAnchor();
    // A screen shows the building alone: its lights and extras go, its body (a child here) stays.
    for (engine::GameObject* model : _tierAnchor) {
        for (engine::Transform* child : model->transform().children()) {
            if (child->gameObject()->name() != BODY) child->gameObject()->SetActive(false);
        }
    }
}

// Tints every tier model (not the empty one), so the tint survives a tier change during an item mode.
void BlockController::SetBlockColor(const glm::vec4& color)
{
    for (size_t i = 1; i < _tierAnchor.size(); ++i) {
        ForEachBodyRenderer(_tierAnchor[i],
                            [&color](engine::MeshRenderer& r) { r.material.SetColor("_Color", color); });
    }
}

// The lit windows of every tier model follow the day-night cycle together.
void BlockController::SetOnOffLightObject(bool isOn)
{
    for (size_t i = 1; i < _tierAnchor.size(); ++i) {
        if (engine::GameObject* light = _tierAnchor[i]->FindChild(NIGHT_LIGHT)) light->SetActive(isOn);
    }
}
