#pragma once
// A pressable widget: runs onClick when pressed and released over it while interactable. Its look follows
// its state (the renderer dims a disabled button and darkens a pressed one).
#include <functional>

#include "engine/ui/pointer_handler.h"

namespace engine {

class Button : public PointerHandler {
public:
    bool interactable = true;
    std::function<void()> onClickAction;

    bool isPressed() const { return _pressed; }

    // A disabled button still takes its presses: a greyed button never lets a tap through to what is behind.
    bool OnPointerDown(const PointerEventData& e) override;
    bool OnPointerUp(const PointerEventData& e) override;
    bool OnPointerClick(const PointerEventData& e) override;  // taken only while interactable

private:
    bool _pressed = false;
};

}  // namespace engine
