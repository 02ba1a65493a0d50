#include "scenes/in_game_scene.h"

#include <string>

#include "board/block_multiple_controller.h"
#include "board/effect_manager.h"
#include "board/play_board_controller.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "play/play_scene_manager.h"
#include "scenes/board_prefabs.h"

using engine::GameObject;
using engine::Transform;

namespace {
// Camera: above the board, looking down at about 50 degrees, turned 45 degrees so the board is a diamond.
const glm::vec3 CAMERA_ANCHOR_EULER(0.0f, 45.0f, 0.0f);
const glm::vec3 CAMERA_LOCAL_POSITION(0.0f, 12.2f, -10.2f);
constexpr float CAMERA_FOV = 40.0f;
const glm::vec3 SUN_EULER(50.0f, -30.0f, 0.0f);

engine::Camera* BuildCamera()
{
    GameObject* anchor = GameObject::Create("MainCamAnchor");
    anchor->transform().SetLocalEulerAngles(CAMERA_ANCHOR_EULER);
    GameObject* cameraObject = GameObject::Create("Main Camera", &anchor->transform());
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition(CAMERA_LOCAL_POSITION);
    cameraObject->transform().LookAt(glm::vec3(0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = CAMERA_FOV;
    return camera;
}

engine::ParticleSystem* AddEffect(const std::string& name, Transform* parent, glm::vec4 color)
{
    GameObject* object = GameObject::Create(name, parent);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->startColor = color;
    system->endColor = glm::vec4(glm::vec3(color), 0.0f);
    return system;
}

void BuildEffects()
{
    GameObject* root = GameObject::Create("EffectManager");
    auto* effects = root->AddComponent<EffectManager>();
    effects->_undoEffect = AddEffect("UndoEffect", &root->transform(), {0.5f, 0.8f, 1.0f, 1.0f});
    effects->_cleanerEffect = AddEffect("CleanerEffect", &root->transform(), {0.9f, 0.8f, 0.7f, 1.0f});
    effects->_magicWandEffect = AddEffect("MagicWandEffect", &root->transform(), {1.0f, 0.9f, 0.3f, 1.0f});
    for (int i = 0; i < 4; ++i) {
        effects->_clearLowTierEffect.push_back(
            AddEffect("ClearLowTierEffect_" + std::to_string(i), &root->transform(), {0.7f, 1.0f, 0.6f, 1.0f}));
    }
    effects->_fireworkPrefab = &BoardPrefabs::BuildFirework;
}

GameObject* AddRect(const std::string& name, Transform* parent)
{
    GameObject* object = GameObject::Create(name, parent);
    object->SetLayer("UI");
    object->AddComponent<engine::RectTransform>();
    return object;
}

GameObject* BuildNumberLabel(Transform* parent)
{
    GameObject* object = AddRect("MultipleText", parent);
    object->GetComponent<engine::RectTransform>()->sizeDelta = {140.0f, 48.0f};
    auto* label = object->AddComponent<engine::Label>();
    label->font = "Fonts/Roboto-Thin_0";
    label->fontSize = 34;
    label->color = {1.0f, 1.0f, 1.0f, 1.0f};
    return object;
}

void BuildInterface(PlaySceneManager* driver)
{
    GameObject* canvasObject = AddRect("Canvas", nullptr);
    canvasObject->AddComponent<engine::Canvas>();

    // The full-screen touch area takes presses and drags for swipes.
    GameObject* touch = AddRect("TouchArea", &canvasObject->transform());
    touch->GetComponent<engine::RectTransform>()->Stretch();
    touch->AddComponent<engine::Image>()->color = glm::vec4(0.0f);
    auto* handler = touch->AddComponent<engine::PointerHandler>();
    handler->onPointerDown = [driver](const engine::PointerEventData&) { driver->PointerDown(); };
    handler->onPointerUp = [driver](const engine::PointerEventData&) { driver->PointerUp(); };
    handler->onDrag = [driver](const engine::PointerEventData&) { driver->OnDrag(); };

    GameObject* numbers = AddRect("BlockMultiple", &canvasObject->transform());
    auto* numbersRect = numbers->GetComponent<engine::RectTransform>();
    numbersRect->Stretch();
    auto* labels = numbers->AddComponent<BlockMultipleController>();
    labels->CanvasRect = numbersRect;
    GameObject* textRoot = AddRect("BLOCK_MULTIPLE_TEXT_TRANSFORM", &numbers->transform());
    textRoot->GetComponent<engine::RectTransform>()->Stretch();
    labels->BLOCK_MULTIPLE_TEXT_TRANSFORM = textRoot;
    labels->_labelPrefab = &BuildNumberLabel;

    GameObject* spark = AddRect("RewardFx", &numbers->transform());
    spark->GetComponent<engine::RectTransform>()->sizeDelta = {60.0f, 60.0f};
    auto* sparkImage = spark->AddComponent<engine::Image>();
    sparkImage->color = {1.0f, 0.9f, 0.4f, 1.0f};
    sparkImage->cornerRadius = 30.0f;
    sparkImage->raycastTarget = false;
    spark->SetActive(false);
    labels->_rewardFxObject = spark;
    labels->_rewardFxDestination = {-300.0f, 560.0f};  // the building-info corner of the HUD
}
}  // namespace

void InGameScene::Register() { engine::Engine::Instance().RegisterScene(NAME, &Build); }

void InGameScene::Build()
{
    engine::Camera* camera = BuildCamera();

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform().SetLocalEulerAngles(SUN_EULER);
    sun->AddComponent<engine::Light>();

    GameObject* boardObject = GameObject::Create("PlayBoard");
    GameObject* tileAnchor = GameObject::Create("TileAnchor", &boardObject->transform());
    auto* board = boardObject->AddComponent<PlayBoardController>();
    board->_tileAnchor = tileAnchor;
    board->_tilePrefab = &BoardPrefabs::BuildTile;
    for (int32_t c = 0; c < 8; ++c) board->_blockPrefabs[static_cast<size_t>(c)] = BoardPrefabs::Block(static_cast<WorldManager::Country>(c));

    BuildEffects();

    GameObject* driverObject = GameObject::Create("PlaySceneManager");
    auto* driver = driverObject->AddComponent<PlaySceneManager>();
    driver->_mainCam = camera;

    BuildInterface(driver);
}
