#pragma once
// The on-screen direction pad of the board: four arrow buttons that each play one swipe. Whether it is shown
// is a scene setting (_isControllerOn), applied on its first frame; its handle can be held and dragged to a
// new place (LongClickButton).
#include "board/play_board_controller.h"
#include "engine/core/behaviour.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class ControllerManager : public engine::Behaviour {
public:
    static ControllerManager* _sharedInstance;

    // --- set in the scene
    bool _isControllerOn = false;
    engine::Image* _upperButtonImage = nullptr;
    engine::Image* _LowerButtonImage = nullptr;
    engine::Image* _rightButtonImage = nullptr;
    engine::Image* _leftButtonImage = nullptr;
    engine::GameObject* _virtualPad = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- the four buttons
    void PressUpperButton();
    void PressLowerButton();
    void PressRightButton();
    void PressLeftButton();

    // --- showing
    void SetVisible(bool isVisible);
    bool GetControllerVisible() const { return _isControllerOn; }
    engine::GameObject* GetVirtualPad() const { return _virtualPad; }

private:
    void Press(PlayBoardController::Direction dir, engine::Image* arrow);
};
