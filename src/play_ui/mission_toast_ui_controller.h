#pragma once
// The toast that slides in when a mission has just been completed: its title, then a gift that flies into the
// mission button and bursts there. Missions completed while a toast shows wait in a queue and follow one by one.
// Both scenes have one. It never shows over a screen: a toast waits for an open screen to close before it
// starts or takes its next step, and one on show fades out of sight while a screen covers the board.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
}  // namespace engine
class UIParticleEffect;

class MissionToastUIController : public engine::Behaviour {
public:
    static constexpr float SLIDE_DURATION = 0.5f;    // in and out, ease-in-out
    static constexpr float SHOW_DURATION = 1.0f;     // before the gift flies
    static constexpr float FLY_DURATION = 0.4f;      // the gift's flight to its icon
    static constexpr float BURST_DURATION = 0.5f;    // the burst at the icon plays out before the slide-out
    static constexpr float NEXT_TOAST_DELAY = 0.5f;  // after the slide-out began
    static inline const glm::vec2 SHOWN_POSITION{0.0f, 0.0f};
    static inline const glm::vec2 GONE_POSITION{-1300.0f, 0.0f};

    static MissionToastUIController* _instance;

    // --- set in the scene
    engine::Label* _missionText = nullptr;  // with a TextLocalizationController
    engine::GameObject* _giftIconObj = nullptr;
    UIParticleEffect* _giftEffect = nullptr;
    engine::RectTransform* _localRectTransform = nullptr;  // the toast
    engine::RectTransform* _targetTransform = nullptr;     // where the gift flies: the mission button

    // --- state
    std::vector<int32_t> _actionList;  // completed slots waiting; the head is the one shown
    glm::vec2 _giftIconOriginPos{0.0f};
    glm::vec2 _originPos{0.0f};  // the toast's rest position, off screen
    bool _isAction = false;

    void Awake() override;
    void Start() override;   // remembers the rest positions
    void Update() override;  // hides the toast while a screen is open
    void OnDestroy() override;

    void PlayOnAction(int32_t missionIndex);
    engine::Routine ToastCoroutine(int32_t missionIndex);

private:
    void FlyGiftToTarget();

    glm::vec2 _giftTarget{0.0f};  // where the gift icon lands, in its own anchored position
};
