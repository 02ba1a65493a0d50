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
constexpr float PIXEL_INSET = 0.01f;  // pixels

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
    for (const engine::Image* image : _windowSeeThrough)
        _windowSeeThroughColors.push_back(image ? image->color : glm::vec4(0.0f));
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
        if (!view) continue;
        view->_onLiveChanged = [this] { RefreshWindowHole(); };
        view->BuildModels();
    }
    StopBoards();
    ClosePanel();
}

// Every frame the hole is open, as the window may have been resized: a clip already on whole pixels stays.
void TutorialUIController::LateUpdate()
{
    const engine::RectTransform* root = gameObject()->GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = root ? root->canvas() : nullptr;
    const float scale = canvas ? canvas->ScaleFactor() : 0.0f;
    if (!(scale > 0.0f)) return;
    for (engine::RectTransform* part : _pixelSnapped) {
        if (!part || !part->gameObject()->activeInHierarchy()) continue;
        const engine::Rect r = part->ScreenRect();
        const glm::vec2 lo(r.x, r.y), hi(r.x + r.width, r.y + r.height);
        // A hair inside the whole pixel: the drawing clips from the floor of the low edge to the ceiling of the high
        // one, so an edge a rounding error past the pixel would take the next row too.
        const glm::vec2 dLo = glm::round(lo) + PIXEL_INSET - lo, dHi = glm::round(hi) - PIXEL_INSET - hi;
        if (glm::all(glm::lessThan(glm::abs(dLo) + glm::abs(dHi), glm::vec2(1e-3f)))) continue;
        part->sizeDelta += (dHi - dLo) / scale;
        part->anchoredPosition += 0.5f * (dLo + dHi) / scale;
    }
}

// The tutorial always opens on its first page.
void TutorialUIController::SetOnUI()
{
    SetOnPanel(true);
    HideBoardInterface();
    _currIndex = 0;
    StopHiddenBoards();
    RefreshIndicator();
    if (_tutorialImageAnchor) {
        engine::Tween::Kill(_tutorialImageAnchor->gameObject());
        _tutorialImageAnchor->anchoredPosition = glm::vec2(0.0f);
    }
    PlayCurrentBoard(OPEN_LIVE_DELAY);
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
    // The finger takes the strip over from a page move still running. Either board may come into view.
    if (_tutorialImageAnchor) engine::Tween::Kill(_tutorialImageAnchor->gameObject());
    for (TutorialBoardView* view : _boardViews) {
        if (view) view->Show();
    }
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

bool TutorialUIController::IsPageInView(int32_t page) const
{
    if (page < 0 || static_cast<size_t>(page) >= _tutorialRectTransform.size() || !_tutorialRectTransform[page] ||
        !_tutorialImageAnchor || !_tutorialImageAnchor->transform()->parent())
        return false;
    const auto* window =
        _tutorialImageAnchor->transform()->parent()->gameObject()->GetComponent<engine::RectTransform>();
    if (!window) return false;
    const engine::Rect w = window->CanvasRect(), p = _tutorialRectTransform[static_cast<size_t>(page)]->CanvasRect();
    constexpr float SLACK = 0.5f;  // canvas units: a page flush with the window's edge is out of it
    return p.x + p.width > w.x + SLACK && p.x < w.x + w.width - SLACK;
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

// One page move at a time: a new one cancels the last, so the strip never ends between pages. The page moved to
// is live from the move's first frame; the others stop once they have slid out of the window.
void TutorialUIController::MoveStripTo(float x, engine::Ease ease)
{
    if (!_tutorialImageAnchor) return;
    engine::RectTransform* strip = _tutorialImageAnchor;
    engine::Tween::Kill(strip->gameObject());
    strip->anchoredPosition.y = 0.0f;
    // A board the strip sweeps past (the wrap from the last page back to the first) shows live on its way.
    const float from = strip->anchoredPosition.x;
    for (size_t i = 0; i < _boardViews.size(); ++i) {
        const float pageX = static_cast<float>(i) * -PAGE_WIDTH;
        if (_boardViews[i] && std::abs(pageX - std::clamp(pageX, std::min(from, x), std::max(from, x))) < PAGE_WIDTH)
            _boardViews[i]->Show();
    }
    engine::Tween::Value(
        strip->gameObject(), [strip] { return strip->anchoredPosition.x; }, x, PAGE_MOVE_DURATION, ease,
        [strip](float value) { strip->anchoredPosition.x = value; })
        .OnComplete([this] { StopHiddenBoards(); });
    PlayCurrentBoard(0.0f);
}

// The page at rest plays; one it already plays on (a drag let go on the same page) goes on.
void TutorialUIController::PlayCurrentBoard(float liveAfter)
{
    if (_currIndex < 0 || static_cast<size_t>(_currIndex) >= _boardViews.size()) return;
    if (TutorialBoardView* view = _boardViews[static_cast<size_t>(_currIndex)]; view && !view->IsPlaying())
        view->Play(liveAfter);
}

void TutorialUIController::StopHiddenBoards()
{
    for (size_t i = 0; i < _boardViews.size(); ++i) {
        if (_boardViews[i] && static_cast<int32_t>(i) != _currIndex) _boardViews[i]->Stop();
    }
}

void TutorialUIController::StopBoards()
{
    for (TutorialBoardView* view : _boardViews) {
        if (view) view->Stop();
    }
}

// One hole for every board: the box and the dimmer open over the whole page window while any is live, and the
// pages' own backings cover it but for their boards.
void TutorialUIController::RefreshWindowHole()
{
    const bool open = std::any_of(_boardViews.begin(), _boardViews.end(),
                                  [](const TutorialBoardView* v) { return v && v->IsLive(); });
    for (size_t i = 0; i < _windowSeeThrough.size() && i < _windowSeeThroughColors.size(); ++i) {
        if (_windowSeeThrough[i]) _windowSeeThrough[i]->color = open ? glm::vec4(0.0f) : _windowSeeThroughColors[i];
    }
    for (engine::GameObject* part : _windowLiveParts) {
        if (part) part->SetActive(open);
    }
}
