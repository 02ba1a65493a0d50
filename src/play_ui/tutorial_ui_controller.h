#pragma once
// How to play: five picture pages side by side on a strip, paged with the next button or by dragging the strip,
// with a dot per page marking the current one. A flick moves one page; a slow drag snaps to the nearest page.
// The swipe and merge pages play a live board of the player's country while they are the page at rest; a page
// turned to is live from the turn's first frame, and the one left stays live until it has slid away. The
// interface draws over all 3D: while open, the HUD and the block numbers hide, as under the building collection.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/ease.h"
#include "ui/panel_panel_controller.h"

namespace engine {
class Button;
class GameObject;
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
    // Opening, the first board goes live once the dimmer is up: 3D cannot fade in with the panel.
    static constexpr float OPEN_LIVE_DELAY = PanelPanelController::FADE_DURATION;

    static TutorialUIController* Instance;

    // --- set in the scene
    engine::Button* _closeButton = nullptr;
    engine::Button* _nextButton = nullptr;
    engine::Label* _nextButtonText = nullptr;                    // with a TextLocalizationController
    engine::RectTransform* _tutorialImageAnchor = nullptr;       // the strip; its pointer handler takes the drags
    std::vector<engine::RectTransform*> _tutorialRectTransform;  // the pages, in order
    std::vector<engine::Image*> _dotImage;
    std::vector<TutorialBoardView*> _boardViews;  // by page; null where the page has a still picture only
    // The box's and the dimmer's hole over the page window, open while any board is live: cleared originals and
    // their holed copies.
    std::vector<engine::Image*> _windowSeeThrough;
    std::vector<engine::GameObject*> _windowLiveParts;
    // The dimmer's clips around the hole: two see-through clips meeting inside a pixel both draw it, a dark line
    // across the screen, so their edges are kept on whole pixels.
    std::vector<engine::RectTransform*> _pixelSnapped;

    // --- state
    int32_t _currIndex = 0;
    float _oldPosX = 0.0f;
    float _deltaX = 0.0f;            // the last drag step, positive when moving left
    float _screenWidthRatio = 1.0f;  // UI units per screen pixel
    bool _hidHud = false;            // the HUD and the block numbers were shown when the tutorial opened
    bool _hidNumbers = false;
    std::vector<glm::vec4> _windowSeeThroughColors;  // as built

    void Awake() override;
    void Start() override;  // binds the buttons and the strip, starts hidden
    void LateUpdate() override;
    void OnDestroy() override;

    void SetOnUI();
    void CloseUI();
    void BackButtonEvent();

    // --- the strip's drag events
    void StartDrag(const engine::PointerEventData& e);
    void OnDrag(const engine::PointerEventData& e);
    void DragEnd();

    void OnClickNextButton();

    // Whether any of the page shows in the page window (the strip may stand between two pages).
    bool IsPageInView(int32_t page) const;

private:
    int32_t NearestPage() const;
    void RefreshIndicator();
    void MoveStripTo(float x, engine::Ease ease);
    void PlayCurrentBoard(float liveAfter);
    void StopHiddenBoards();
    void StopBoards();
    void RefreshWindowHole();
    void HideBoardInterface();
    void RestoreBoardInterface();
};
