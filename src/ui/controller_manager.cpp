/*
 * Turns presses of the four arrows into swipes on the play scene and shows or hides the pad. Each
 * arrow handler only pairs a direction with its image and goes through Press.
 */
#include "ui/controller_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "play/play_scene_manager.h"

ControllerManager* ControllerManager::_sharedInstance = nullptr;

void ControllerManager::Awake() { _sharedInstance = this; }

void ControllerManager::Start() { SetVisible(_isControllerOn); }

void ControllerManager::OnDestroy()
{
    if (_sharedInstance == this) _sharedInstance = nullptr;
}

void ControllerManager::PressUpperButton() { Press(PlayBoardController::Direction::Upper, _upperButtonImage); }
void ControllerManager::PressLowerButton() { Press(PlayBoardController::Direction::Lower, _LowerButtonImage); }
void ControllerManager::PressRightButton() { Press(PlayBoardController::Direction::Right, _rightButtonImage); }
void ControllerManager::PressLeftButton() { Press(PlayBoardController::Direction::Left, _leftButtonImage); }

void ControllerManager::Press(PlayBoardController::Direction dir, engine::Image* arrow)
{
    if (PlaySceneManager::_instance) PlaySceneManager::_instance->ProcessSwipe(dir);
    // The arrow turns fully opaque even when no play scene was there to take the swipe.
    if (arrow) arrow->color.a = 1.0f;
}

void ControllerManager::SetVisible(bool isVisible)
{
    // Stored even without a pad object, so GetControllerVisible returns the last requested state.
    _isControllerOn = isVisible;
    if (_virtualPad) _virtualPad->SetActive(isVisible);
}
