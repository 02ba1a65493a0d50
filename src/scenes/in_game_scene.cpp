#include "scenes/in_game_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/block_multiple_controller.h"
#include "board/effect_manager.h"
#include "board/play_board_controller.h"
#include "data/game_data.h"
#include "data/scene_names.h"
#include "engine/core/animation_player.h"
#include "engine/core/build_settings.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "play/background_manager.h"
#include "play/day_night_ani_event.h"
#include "play/in_game_camera_controller.h"
#include "play/play_scene_manager.h"
#include "play_ui/play_scene_ui_controller.h"
#include "scenes/ads_ui/ads_layout.h"
#include "scenes/art/scenery_art.h"
#include "scenes/board_prefabs.h"
#include "scenes/play_ui/collection_layout.h"
#include "scenes/play_ui/hud_layout.h"
#include "scenes/play_ui/new_building_card_layout.h"
#include "scenes/play_ui/pause_layout.h"
#include "scenes/play_ui/result_layout.h"
#include "scenes/play_ui/small_screens_layout.h"
#include "scenes/play_ui/tutorial_layout.h"
#include "scenes/progress_ui/mission_layout.h"
#include "scenes/progress_ui/reward_layout.h"
#include "scenes/settings_ui/credit_layout.h"
#include "scenes/settings_ui/setting_layout.h"
#include "scenes/share_ui/share_layout.h"
#include "scenes/ui_kit/direction_pad_prefab.h"
#include "scenes/ui_kit/loading_ui_prefab.h"
#include "scenes/ui_kit/popup_ui_prefab.h"
#include "ui/ui_icon.h"

using engine::GameObject;
using engine::Transform;

namespace {
// Camera: on a pivot turned -45 degrees (the result screen turns it further), high above the board and
// looking down at about 55 degrees, so the board is a diamond.
const glm::vec3 CAMERA_ANCHOR_EULER(0.0f, -45.0f, 0.0f);
const glm::vec3 CAMERA_LOCAL_POSITION(0.0f, 20.6f, -14.25f);
constexpr float CAMERA_FOV = 24.0f;
constexpr float REWARD_SPARK_SIZE = 84.0f;
// The block numbers: near-white on a deep navy plate, about 9:1 over any ground, lit or not.
const glm::vec4 NUMBER_PLATE_COLOR{0.05f, 0.09f, 0.17f, 0.80f};
const glm::vec4 NUMBER_TEXT_COLOR{1.0f, 0.98f, 0.93f, 1.0f};
constexpr float NUMBER_FONT_SIZE = 27.0f;
// The board turned a quarter so that its axes run along the screen's diagonals: up-left is its +z.
const glm::vec3 BOARD_EULER(0.0f, -90.0f, 0.0f);
const glm::vec3 SUN_EULER(50.0f, -30.0f, 0.0f);
// The camera hangs from a turned anchor, so it looks at the board corner-on while its own moves stay simple.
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
    cameraObject->AddComponent<InGameCameraController>();
    return camera;
}

// The sun and the sky through the day: the clip's time is the hour of the day.
engine::AnimationPlayer::Clip DayNightClip(const std::string& name, engine::Light* sun, engine::Camera* camera,
                                           DayNightAniEvent* lights)
{
    engine::AnimationPlayer::Clip clip;
    clip.name = name;
    clip.length = 24.0f;
    clip.sample = [sun, camera](float hour) {
        const float daylight = std::clamp(std::sin((hour - 6.0f) / 12.0f * 3.14159265f) * 1.6f, 0.0f, 1.0f);
        const float dusk = std::clamp(1.0f - std::abs(daylight - 0.35f) * 3.0f, 0.0f, 1.0f);
        sun->intensity = 0.25f + 0.85f * daylight;
        sun->color = glm::mix(glm::vec3(0.55f, 0.62f, 0.95f), glm::vec3(1.0f, 0.97f, 0.9f), daylight) +
                     glm::vec3(0.25f, 0.08f, -0.1f) * dusk;
        const glm::vec3 day(0.55f, 0.75f, 0.95f), night(0.08f, 0.10f, 0.22f), evening(0.95f, 0.6f, 0.45f);
        camera->backgroundColor = glm::vec4(glm::mix(glm::mix(night, day, daylight), evening, dusk * 0.5f), 1.0f);
        sun->transform()->SetLocalEulerAngles({30.0f + 30.0f * daylight, -30.0f + (hour - 12.0f) * 4.0f, 0.0f});
    };
    clip.events = {{7.5f, [lights] { lights->SetOffBlockLight(); }}, {19.5f, [lights] { lights->SetOnBlockLight(); }}};
    return clip;
}

