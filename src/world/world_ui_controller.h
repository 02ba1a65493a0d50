#pragma once
// The root interface of the world scene: the opening logo, the quit question on the back key (the bottom of
// the scene's back stack), the offer to continue a saved game, and the switch of the country-select interface.
#include "engine/core/behaviour.h"

namespace engine {
class GameObject;
}

class WorldUIController : public engine::Behaviour {
public:
    static constexpr const char* LOGO_CLIP = "LogoAppearance";
    static WorldUIController* _instance;

    // --- set in the scene
    engine::GameObject* _logoUI = nullptr;  // with an AnimationPlayer holding LOGO_CLIP

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayLogoAction();
    void LogoUIOff();
    void SetOnOffCountrySelectUI(bool isOn);
    void SetOnContinuePopupUI(float delay);
    engine::Routine DelayContinuePopup(float delay);
    void BackButtonEvent();  // the quit question
};
