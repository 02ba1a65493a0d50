#pragma once
// The small pieces of the play interface, one builder each: the tier strip (part of the HUD's centre group),
// the screen flash before a share, and the mission-complete toast (which the world scene uses too).
#include <glm/glm.hpp>

namespace engine {
class Label;
class RectTransform;
class Transform;
}  // namespace engine
class FlashUIController;
class MinimapUIController;
class MissionToastUIController;

class SmallScreensLayout {
public:
    static MinimapUIController* BuildMinimap(engine::Transform* parent);
    static FlashUIController* BuildFlash();
    // target: where the toast's gift flies, the scene's mission button.
    static MissionToastUIController* BuildMissionToast(engine::RectTransform* target);

    // A white count or level that shrinks to fit: digits are drawn in the Latin font, since the Thai fonts have none.
    static engine::Label* NumberLabel(const char* name, engine::Transform* parent, glm::vec2 position, glm::vec2 size);
};
