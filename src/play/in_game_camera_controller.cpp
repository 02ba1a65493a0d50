#include "play/in_game_camera_controller.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

using engine::Ease;
using engine::Tween;

InGameCameraController* InGameCameraController::_instance = nullptr;

namespace {
constexpr float NINE_SIXTEEN = 0.5625f;
constexpr float TALL_SCREEN_SPAN = 0.10067734f;  // from 9:16 to 1125:2436
constexpr float FOLLOW_RATE = 3.0f;              // per second: the aim chases its target smoothly instead of snapping
}  // namespace

// The scene's camera placement is the reference that every later camera move returns to.
void InGameCameraController::Awake()
{
    _instance = this;
    _mainCamera = engine::Camera::main();
    if (_mainCamera) {
        _originPos = _mainCamera->transform()->localPosition();
        _originRotate = _mainCamera->transform()->localRotation();
    }
    _mainCamAnchor = transform()->parent();
}

void InGameCameraController::OnDestroy()
{
    if (_instance == this) _instance = nullptr;
}

// Screens taller than 9:16 pull every camera spot back along the same line, so the board still fits the width.
void InGameCameraController::Start()
{
    const glm::ivec2 screen = engine::Screen::size();
    const float r = static_cast<float>(screen.x) / static_cast<float>(std::max(screen.y, 1));
    if (r < NINE_SIXTEEN) {
        const float e = (NINE_SIXTEEN - r) / TALL_SCREEN_SPAN;
        const glm::vec3 delta = (_iphoneXOriginCameraPos - _originPos) * e;
        _inPlayCameraPos = _originPos + delta;
        _creditCameraPos = _originCreditCameraPos + delta;
        _noMoreMoveCameraPos = _originNoMoreCameraPos + delta;
    } else {
        _inPlayCameraPos = _originPos;
        _creditCameraPos = _originCreditCameraPos;
        _noMoreMoveCameraPos = _originNoMoreCameraPos;
    }
    if (_mainCamera) _mainCamera->transform()->SetLocalPosition(_inPlayCameraPos);
}

// A new camera move replaces the running one instead of fighting it.
void InGameCameraController::MoveTo(const glm::vec3& localPosition, float duration)
{
    if (!_mainCamera) return;
    Tween::Kill(_mainCamera->gameObject());
    Tween::MoveLocal(_mainCamera->transform(), localPosition, duration, Ease::InOutQuad);
}

// The landmark's celebration: fly in, then sway from side to side until the result screen takes over.
void InGameCameraController::SetZoomTarget(engine::GameObject* target)
{
    if (!_mainCamera || !target) return;
    _target = target;
    // The offsets are taken in the camera pivot's frame: the pivot is turned to look at the board
    // diagonally, and offsets along the world axes would leave the building out of view while the
    // camera flies in with its usual rotation.
    const engine::Transform* pivot = _mainCamera->transform()->parent();
    const glm::quat frame = pivot ? pivot->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 z = target->transform().position() + frame * glm::vec3(0.0f, 5.0f, -5.0f);
    _leftAniPos = z + frame * glm::vec3(-1.5f, 0.0f, 0.0f);
    _rightAniPos = z + frame * glm::vec3(1.5f, 0.0f, 0.0f);
    Tween::Kill(_mainCamera->gameObject());
    Tween::Move(_mainCamera->transform(), z, 1.5f, Ease::InOutQuad).OnComplete([this] {
        _isZoomInAction = true;
        Tween::Move(_mainCamera->transform(), _rightAniPos, 4.0f, Ease::InOutQuad).OnComplete([this] { Sway(true); });
    });
}

void InGameCameraController::Sway(bool toLeft)
{
    const glm::vec3 to = toLeft ? _leftAniPos : _rightAniPos;
    Tween::Move(_mainCamera->transform(), to, 8.0f, Ease::InOutQuad).OnComplete([this, toLeft] { Sway(!toLeft); });
}

// Back to the play position after the celebration; the landmark aim stops.
void InGameCameraController::SetZoomOut()
{
    if (!_mainCamera) return;
    Tween::Kill(_mainCamera->gameObject());
    _isZoomInAction = false;
    Tween::MoveLocal(_mainCamera->transform(), _inPlayCameraPos, 1.5f, Ease::InOutQuad);
}

void InGameCameraController::PlayGameCameraAction(float duration) { MoveTo(_inPlayCameraPos, duration); }
void InGameCameraController::PlayCreditCameraAction(float duration) { MoveTo(_creditCameraPos, duration); }
void InGameCameraController::PlayNoMoreMoveCameraAction(float duration) { MoveTo(_noMoreMoveCameraPos, duration); }

void InGameCameraController::SetMainCamAnchorRotate(float angleY)
{
    if (_mainCamAnchor) _mainCamAnchor->SetRotation(glm::angleAxis(glm::radians(angleY - 45.0f), glm::vec3(0, 1, 0)));
}

// After the tweens have moved the camera this frame: aim at the landmark while zoomed, else ease back to the rest.
void InGameCameraController::LateUpdate()
{
    if (!_mainCamera) return;
    engine::Transform* cam = _mainCamera->transform();
    const float k = std::clamp(engine::Time::deltaTime() * FOLLOW_RATE, 0.0f, 1.0f);
    if (_isZoomInAction && _target) {
        const glm::vec3 f = cam->forward();
        const glm::vec3 wanted = f + ((_target->transform().position() - cam->position()) - f) * k;
        cam->LookAt(cam->position() + wanted);
    } else {
        cam->SetLocalRotation(glm::normalize(glm::lerp(cam->localRotation(), _originRotate, k)));
    }
}
