/*
 * Each frame compares the safe area with the last one seen and rewrites the panel's anchors only
 * when it differs.
 */
#include "ui/safe_area_conroller.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"

void SafeAreaConroller::Awake()
{
    Panel = gameObject()->GetComponent<engine::RectTransform>();
    Refresh();
}

void SafeAreaConroller::Update() { Refresh(); }

engine::Rect SafeAreaConroller::ScreenSafeArea()
{
    const glm::ivec2 size = engine::Screen::size();
    return {0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)};
}

// The panel's anchors follow the safe area as fractions of the screen, updated only when the area changes.
void SafeAreaConroller::Refresh()
{
    const engine::Rect area = ScreenSafeArea();
    // The remembered area starts as all zeros, so the first real window size counts as a change.
    if (area.x == LastSafeArea.x && area.y == LastSafeArea.y && area.width == LastSafeArea.width &&
        area.height == LastSafeArea.height) {
        return;
    }
    LastSafeArea = area;
    const glm::vec2 screen(engine::Screen::size());
    // A zero width or height would divide by zero below.
    if (!Panel || screen.x <= 0.0f || screen.y <= 0.0f) return;
    Panel->anchorMin = glm::vec2(area.x, area.y) / screen;
    // A 1920 by 1080 window gives anchors from (0, 0) to (1, 1).
    Panel->anchorMax = glm::vec2(area.x + area.width, area.y + area.height) / screen;
}
