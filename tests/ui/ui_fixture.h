#pragma once
// The UI kit on the headless engine: a scene built through the engine as the game builds its scenes (so that
// behaviours wake once it is complete), the English table, in-memory preferences, and helpers that step real
// or game time and send touches and the back key through the engine's input queue.
#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "support/headless_engine.h"

namespace engine {
class Component;
}

class UiTest : public HeadlessEngine {
protected:
    void SetUp() override;

    void BuildScene(std::function<void()> builder);  // and runs its first frame
    void StepSeconds(double seconds);                // whole frames, rounded up

    // --- input, window pixels from the bottom left
    void Press(glm::vec2 point);
    void MoveTo(glm::vec2 point);
    void Release(glm::vec2 point);
    void Tap(glm::vec2 point);  // press, then release in the next frame
    void Tap(const engine::Component* widget) { Tap(CenterOf(widget)); }
    void PressBack();                                            // Escape down for one frame
    static glm::vec2 CenterOf(const engine::Component* widget);  // of its object's layout

    static int EffectCount(std::string_view path);  // sounds played so far
};
