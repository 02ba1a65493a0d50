#pragma once
// The numbers floating over the blocks (2 to the power of the tier) and the reward spark that flies
// from a newly found building. Labels follow lent blocks by index, repositioned after every frame's updates.
// Each number sits on a dark plate at its block's front edge, scaled with the block as the camera shows it, so it
// reads on every country's ground by day and by night and never covers the building above it.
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
    glm::vec2 gap{0.0f, -30.0f};  // from the projected block: the spark's offset, and a label's at scale 1

    // --- the label's size rule: its scale follows the width of one board unit on the canvas
    static constexpr float REFERENCE_UNIT_WIDTH = 123.0f;    // canvas units, the play camera's usual view
    static constexpr float MIN_LABEL_SCALE = 0.7f;           // a far or small board still shows a readable number
    static constexpr float MAX_LABEL_SCALE = 1.5f;           // the landmark's close-up does not blow numbers up
    static inline const glm::vec2 PLATE_DROP{0.0f, -20.0f};  // below gap: the plate on the tile's front half
    static constexpr float PLATE_HEIGHT = 34.0f;             // canvas units at scale 1
    static constexpr float PLATE_PADDING = 11.0f;            // each side of the digits
    static constexpr float DIGIT_WIDTH = 15.5f;              // one digit of the label's font size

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
    // The label's scale for a board unit of the given canvas width and the block's own scale (0 while it pops in).
    static float LabelScale(float unitWidth, float blockScale);
    // The plate's width at scale 1 for a number of that many digits.
    static float PlateWidth(size_t digits);

private:
    glm::vec2 ProjectToCanvas(const glm::vec3& world) const;
    void PlaceLabel(engine::Label& label, const glm::vec3& blockPosition, float blockScale) const;
};
