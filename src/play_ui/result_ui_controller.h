#pragma once
// The result screen at the end of a game: the game-over form (the landmark was not built) and the clear form
// (it was). Dragging across the screen turns the camera around the board, up to 30 degrees either way; the
// music dips while the screen comes up. Restart, go back to the world map, continue a Master clear, or share.
#include "ui/panel_panel_controller.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class PointerHandler;
class RectTransform;
struct PointerEventData;
}  // namespace engine

class ResultUIController : public PanelPanelController {
public:
    static constexpr float SCROLL_ENABLE_DELAY = 1.6f;  // seconds of game time after opening
    static constexpr float SCROLL_PER_DEGREE = 6.44f;   // content units per degree of camera turn
    static constexpr float MAX_CAMERA_ANGLE = 30.0f;    // degrees each way: the landmark stays in view
    static constexpr float MUSIC_DIP_HOLD = 9.0f;       // the music stays ducked while the result is read

    static ResultUIController* Instance;

    // --- set in the scene
    engine::Label* _titleText = nullptr;  // each with a TextLocalizationController
    engine::Label* _subtitleText = nullptr;
    engine::Button* _restartButton = nullptr;
    engine::Button* _goToWorldButton = nullptr;
    engine::Button* _continueButton = nullptr;
    engine::Button* _shareButton = nullptr;
    engine::PointerHandler* _scrollView = nullptr;  // the horizontal drag area over the screen
    engine::RectTransform* _contents = nullptr;     // its content: the horizontal position turns the camera
    engine::CanvasGroup* _shareButtonCanvasGroup = nullptr;

    // --- state
    bool _isDrag = false;
    bool _isScrollEnable = false;  // from 1.6 s after opening until the player continues

    void Awake() override;
    void Start() override;  // binds the buttons and the drag area, starts hidden
    void Update() override;
    void OnDestroy() override;

    // --- the two forms
    void SetOnUI();
    void SetOnClearUI(bool isWithContinue);
    void CloseUI();
    void BackButtonEvent();

    // --- the drag area
    void OnBeginScroll();
    void OnEndScroll();
    void OnScroll(const engine::PointerEventData& e);
    void OnScrollValueChanged();

    // --- button handlers
    void OnClickRestartButton();
    void OnClickGoToWorldButton();
    void OnClickContinueButton();
    void OnClickShareButton();

    // --- timed routines
    engine::Routine DipMusicCoroutine();
    engine::Routine EnableScrollCoroutine();

private:
    void OpenCommon();
    void ReportWorldTourist();
    void ShowButtons(bool isRestart);
    void LoadScene(const char* sceneName);

    engine::RoutineId _enableScrollRoutine = 0;
    engine::RoutineId _musicDipRoutine = 0;
};