// The sun, the day-night clips that move it, and the scenery they light.
void BuildBackground(engine::Camera* camera)
{
    GameObject* sunObject = GameObject::Create("Directional Light");
    sunObject->transform().SetLocalEulerAngles(SUN_EULER);
    auto* sun = sunObject->AddComponent<engine::Light>();

    GameObject* root = GameObject::Create("BackgroundManager");
    auto* background = root->AddComponent<BackgroundManager>();
    background->_dirLight = sun;
    auto* lights = root->AddComponent<DayNightAniEvent>();
    background->_aniEvent = lights;
    auto* dayNight = root->AddComponent<engine::AnimationPlayer>();
    for (const char* clip : {"DayNight_Egypt", "DayNight_U.S.A", "DayNight_China", "DayNight_UK"}) {
        dayNight->AddClip(DayNightClip(clip, sun, camera, lights));
    }
    background->_dayNightAni = dayNight;

    for (int32_t c = 0; c < 8; ++c) {
        GameObject* base = SceneryArt::BuildScenery(static_cast<WorldManager::Country>(c), &root->transform());
        base->transform().SetLocalEulerAngles(BOARD_EULER);  // its far side lies behind the board as the camera sees it
        background->_baseCubeObj.push_back(base);
    }

    SceneryArt::BuildSea(&root->transform());

    GameObject* fireworks = GameObject::Create("Fireworks", &root->transform());
    const glm::vec3 spots[] = {{-2.5f, 1.0f, 2.5f}, {2.5f, 1.0f, 2.5f}, {0.0f, 1.5f, 3.5f}};
    const glm::vec4 colors[] = {{1.0f, 0.4f, 0.3f, 1}, {0.4f, 0.8f, 1.0f, 1}, {1.0f, 0.9f, 0.4f, 1}};
    for (size_t i = 0; i < 3; ++i) {
        GameObject* burst = GameObject::Create("Firework_" + std::to_string(i), &fireworks->transform());
        burst->transform().SetLocalPosition(spots[i]);
        auto* particles = burst->AddComponent<engine::ParticleSystem>();
        particles->burstCount = 70;
        particles->startSpeed = 5.0f;
        particles->lifetime = 1.6f;
        particles->loop = true;
        particles->duration = 1.2f + 0.3f * static_cast<float>(i);
        particles->startColor = colors[i];
        particles->endColor = glm::vec4(glm::vec3(colors[i]), 0.0f);
    }
    fireworks->SetActive(false);
    background->_fireworkObj = fireworks;
}

engine::ParticleSystem* AddEffect(const std::string& name, Transform* parent, glm::vec4 color)
{
    GameObject* object = GameObject::Create(name, parent);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->startColor = color;
    system->endColor = glm::vec4(glm::vec3(color), 0.0f);
    return system;
}

// One effect object per item, made up front so using an item never builds anything mid-move.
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
    effects->_mergeEffect = AddEffect("MergeEffect", &root->transform(), {1.0f, 0.9f, 0.5f, 1.0f});
}

GameObject* AddRect(const std::string& name, Transform* parent)
{
    GameObject* object = GameObject::Create(name, parent);
    object->SetLayer("UI");
    object->AddComponent<engine::RectTransform>();
    return object;
}

// The template of a block's number label: light digits on a dark rounded plate, which reads on the pale boards by
// day, the dark ones by night and over any building's colours. The controller sizes and places it.
GameObject* BuildNumberLabel(Transform* parent)
{
    GameObject* object = AddRect("MultipleText", parent);
    object->GetComponent<engine::RectTransform>()->sizeDelta = {BlockMultipleController::PlateWidth(1),
                                                                BlockMultipleController::PLATE_HEIGHT};
    auto* plate = object->AddComponent<engine::Image>();  // drawn before the label on the same object
    plate->color = NUMBER_PLATE_COLOR;
    plate->cornerRadius = 0.5f * BlockMultipleController::PLATE_HEIGHT;
    plate->raycastTarget = false;  // a press on a number is a press on the board
    auto* label = object->AddComponent<engine::Label>();
    label->font = "Fonts/Roboto-Regular_0";
    label->fontSize = NUMBER_FONT_SIZE;
    label->color = NUMBER_TEXT_COLOR;
    return object;
}

