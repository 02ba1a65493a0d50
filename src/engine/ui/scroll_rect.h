#pragma once
// A scroll area: dragging moves its content inside its viewport along one axis, clamped to the content's
// extent. normalizedPosition runs from 0 (start: top, or left) to 1 (end).
#include <functional>

#include "engine/ui/pointer_handler.h"

namespace engine {

class RectTransform;

class ScrollRect : public PointerHandler {
public:
    RectTransform* content = nullptr;
    bool vertical = true;
    std::function<void(float)> onValueChanged;  // normalized position after a change

    float normalizedPosition() const;
    void SetNormalizedPosition(float value);

    bool OnDrag(const PointerEventData& e) override;

protected:
    bool HandlesDrag() const override { return true; }  // a scroll area takes every press and drag over it

private:
    float Range() const;  // how far the content can move, canvas units
};

}  // namespace engine
