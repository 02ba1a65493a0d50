#pragma once
// The play scene's camera: fitted to the screen's aspect, moved between its play, credits and game-over
// poses, zoomed and swaying on the landmark when a difficulty is cleared, and turned smoothly every frame.
// The three poses are positions in the camera's pivot (the anchor the result screen turns); the zoom
// follows the building in the world.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class Camera;
}

class InGameCameraController : public engine::Behaviour {
public:
    static InGameCameraController* _instance;

    engine::Camera* _mainCamera = nullptr;
    glm::vec3 _originPos{0.0f};
    glm::quat _originRotate{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _iphoneXOriginCameraPos{0.0f, 22.7f, -15.7f};
    glm::vec3 _originCreditCameraPos{0.0f, 27.2f, -13.44f};
    glm::vec3 _originNoMoreCameraPos{0.0f, 22.2f, -13.44f};
    glm::vec3 _inPlayCameraPos{0.0f}, _creditCameraPos{0.0f}, _noMoreMoveCameraPos{0.0f};
    engine::GameObject* _target = nullptr;
    glm::vec3 _leftAniPos{0.0f}, _rightAniPos{0.0f};
    bool _isZoomInAction = false;
    engine::Transform* _mainCamAnchor = nullptr;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SetZoomTarget(engine::GameObject* target);
    void SetZoomOut();
    void PlayGameCameraAction(float duration);
    void PlayCreditCameraAction(float duration);
    void PlayNoMoreMoveCameraAction(float duration);
    void SetMainCamAnchorRotate(float angleY);
    engine::Camera* GetMainCamer() const { return _mainCamera; }

private:
    void MoveTo(const glm::vec3& localPosition, float duration);
    void Sway(bool toLeft);
};
