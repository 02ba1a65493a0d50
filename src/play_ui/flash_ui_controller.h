#pragma once
// The white flash of the screen before a screenshot is shared: fully opaque at once, then fading out. The same
// sheet gives a big merge its pulse: a faint warm light that fades at once. Parked off screen and inactive
// between flashes, so it never takes a touch.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace engine {
class Image;
}

class FlashUIController : public engine::Behaviour {
public:
    static constexpr float HOLD_DURATION = 0.05f;  // game seconds at full white
    static constexpr float FADE_DURATION = 0.5f;   // the white fades off the board the screenshot showed
    static constexpr float PULSE_ALPHA = 0.28f;    // a glow over the board, never a white-out
    static constexpr float PULSE_DURATION = 0.22f;
    static inline const glm::vec3 PULSE_COLOR{1.0f, 0.93f, 0.72f};
    static inline const glm::vec2 HIDDEN_POSITION{5000.0f, 0.0f};

    static FlashUIController* Instance;

    // --- set in the scene
    engine::Image* _flashImage = nullptr;  // full screen; its object is the flash object

    void Awake() override;
    void Start() override;  // starts transparent and hidden
    void OnDestroy() override;

    void SetOnUI();
    void SetOnPulse();  // never cuts a screenshot's flash short
    bool IsPulsing() const { return _flashRoutine != 0 && _isPulse; }

private:
    void Begin(const glm::vec3& color, float alpha, float hold, float fade);
    engine::Routine FlashCoroutine(float alpha, float hold, float fade);
    void Close();
    void SetAlpha(float alpha);

    engine::RoutineId _flashRoutine = 0;
    bool _isPulse = false;
};
