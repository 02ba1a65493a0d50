#pragma once
// Keeps a panel inside the screen's safe area (clear of notches and rounded corners) by setting its anchors
// to the safe area's share of the screen, and follows a change (a rotation) from the next frame on.
#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"

class SafeAreaConroller : public engine::Behaviour {
public:
    engine::RectTransform* Panel = nullptr;  // its own layout, taken at creation
    engine::Rect LastSafeArea{0, 0, 0, 0};   // pixels

    void Awake() override;
    void Update() override;

    // The safe area in window pixels. The desktop window has no notch: it is the whole window.
    static engine::Rect ScreenSafeArea();

private:
    void Refresh();
};