// The touch area lies under every other part of the interface, so a press on a button never swipes.
void BuildInterface(PlaySceneManager* driver)
{
    GameObject* canvasObject = AddRect("Canvas", nullptr);
    canvasObject->AddComponent<engine::Canvas>();

    // The full-screen touch area takes presses and drags for swipes.
    GameObject* touch = AddRect("TouchArea", &canvasObject->transform());
    touch->GetComponent<engine::RectTransform>()->Stretch();
    touch->AddComponent<engine::Image>()->color = glm::vec4(0.0f);
    driver->_touchArea = touch->GetComponent<engine::RectTransform>();
    auto* handler = touch->AddComponent<engine::PointerHandler>();
    handler->onPointerDown = [driver](const engine::PointerEventData&) {
        driver->PointerDown();
        return true;
    };
    handler->onPointerUp = [driver](const engine::PointerEventData&) {
        driver->PointerUp();
        return true;
    };
    handler->onDrag = [driver](const engine::PointerEventData&) {
        driver->OnDrag();
        return true;
    };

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
    spark->GetComponent<engine::RectTransform>()->sizeDelta = {REWARD_SPARK_SIZE, REWARD_SPARK_SIZE};
    auto* sparkImage = spark->AddComponent<engine::Image>();
    sparkImage->sprite = UiIcon::REWARD_SPARK;
    sparkImage->raycastTarget = false;
    spark->SetActive(false);
    labels->_rewardFxObject = spark;
}
// The HUD and every screen of the play scene, each hidden until it is asked for; later ones draw on top.
void BuildScreens(engine::Camera* camera)
{
    PlaySceneUIController* hud = HudLayout::Build();
    NewBuildingCardLayout::Build();
    CollectionLayout::Build(camera);
    PauseLayout::BuildInGamePause();
    PauseLayout::BuildPauseOverlay();
    ResultLayout::BuildNoMoreMove();
    ResultLayout::BuildResult();
    ShareLayout::BuildShare();
    ShareLayout::BuildShareWhilePlaying();
    TutorialLayout::Build();
    AdsLayout::BuildStartAd();
    AdsLayout::BuildShop();
    MissionLayout::Build();
    RewardLayout::Build(true);
    SettingLayout::Build(nullptr);
    CreditLayout::Build();
    SmallScreensLayout::BuildMissionToast(hud->_missionButton->gameObject()->GetComponent<engine::RectTransform>());
    SmallScreensLayout::BuildFlash();
    DirectionPadPrefab::Build(engine::BuildSettings::Get("ShowDirectionPad") == "true");
    PopupUIPrefab::Build();
    LoadingUIPrefab::Build();
}
}  // namespace

void InGameScene::Register() { engine::Engine::Instance().RegisterScene(SceneNames::IN_GAME_SCENE, &Build); }

// The play scene, in the order its parts refer to each other: camera, board, effects, interface, screens.
void InGameScene::Build()
{
    // The store's object, for a run that starts here; the world's copy, when it came first, keeps its place.
    GameObject::Create("GameData")->AddComponent<GameData>();
    engine::Camera* camera = BuildCamera();

    GameObject* boardObject = GameObject::Create("PlayBoard");
    GameObject* tileAnchor = GameObject::Create("TileAnchor", &boardObject->transform());
    tileAnchor->transform().SetLocalEulerAngles(BOARD_EULER);
    auto* board = boardObject->AddComponent<PlayBoardController>();
    board->_tileAnchor = tileAnchor;
    board->_tilePrefab = &BoardPrefabs::BuildTile;
    for (int32_t c = 0; c < 8; ++c)
        board->_blockPrefabs[static_cast<size_t>(c)] = BoardPrefabs::Block(static_cast<WorldManager::Country>(c));

    BuildEffects();

    GameObject* driverObject = GameObject::Create("PlaySceneManager");
    auto* driver = driverObject->AddComponent<PlaySceneManager>();
    driver->_mainCam = camera;
    // After the driver: its first frame switches the lights of blocks the driver has already placed.
    BuildBackground(camera);

    BuildInterface(driver);
    BuildScreens(camera);
}
