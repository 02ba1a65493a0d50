#include "play_ui/tutorial_ui_controller.h"

#include <algorithm>
#include <cmath>

#include "board/block_multiple_controller.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "locale/text_localization_controller.h"
#include "play_ui/play_scene_ui_controller.h"
#include "play_ui/tutorial_board_view.h"
#include "ui/flick.h"
#include "ui/screen_protocol.h"

TutorialUIController* TutorialUIController::Instance = nullptr;

namespace {
constexpr int32_t LAST_PAGE = 4;

float CenterX(const engine::RectTransform& rect)
{
    const engine::Rect r = rect.CanvasRect();
    return r.x + 0.5f * r.width;
}
}  // namespace

void TutorialUIController::Awake()
{
    PanelPanelController::Awake();
    Instance = this;
}

void TutorialUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelPanelController::OnDestroy();
}

// The strip's drag is wired here, where the screen-to-canvas ratio is known.
void TutorialUIController::Start()
{
    ScreenProtocol::BindClose(_closeButton, this);
    ScreenProtocol::Bind(_nextButton, this, &TutorialUIController::OnClickNextButton);
    if (_tutorialImageAnchor) {
        if (auto* strip = _tutorialImageAnchor->gameObject()->GetComponent<engine::PointerHandler>()) {
            strip->onBeginDrag = [this](const engine::PointerEventData& e) {
                StartDrag(e);
                return true;
            };
            strip->onDrag = [this](const engine::PointerEventData& e) {
                OnDrag(e);
                return true;
            };
            strip->onEndDrag = [this](const engine::PointerEventData&) {
                DragEnd();
                return true;
            };
        }
    }
    if (const engine::RectTransform* root = gameObject()->GetComponent<engine::RectTransform>()) {
        if (const engine::Canvas* canvas = root->canvas()) _screenWidthRatio = 1.0f / canvas->ScaleFactor();
    }
    // With the scene, not on the first opening: the scene's objects are all there from its start.
    for (TutorialBoardView* view : _boardViews) {
        if (view) view->BuildModels();
    }
    StopBoards();
    ClosePanel();
}

// The tutorial always opens on its first page.
void TutorialUIController::SetOnUI()
{
    SetOnPanel(true);
    HideBoardInterface();
    _currIndex = 0;
    RefreshIndicator();
    if (_tutorialImageAnchor) {
        engine::Tween::Kill(_tutorialImageAnchor->gameObject());
        _tutorialImageAnchor->anchoredPosition = glm::vec2(0.0f);
    }
    PlayCurrentBoard();
    ScreenProtocol::PushBackKey(this);
}

void TutorialUIController::CloseUI()
{
    StopBoards();
    ClosePanel();
    RestoreBoardInterface();
    ScreenProtocol::RemoveBackKey(this);
}

// The live boards' models show through the panel, where the HUD's interface would draw over them.
void TutorialUIController::HideBoardInterface()
{
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance) {
        _hidHud = _hidHud || hud->gameObject()->activeSelf();
        hud->gameObject()->SetActive(false);
    }
    if (BlockMultipleController* numbers = BlockMultipleController::Instance) {
        _hidNumbers = _hidNumbers || numbers->gameObject()->activeSelf();
        numbers->gameObject()->SetActive(false);
    }
}

// Only what the tutorial hid comes back: a screen below it may have hidden the HUD itself.
void TutorialUIController::RestoreBoardInterface()
{
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance; hud && _hidHud)
        hud->gameObject()->SetActive(true);
    if (BlockMultipleController* numbers = BlockMultipleController::Instance; numbers && _hidNumbers)
        numbers->gameObject()->SetActive(true);
    _hidHud = _hidNumbers = false;
}

void TutorialUIController::BackButtonEvent() { CloseUI(); }

// The button turns the page; on the last page it starts again from the first.
void TutorialUIController::OnClickNextButton()
{
    ScreenProtocol::PlayButtonSound();
    _currIndex = _currIndex >= LAST_PAGE ? 0 : _currIndex + 1;
    MoveStripTo(static_cast<float>(_currIndex) * -PAGE_WIDTH, engine::Ease::InOutQuad);
    RefreshIndicator();
}

