#pragma once
// Runs a game in the play scene: builds the board, turns swipes, arrow keys and item taps (or an item's block
// chosen by keys) into board operations, times each move, and detects the clear of the difficulty and the end
// of the game.
#include <glm/glm.hpp>

#include "board/play_board_controller.h"
#include "engine/core/behaviour.h"

namespace engine {
class Button;
class Camera;
class RectTransform;
}  // namespace engine
class BlockController;
class ItemTargetMarker;
class TileController;

class PlaySceneManager : public engine::Behaviour {
public:
    static PlaySceneManager* _instance;

    // --- set by the scene
    engine::Camera* _mainCam = nullptr;
    engine::RectTransform* _touchArea = nullptr;  // takes the swipes; a screen over the board covers it

    // --- state
    glm::vec3 _startPos{0.0f};
    glm::vec3 _oldPos{0.0f};
    bool _isInputEnable = true;
    bool _isSwipeStart = false;
    bool _isEvolveMode = false;
    bool _isDestroyMode = false;
    TileController* _touchedTile = nullptr;
    bool _skillModeTouchDown = false;
    bool _isZoomIn = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- touch area
    void PointerDown();
    void PointerUp();
    void OnDrag();

    // --- operations
    void ProcessSwipe(PlayBoardController::Direction dir);
    void SetOnOffInput(bool enabled) { _isInputEnable = enabled; }
    void SetOnOffEvolveMode(bool on);
    void SetOnOffDestroyMode(bool on);
    void CheckGameClear();
    void RegenerateGame();
    void RefreshItemButtons() const;  // the HUD's item buttons after every move, item action and restart
    // The block an armed item acts on when chosen by keys or a pad (its tile); null while no item is armed.
    TileController* GetItemTarget() const { return _itemTarget; }

    // --- timed routines
    engine::Routine ProcessSwipeCoroutine(PlayBoardController::Direction dir);
    engine::Routine DelayApplyMagicStick(BlockController* block);
    engine::Routine DelayedTutorialOn();
    engine::Routine DelayShowAdPopup(int32_t tier);  // the start-building offer of a new game
    engine::Routine DelayProgressMission();
    engine::Routine SetBgmVolumeCoroutine();
    engine::Routine ZoomOutAction();

    static float easeInOutQuad(float start, float end, float value);

private:
    TileController* _itemTarget = nullptr;
    ItemTargetMarker* _itemTargetMarker = nullptr;
    engine::Button* _focusSeen = nullptr;  // the interface's focus as this behaviour last saw it

    void HandleItemTarget();
    void HandleItemTargetKeys();
    void SetItemTarget(TileController* tile);
    void ApplyItem(BlockController* block);
    void HandleKeyboard();
    void HandlePadButtons();
    bool IsBoardUncovered(glm::vec2 screenPoint) const;
    bool BoardTakesKeys() const;
    bool CanTakeBoardKeys() const;
    TileController* RaycastTile(bool& hitAnything) const;
    void ApplyTierUp(BlockController* block);
    void ApplyCleaner(BlockController* block);
};
