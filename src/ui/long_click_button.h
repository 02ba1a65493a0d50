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
    static constexpr float FADE_DELAY = 0.1f;

    // --- scene settings
    engine::Image* _buttonImage = nullptr;  // the highlight shown while the pad can be moved
    float _requiredHoldTime = 0.5f;
    std::function<void()> _onLongClick;

    // --- state
    bool _pointerDown = false;
    bool _pointerMove = false;
    float _pointerDownTimer = 0.0f;
    bool _isDragging = false;

    // Listens to the pointer handler on the same object, adding one when there is none.
    void Awake() override;
    void Update() override;

    // --- pointer events
    void OnPointerDown(const engine::PointerEventData& eventData);
    void OnPointerUp(const engine::PointerEventData& eventData);
    void OnBeginDrag(const engine::PointerEventData& eventData);
    void OnDrag(const engine::PointerEventData& eventData);
    void OnEndDrag(const engine::PointerEventData& eventData);

private:
    void Reset();
    void SetImageAlpha(float alpha);
    engine::Routine FadeImage();
};
