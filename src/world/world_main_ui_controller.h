#pragma once
// The country-select interface of the world scene: the top bar (shop, free-item shortcut, missions with their
// badge, gifts), the bottom bar with the focused country's name, the position dots and the play or unlock
// group, and the focus by drag, arrow keys and unlock.
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "world/world_manager.h"

namespace engine {
class AnimationPlayer;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
}  // namespace engine
class SpriteChangeController;

class WorldMainUIController : public engine::Behaviour {
public:
    static constexpr const char* UNLOCK_CLIP = "ButtonUnlock";
    static constexpr float DRAG_TO_WORLD = -0.005f;  // world units per canvas unit dragged
    static WorldMainUIController* _instance;

    // --- set in the scene
    engine::RectTransform* _topUIAnchor = nullptr;
    engine::RectTransform* _bottomUIAnchor = nullptr;
    engine::GameObject* _countryUnlockObject = nullptr;
    engine::Button* _countryUnlockButton = nullptr;
    engine::Label* _countryUnlockText = nullptr;
    engine::Label* _countryUnlockNameText = nullptr;
    engine::GameObject* _countryPlayObject = nullptr;
    engine::Button* _countryPlayButton = nullptr;
    engine::AnimationPlayer* _buttonUnlockAni = nullptr;  // holds UNLOCK_CLIP
    engine::ParticleSystem* _unlockParticle = nullptr;
    engine::Label* _countryNameText = nullptr;
    engine::CanvasGroup* _countryNameUIGroup = nullptr;
    std::array<engine::Image*, WorldManager::COUNTRY_COUNT> _countryIndexDotImage{};
    glm::vec4 _dotEnabledColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _dotDisabledColor{1.0f, 1.0f, 1.0f, 0.3764706f};
    engine::GameObject* _swipeImage = nullptr;
    // --- the top bar
    engine::Button* _settingButton = nullptr;
    engine::Button* _shopButton = nullptr;
    engine::Button* _shopButton2 = nullptr;        // the free-item shortcut, shown while the free item is ready
    engine::Button* _missionButton = nullptr;      // with the badge child "Notice"
    engine::Button* _giftButton = nullptr;         // the gift screen is offered here
    SpriteChangeController* _notiImage = nullptr;  // 0: a count, 1: a reward is ready
    engine::Label* _notiCountText = nullptr;
    // --- state
    glm::vec3 _topUIOriginPos{0.0f};
    glm::vec3 _bottomUIOriginPos{0.0f};
    int32_t _selectedCountryIndex = 0;
    float _oldPosX = 0.0f;
    float _deltaX = 0.0f;
    float _screenWidthRatio = 1.0f;
    float _adRewardTimer = 0.0f;  // seconds since the free-item check last ran

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetOnOffUI(bool isOn);
    void SetCountryButtonState(int32_t index);
    void MoveRightCountry();
    void MoveLeftCountry();
    void MoveCountry(WorldManager::Country country);
    // --- the row drag, bound to the scene's drag area
    void OnBeginDrag();
    void OnDrag();
    void OnDragEnd();
    void CountryUnlock();
    void SetOnOffCountryName(bool isOn);
    engine::Routine CountryNameUIAction(bool isOn);
    void PlayCountrySelectButtonUnlockAction();
    engine::Routine CountrySelectButtonUnlockAction();
    void OnClickPlayButton();
    // --- the top bar
    void SetMissionNotiUIState();
    bool CheckAdReward() const;  // the free item can be taken now
    void OnClickSettingButton();
    void OnClickShopButton();
    void OnClickMissionButton();
    void OnClickGiftButton();

    // True while the play button's unlock animation runs (it is not clickable then).
    bool IsUnlockActionPlaying() const { return _unlockActionRoutine != 0; }

private:
    // The record's part runs even when the video's answer comes after this screen is gone.
    static void UnlockCountry(int32_t country);
    float PointerX() const;
    void Focus(int32_t index);
    engine::RoutineId _unlockActionRoutine = 0;
};
