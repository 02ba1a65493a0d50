#pragma once
// Driver of the world scene: the sign-in gate on the first frame, the opening actions each time the scene
// opens (logo, return from a game, a first clear, the France announcement), the row of country models
// under one anchor that eases towards the focused country, and the camera poses.
// The country enumeration is needed by the records long before the world scene is built.
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "data/enums.h"
#include "engine/core/behaviour.h"
#include "engine/tween/ease.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class CountryController;

class WorldManager : public engine::Behaviour {
public:
    enum class Country : int32_t {
        Egypt = 0,
        USA = 1,
        China = 2,
        UK = 3,
        India = 4,
        Japan = 5,
        France = 6,
        Korea = 7,
        None = 8
    };
    static constexpr int32_t COUNTRY_COUNT = static_cast<int32_t>(Country::None);  // Egypt to Korea

    static WorldManager* _instance;

    // --- set in the scene
    std::array<CountryController*, COUNTRY_COUNT> _country{};
    engine::GameObject* _worldAnchor = nullptr;
    engine::Camera* _mainCam = nullptr;
    engine::Transform* _mainCamIdleTransform = nullptr;
    engine::Transform* _camActionStartTransform = nullptr;
    engine::Transform* _mainCamCreditTransform = nullptr;
    engine::Transform* _difficultySelectTransform = nullptr;
    // --- state
    glm::vec3 _targetPos{80.0f, 0.0f, -10.0f};  // where the anchor is heading

    void Awake() override;
    void Start() override;  // the sign-in gate
    void Update() override;
    void OnDestroy() override;

    // --- opening actions
    void DealyedStart();
    void PlayFirstLanchingAction();
    void PlayClearAction(float duration);
    void PlayNoneClearAction(float duration, engine::Ease tweenType);
    void PlayNewCountryAddedAction(float duration, engine::Ease tweenType);
    // True when Japan has reached Expert, France is still locked and the announcement was never shown.
    static bool IsFranceAnnouncementDue();
    // A country's progress in the player record; None for a country outside the record (or no record).
    static Enums::DifficultyState GetCountryProgress(int32_t country);

    // --- camera
    void WorldStartCameraAction(float duration, engine::Ease tweenType);
    void WorldCreditCameraAction();
    void SetDifficultyCameraAction(Country country, int32_t difficulty, float duration);

    // --- focus
    void SetFocusingCountry(Country country);
    Country GetNearestCountry() const;
    void AddTargetPosX(float posX);

    static constexpr float ANCHOR_EASE_RATE = 5.0f;  // per second, of the distance left

private:
    engine::Routine ClearActionRoutine(float duration);
    engine::Routine NoneClearActionRoutine(float duration, engine::Ease tweenType);
    engine::Routine NewCountryAddedActionRoutine(float duration, engine::Ease tweenType);
    void CameraTo(glm::vec3 position, glm::vec3 euler, float duration, engine::Ease ease);
    void ShowAllLandmarks();
    static void OfferContinue();
    void OpenSignIn();
};
