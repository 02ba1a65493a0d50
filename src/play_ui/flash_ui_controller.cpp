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
    if (!_flashImage) return;
    // A flash asked for again restarts from white.
    StopRoutine(_flashRoutine);
    engine::Tween::Kill(_flashImage->gameObject());
    _flashImage->gameObject()->SetActive(true);
    if (auto* rect = _flashImage->gameObject()->GetComponent<engine::RectTransform>())
        rect->anchoredPosition = glm::vec2(0.0f);
    _flashRoutine = StartRoutine(FlashCoroutine());
}

// Full white for a moment, then a fade: the player sees that the picture was taken.
engine::Routine FlashUIController::FlashCoroutine()
{
    SetAlpha(1.0f);
    co_await engine::WaitSeconds{HOLD_DURATION};
    engine::Image* image = _flashImage;
    engine::Tween::Value(
        image->gameObject(), [image] { return image->color.a; }, 0.0f, FADE_DURATION, engine::Ease::Linear,
        [image](float a) { image->color.a = a; });
    co_await engine::WaitSeconds{FADE_DURATION};
    _flashRoutine = 0;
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
