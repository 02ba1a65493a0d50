#pragma once
// How to play: five picture pages side by side on a strip, paged with the next button or by dragging the strip,
// with a dot per page marking the current one. A flick moves one page; a slow drag snaps to the nearest page.
// The swipe and merge pages play a live board of the player's country while they are the page at rest. The
// interface draws over all 3D: while open, the HUD and the block numbers hide, as under the building collection.
#include <cstdint>
#include <vector>

#include "engine/tween/ease.h"
#include "ui/panel_panel_controller.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
struct PointerEventData;
}  // namespace engine
class TutorialBoardView;

class TutorialUIController : public PanelPanelController {
public:
    static constexpr float PAGE_WIDTH = 550.0f;        // page i shows at strip x = i * -PAGE_WIDTH
    static constexpr float PAGE_MOVE_DURATION = 0.3f;  // a page turn, quick enough to flick through
    static constexpr float DOT_DIM_ALPHA = 96.0f / 255.0f;

    static TutorialUIController* Instance;

    // --- set in the scene
    engine::Button* _closeButton = nullptr;
    engine::Button* _nextButton = nullptr;
    engine::Label* _nextButtonText = nullptr;                    // with a TextLocalizationController
    engine::RectTransform* _tutorialImageAnchor = nullptr;       // the strip; its pointer handler takes the drags
    std::vector<engine::RectTransform*> _tutorialRectTransform;  // the pages, in order
    std::vector<engine::Image*> _dotImage;
    std::vector<TutorialBoardView*> _boardViews;  // by page; null where the page has a still picture only

    // --- state
    int32_t _currIndex = 0;
    float _oldPosX = 0.0f;
    float _deltaX = 0.0f;            // the last drag step, positive when moving left
    float _screenWidthRatio = 1.0f;  // UI units per screen pixel
    bool _hidHud = false;            // the HUD and the block numbers were shown when the tutorial opened
    bool _hidNumbers = false;

    void Awake() override;
    void Start() override;  // binds the buttons and the strip, starts hidden
    void OnDestroy() override;

    void SetOnUI();
    void CloseUI();
    void BackButtonEvent();

    // --- the strip's drag events
    void StartDrag(const engine::PointerEventData& e);
    void OnDrag(const engine::PointerEventData& e);
    void DragEnd();

    void OnClickNextButton();

private:
    int32_t NearestPage() const;
    void RefreshIndicator();
    void MoveStripTo(float x, engine::Ease ease);
    void PlayCurrentBoard();
    void StopBoards();
    void HideBoardInterface();
    void RestoreBoardInterface();
};