// --- dragging

void TutorialUIController::StartDrag(const engine::PointerEventData& e)
{
    // The finger takes the strip over from a page move still running; a live board would slide out of its window.
    if (_tutorialImageAnchor) engine::Tween::Kill(_tutorialImageAnchor->gameObject());
    StopBoards();
    _oldPosX = e.position.x * _screenWidthRatio;
}

// The strip follows the finger in canvas units; the dots follow the nearest page as it passes.
void TutorialUIController::OnDrag(const engine::PointerEventData& e)
{
    const float x = e.position.x * _screenWidthRatio;
    _deltaX = _oldPosX - x;
    if (_tutorialImageAnchor) _tutorialImageAnchor->anchoredPosition.x -= _deltaX;
    _oldPosX = x;
    _currIndex = NearestPage();
    RefreshIndicator();
}

// A flick turns one page in its direction; a slow drag settles on the nearest page.
void TutorialUIController::DragEnd()
{
    if (const int32_t step = Flick::Direction(_deltaX); step != 0) {
        _currIndex = std::clamp(_currIndex + step, 0, std::max(static_cast<int32_t>(_dotImage.size()) - 1, 0));
    } else {
        _currIndex = NearestPage();
    }
    RefreshIndicator();
    MoveStripTo(static_cast<float>(_currIndex) * -PAGE_WIDTH, engine::Ease::OutQuad);
}

// The page whose centre is closest to the screen's; on a tie the earlier page.
int32_t TutorialUIController::NearestPage() const
{
    const engine::RectTransform* screen = gameObject()->GetComponent<engine::RectTransform>();
    if (!screen) return _currIndex;
    const float screenX = CenterX(*screen);
    int32_t nearest = _currIndex;
    float best = 1000000.0f;
    for (size_t i = 0; i < _tutorialRectTransform.size(); ++i) {
        if (!_tutorialRectTransform[i]) continue;
        const float distance = std::abs(CenterX(*_tutorialRectTransform[i]) - screenX);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int32_t>(i);
        }
    }
    return nearest;
}

// The last page's button says that it shows the pages again, which it does (it wraps to the first).
void TutorialUIController::RefreshIndicator()
{
    for (size_t i = 0; i < _dotImage.size(); ++i) {
        if (_dotImage[i])
            _dotImage[i]->color = {1.0f, 1.0f, 1.0f, static_cast<int32_t>(i) == _currIndex ? 1.0f : DOT_DIM_ALPHA};
    }
    if (!_nextButtonText) return;
    if (auto* localized = _nextButtonText->gameObject()->GetComponent<TextLocalizationController>()) {
        localized->SetLocalizationString(_currIndex == LAST_PAGE ? "Tuto_View" : "Tuto_Next");
    }
}

// One page move at a time: a new one cancels the last, so the strip never ends between pages.
void TutorialUIController::MoveStripTo(float x, engine::Ease ease)
{
    if (!_tutorialImageAnchor) return;
    engine::RectTransform* strip = _tutorialImageAnchor;
    engine::Tween::Kill(strip->gameObject());
    strip->anchoredPosition.y = 0.0f;
    engine::Tween::Value(
        strip->gameObject(), [strip] { return strip->anchoredPosition.x; }, x, PAGE_MOVE_DURATION, ease,
        [strip](float value) { strip->anchoredPosition.x = value; });
    PlayCurrentBoard();
}

// Only the page at rest plays, and only once the strip has settled there (the board's start delay).
void TutorialUIController::PlayCurrentBoard()
{
    for (size_t i = 0; i < _boardViews.size(); ++i) {
        if (!_boardViews[i]) continue;
        if (static_cast<int32_t>(i) == _currIndex) {
            _boardViews[i]->Play();
        } else {
            _boardViews[i]->Stop();
        }
    }
}

void TutorialUIController::StopBoards()
{
    for (TutorialBoardView* view : _boardViews) {
        if (view) view->Stop();
    }
}
