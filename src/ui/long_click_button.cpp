#include "ui/long_click_button.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

// The pad listens through the object's pointer handler, adding one when the scene gave none.
void LongClickButton::Awake()
{
    auto* handler = gameObject()->GetComponent<engine::PointerHandler>();
    if (!handler) handler = gameObject()->AddComponent<engine::PointerHandler>();
    handler->onPointerDown = [this](const engine::PointerEventData& e) { return OnPointerDown(e); };
    handler->onPointerUp = [this](const engine::PointerEventData& e) { return OnPointerUp(e); };
    handler->onBeginDrag = [this](const engine::PointerEventData& e) { return OnBeginDrag(e); };
    handler->onDrag = [this](const engine::PointerEventData& e) { return OnDrag(e); };
    handler->onEndDrag = [this](const engine::PointerEventData& e) { return OnEndDrag(e); };
}

// Holding past the hold time, without having dragged, makes the pad movable.
void LongClickButton::Update()
{
    if (!_pointerDown) return;
    _pointerDownTimer += engine::Time::deltaTime();
    if (_pointerDownTimer > _requiredHoldTime && !_pointerMove) {
        _pointerMove = true;
        transform()->SetLocalScale(glm::vec3(MOVABLE_SCALE));
        SetImageAlpha(1.0f);
    }
}

bool LongClickButton::OnPointerDown(const engine::PointerEventData&)
{
    _pointerDown = true;
    return true;
}

// A short press runs the event; a release after the hold time leaves the pad enlarged and movable until a drag ends.
bool LongClickButton::OnPointerUp(const engine::PointerEventData&)
{
    if (!_pointerDown || _pointerDownTimer >= _requiredHoldTime) return true;
    if (_onLongClick) _onLongClick();
    Reset();
    return true;
}

bool LongClickButton::OnBeginDrag(const engine::PointerEventData&)
{
    _isDragging = true;
    _pointerDown = false;
    return true;
}

// The interface is drawn flat over the picture: "under the pointer" is the pointer's place on the canvas.
bool LongClickButton::OnDrag(const engine::PointerEventData& eventData)
{
    if (!_pointerMove || !_isDragging) return true;
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return true;
    // The anchored position that puts the pivot at the pointer: the rectangle moves by the pointer's offset.
    const glm::vec2 pointer = canvas->ScreenToCanvas(eventData.position);
    const engine::Rect now = rect->CanvasRect();
    const glm::vec2 pivotNow(now.x + rect->pivot.x * now.width, now.y + rect->pivot.y * now.height);
    rect->anchoredPosition += pointer - pivotNow;
    return true;
}

bool LongClickButton::OnEndDrag(const engine::PointerEventData&)
{
    _isDragging = false;
    _pointerMove = false;
    transform()->SetLocalScale(glm::vec3(PLACED_SCALE));
    Reset();
    return true;
}

void LongClickButton::Reset()
{
    _pointerDown = false;
    _pointerDownTimer = 0.0f;
    StartRoutine(FadeImage());
}

engine::Routine LongClickButton::FadeImage()
{
    co_await engine::WaitSeconds{FADE_DELAY};
    SetImageAlpha(0.0f);
}

void LongClickButton::SetImageAlpha(float alpha)
{
    if (_buttonImage) _buttonImage->color.a = alpha;
}
