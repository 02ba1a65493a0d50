#pragma once
// The credits: blocks of text that climb the screen in an endless loop over the scene's credits camera pose.
// Closing them brings back the scene's interface and camera, and the settings screen they were opened from.
#include <vector>

#include <glm/glm.hpp>

#include "ui/panel_panel_controller.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class CreditUIController : public PanelPanelController {
public:
    static constexpr float SCROLL_SPEED = 50.0f;  // layout units a second
    static constexpr float RESTART_Y = 1700.0f;   // a block above this goes back to _contentsPos

    static CreditUIController* Instance;

    // --- set in the scene
    engine::Button* _closeButton = nullptr;
    std::vector<engine::RectTransform*> _contentsTransform;  // top to bottom; the last is the lowest

    glm::vec2 _contentsPos{0.0f};  // where the last block stood when the screen was created

    void Awake() override;
    void Start() override;  // wires the close button and starts hidden
    void Update() override;
    void OnDestroy() override;

    void SetOnUI();
    void CloseUI();
    void BackButtonEvent();
};
