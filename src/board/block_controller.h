#pragma once
// One building block. Its object holds one model per tier (index 0 is the pooled look); only the
// model of the current tier is shown.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class TileController;

class BlockController : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> _tierAnchor;  // set by the block template
    int32_t _tier = 0;
    bool _isMerged = false;
    TileController* _tile = nullptr;
    TileController* _targetTile = nullptr;
    glm::vec4 _originColor{1.0f};

    void Awake() override;

    // --- tier
    void SetTierImmediate(int32_t tier);
    void SetTier(int32_t tier) { _tier = tier; }
    void ApplyTier();
    int32_t GetTier() const { return _tier; }
    void SetIsMerged(bool merged) { _isMerged = merged; }
    bool GetIsMerged() const { return _isMerged; }
    engine::GameObject* GetTierAnchor(int32_t tier) const;

    // --- models
    void InitTierAnchor();
    void InitTierAnchorForUI();
    void SetBlockColor(const glm::vec4& color);
    void SetBlockOriginColor() { SetBlockColor(_originColor); }
    void SetGray() { SetBlockColor({0.0f, 0.0f, 0.0f, 1.0f}); }
    void SetOnOffLightObject(bool isOn);
    void SetOnOffTierText(bool /*isOn*/) {}
};
