#pragma once
// Shows a block's 3D model inside an interface rectangle. The engine cannot yet draw a second camera into an
// image, so the model stands in the 3D scene a few units in front of the main camera, on the ray through the
// rectangle's centre, turned towards the camera as a board block is seen and scaled to fill the rectangle.
// It lives under its anchor, so it hides with it, and follows it every frame (slides, press effects).
#include <cstdint>
#include <optional>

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
    // A found building is lit by the scene's sun: by night it is brightened towards its daylight look, so that it
    // never reads as the dark silhouette of a building still to find.
    static constexpr float DAYLIGHT_INTENSITY = 1.1f;
    static constexpr float MAX_NIGHT_BOOST = 1.9f;
    static constexpr float BOOST_STEP = 0.01f;  // a smaller change of the sun is not worth a new tint

    enum class Lighting { Scene, Daylight };

    // --- set by whoever builds the view
    engine::RectTransform* _anchor = nullptr;
    BlockController* _block = nullptr;

    void LateUpdate() override;

    // Shows the building in tint, brightened by night as the sun sets (a found building); the scene lighting
    // gives the tint back to whoever sets it (a silhouette, an item's highlight).
    void KeepDaylight(const glm::vec4& tint);
    void UseSceneLighting() { _daylightTint.reset(); }

    // A block of the template shown in the rectangle: on the "UI" layer, without its light, as a board block
    // looks, or kept in daylight colours (a found building). Null (and a log line) when the template makes no block.
    static BlockController* Build(const engine::Prefab& blockPrefab, engine::RectTransform* anchor,
                                  Lighting lighting = Lighting::Scene);
    // How much t's parents scale it in the world (1 at the root): a 3D object fitted to a rectangle that already
    // shrinks with them divides it out.
    static float ParentScale(const engine::Transform* t);

private:
    // The tint factor that makes up for the scene's sun now: 1 by day, up to MAX_NIGHT_BOOST by night.
    static float NightBoost();
    void MeasureModel();
    void ApplyDaylight();

    int32_t _measuredTier = -1;
    glm::vec3 _boundsCenter{0.0f};  // of the shown tier's model, in the block's own space
    glm::vec3 _boundsSize{1.0f};
    std::optional<glm::vec4> _daylightTint;  // set while the building keeps its daylight colours
    float _appliedBoost = 0.0f;              // the tint factor last given to the block; 0: none yet
};
