#include "play_ui/mission_toast_ui_controller.h"

#include <string>

#include "audio/audio_manager.h"
#include "data/game_data.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/text_localization_controller.h"
#include "play_ui/anchored_move.h"
#include "play_ui/play_scene_ui_controller.h"
#include "play_ui/ui_particle_effect.h"
#include "ui/open_panel_list.h"

MissionToastUIController* MissionToastUIController::_instance = nullptr;

namespace {
engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

glm::vec2 PivotInCanvas(const engine::RectTransform& rect)
{
    const engine::Rect r = rect.CanvasRect();
    return {r.x + rect.pivot.x * r.width, r.y + rect.pivot.y * r.height};
}

bool ScreenIsOpen() { return OpenPanelList::AnyShown(); }

// Only when a screen is open: with none the step follows on the same frame, as its timings say.
engine::WaitUntil ScreensClosed()
{
    return engine::WaitUntil{[] { return !ScreenIsOpen(); }};
}
}  // namespace

void MissionToastUIController::Awake() { _instance = this; }

void MissionToastUIController::OnDestroy()
{
    if (_instance == this) _instance = nullptr;
}

void MissionToastUIController::Start()
{
    if (_localRectTransform) _originPos = _localRectTransform->anchoredPosition;
    if (engine::RectTransform* gift = RectOf(_giftIconObj)) _giftIconOriginPos = gift->anchoredPosition;
}

// A screen opened over a toast on show covers it whole, gift and burst included, until it closes.
void MissionToastUIController::Update()
{
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) return;
    const float alpha = ScreenIsOpen() ? 0.0f : 1.0f;
    if (group->alpha != alpha) group->alpha = alpha;
}

// Toasts queue: missions completed together are shown one after the other, never on top of each other.
void MissionToastUIController::PlayOnAction(int32_t missionIndex)
{
    // Between two toasts nothing shows, but the queue is still being worked through: the waiting routine
    // picks up the new slot in its turn.
    if (!_isAction && _actionList.empty()) {
        _isAction = true;
        StartRoutine(ToastCoroutine(missionIndex));
    }
    _actionList.push_back(missionIndex);
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance) hud->SetMissionNotiUIState();
}

// One toast's life: slide in, fly the gift to the mission button, burst, slide out, then the next in the queue.
// Under an open screen it waits before each step, so the player sees every step of it.
engine::Routine MissionToastUIController::ToastCoroutine(int32_t missionIndex)
{
    if (ScreenIsOpen()) co_await ScreensClosed();
    AudioManager::PlayEffect("Sounds/SFX/mission_clear");
    if (_giftEffect) _giftEffect->Stop();
    if (engine::RectTransform* gift = RectOf(_giftIconObj)) {
        _giftIconObj->SetActive(true);
        gift->anchoredPosition = _giftIconOriginPos;
    }
    if (auto* title = _missionText ? _missionText->gameObject()->GetComponent<TextLocalizationController>() : nullptr) {
        const auto type = static_cast<int32_t>(GameData::GetMissionType(missionIndex));
        title->SetLocalizationString("Mission_Title0" + std::to_string(type));
    }
    if (_localRectTransform) {
        engine::Tween::Kill(_localRectTransform->gameObject());  // the last slide-out ends this very frame
        _localRectTransform->anchoredPosition = _originPos;
        AnchoredMove::To(_localRectTransform, SHOWN_POSITION, SLIDE_DURATION, engine::Ease::InOutQuad);
    }
    co_await engine::WaitSeconds{SHOW_DURATION};
    if (ScreenIsOpen()) co_await ScreensClosed();

    FlyGiftToTarget();
    co_await engine::WaitSeconds{FLY_DURATION};

    if (engine::RectTransform* gift = RectOf(_giftIconObj)) {
        engine::Tween::Kill(_giftIconObj);  // its flight ends this frame: it has arrived
        gift->anchoredPosition = _giftTarget;
        _giftIconObj->SetActive(false);
    }
    if (_giftEffect) {
        engine::RectTransform* effect = RectOf(_giftEffect->gameObject());
        engine::RectTransform* gift = RectOf(_giftIconObj);
        if (effect && gift) effect->anchoredPosition += PivotInCanvas(*gift) - PivotInCanvas(*effect);
        _giftEffect->Play();
    }
    co_await engine::WaitSeconds{BURST_DURATION};
    if (ScreenIsOpen()) co_await ScreensClosed();

    if (_localRectTransform)
        AnchoredMove::To(_localRectTransform, GONE_POSITION, SLIDE_DURATION, engine::Ease::InOutQuad);
    if (!_actionList.empty()) _actionList.erase(_actionList.begin());
    _isAction = false;
    if (_actionList.empty()) co_return;
    co_await engine::WaitSeconds{NEXT_TOAST_DELAY};

    _isAction = true;
    StartRoutine(ToastCoroutine(_actionList.front()));
}

// The target is measured in the gift's own canvas units, wherever the mission button sits in the hierarchy.
void MissionToastUIController::FlyGiftToTarget()
{
    engine::RectTransform* gift = RectOf(_giftIconObj);
    if (!gift) return;
    _giftTarget = gift->anchoredPosition;
    if (!_targetTransform) return;  // nowhere to fly: it bursts where it is
    _giftTarget += PivotInCanvas(*_targetTransform) - PivotInCanvas(*gift);
    AnchoredMove::To(gift, _giftTarget, FLY_DURATION, engine::Ease::InQuad);
}
