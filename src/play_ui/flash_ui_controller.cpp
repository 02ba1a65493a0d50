#include "play_ui/flash_ui_controller.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

FlashUIController* FlashUIController::Instance = nullptr;

void FlashUIController::Awake() { Instance = this; }

void FlashUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
}

void FlashUIController::Start()
{
    SetAlpha(0.0f);
    Close();
}

// The camera flash of a screenshot; asked for again, it restarts from white.
void FlashUIController::SetOnUI()
{
    _isPulse = false;
    Begin(glm::vec3(1.0f), 1.0f, HOLD_DURATION, FADE_DURATION);
}

void FlashUIController::SetOnPulse()
{
    if (_flashRoutine != 0 && !_isPulse) return;
    _isPulse = true;
    Begin(PULSE_COLOR, PULSE_ALPHA, 0.0f, PULSE_DURATION);
}

// A flash asked for again starts over from its full strength.
void FlashUIController::Begin(const glm::vec3& color, float alpha, float hold, float fade)
{
    if (!_flashImage) return;
    StopRoutine(_flashRoutine);
    engine::Tween::Kill(_flashImage->gameObject());
    _flashImage->gameObject()->SetActive(true);
    _flashImage->color = glm::vec4(color, alpha);
    if (auto* rect = _flashImage->gameObject()->GetComponent<engine::RectTransform>())
        rect->anchoredPosition = glm::vec2(0.0f);
    _flashRoutine = StartRoutine(FlashCoroutine(alpha, hold, fade));
}

// Full strength for a moment (none for a pulse), then a fade: a screenshot's flash says the picture was taken.
engine::Routine FlashUIController::FlashCoroutine(float alpha, float hold, float fade)
{
    SetAlpha(alpha);
    if (hold > 0.0f) co_await engine::WaitSeconds{hold};
    engine::Image* image = _flashImage;
    engine::Tween::Value(
        image->gameObject(), [image] { return image->color.a; }, 0.0f, fade, engine::Ease::Linear,
        [image](float a) { image->color.a = a; });
    co_await engine::WaitSeconds{fade};
    _flashRoutine = 0;
    _isPulse = false;
    Close();
}

// Parks the sheet off screen and hidden, so it never catches a press.
void FlashUIController::Close()
{
    if (!_flashImage) return;
    engine::Tween::Kill(_flashImage->gameObject());
    if (auto* rect = _flashImage->gameObject()->GetComponent<engine::RectTransform>())
        rect->anchoredPosition = HIDDEN_POSITION;
    SetAlpha(0.0f);
    _flashImage->gameObject()->SetActive(false);
}

void FlashUIController::SetAlpha(float alpha)
{
    if (_flashImage) _flashImage->color.a = alpha;
}
