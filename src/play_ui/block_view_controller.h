#pragma once
// Shows a block's 3D model inside an interface rectangle. The engine cannot yet draw a second camera into an
// image, so the model stands in the 3D scene a few units in front of the main camera, on the ray through the
// rectangle's centre, turned towards the camera as a board block is seen and scaled to fill the rectangle.
// It lives under its anchor, so it hides with it, and follows it every frame (slides, press effects).
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class RectTransform;
}
class BlockController;

class BlockViewController : public engine::Behaviour {
public:
    static constexpr float DISTANCE = 8.0f;        // in front of the camera, well before the board
    static constexpr float PITCH_DEGREES = 32.0f;  // seen from above, like the blocks on the board
    static constexpr float YAW_DEGREES = 45.0f;    // corner-on
    static constexpr float FILL = 0.85f;           // of the rectangle the model's bounds may take

    // --- set by whoever builds the view
    engine::RectTransform* _anchor = nullptr;
    BlockController* _block = nullptr;

    void LateUpdate() override;

    // A block of the template shown in the rectangle: on the "UI" layer, without its light, as a board block
    // looks. Null (and a log line) when the template makes no block.
    static BlockController* Build(const engine::Prefab& blockPrefab, engine::RectTransform* anchor);
    // How much t's parents scale it in the world (1 at the root): a 3D object fitted to a rectangle that already
    // shrinks with them divides it out.
    static float ParentScale(const engine::Transform* t);

private:
    void MeasureModel();

    int32_t _measuredTier = -1;
    glm::vec3 _boundsCenter{0.0f};  // of the shown tier's model, in the block's own space
    glm::vec3 _boundsSize{1.0f};
};
