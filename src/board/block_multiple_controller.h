#pragma once
// The numbers floating over the blocks (2 to the power of the tier) and the reward spark that flies
// from a newly found building. Labels follow lent blocks by index, repositioned after every frame's updates.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

class BlockMultipleController : public engine::Behaviour {
public:
    static BlockMultipleController* Instance;

    // --- set by the scene
    engine::Prefab _labelPrefab;
    engine::GameObject* BLOCK_MULTIPLE_TEXT_TRANSFORM = nullptr;
    engine::RectTransform* CanvasRect = nullptr;
    engine::GameObject* _rewardFxObject = nullptr;
    glm::vec2 gap{0.0f, -30.0f};

    // --- state
    int32_t _mapSize = 0;
    bool _isOnDisplay = true;
    std::vector<engine::Label*> _multipleTextList;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void InitMultipleText(int32_t size);
    void SetOnDisplay();
    void StartRewardFXFromPos(engine::GameObject* target);

    // The number shown for a tier: 2 to its power, held to the table's range for any tier it is given.
    static int32_t GetMultipleNumber(int64_t tier);

private:
    glm::vec2 ProjectToCanvas(const glm::vec3& world) const;
};
