#pragma once
// The start trigger of the first world opening in a run: the logo animation calls WorldSceneStartAction
// when it has played, and the opening chosen by the player's state runs on the world driver.
#include "engine/core/behaviour.h"
#include "engine/tween/ease.h"

class WorldCamAction : public engine::Behaviour {
public:
    // --- set in the scene
    float _worldStartCameraActionDuration = 1.5f;
    engine::Ease _tweenType = engine::Ease::InOutCubic;

    void WorldSceneStartAction();
};
