#pragma once
// The handle of the direction pad. A short press runs its event; holding it past the hold time enlarges the pad
// to show that it can be moved, and the drag that follows carries the pad under the pointer.
#include <functional>

#include "engine/core/behaviour.h"

namespace engine {
class Image;
class PointerHandler;
struct PointerEventData;
}  // namespace engine

class LongClickButton : public engine::Behaviour {
public:
    static constexpr float MOVABLE_SCALE = 1.3f;
    static constexpr float PLACED_SCALE = 1.1f;
    static constexpr float FADE_DELAY = 0.1f;         // the highlight lingers a moment after the pad settles
    static constexpr float DEFAULT_HOLD_TIME = 0.5f;  // long enough that a tap never picks the pad up

    // --- scene settings
    engine::Image* _buttonImage = nullptr;  // the highlight shown while the pad can be moved
    float _requiredHoldTime = DEFAULT_HOLD_TIME;
    std::function<void()> _onLongClick;

    // --- state
    bool _pointerDown = false;
    bool _pointerMove = false;
    float _pointerDownTimer = 0.0f;
    bool _isDragging = false;

    // Listens to the pointer handler on the same object, adding one when there is none.
    void Awake() override;
    void Update() override;

    // --- pointer events; the pad takes every one of them, so each answers true
    bool OnPointerDown(const engine::PointerEventData& eventData);
    bool OnPointerUp(const engine::PointerEventData& eventData);
    bool OnBeginDrag(const engine::PointerEventData& eventData);
    bool OnDrag(const engine::PointerEventData& eventData);
    bool OnEndDrag(const engine::PointerEventData& eventData);

private:
    void Reset();
    void SetImageAlpha(float alpha);
    engine::Routine FadeImage();
};
