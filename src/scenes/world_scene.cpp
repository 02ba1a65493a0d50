#include "scenes/world_scene.h"

#include <string>

#include "data/game_data.h"
#include "data/scene_names.h"
#include "data/world_constans.h"
#include "device/app_tracking_authorization.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/tween/ease.h"
#include "play/background_manager.h"
#include "scenes/ads_ui/ads_layout.h"
#include "scenes/art/building_art.h"
#include "scenes/art/scenery_art.h"
#include "scenes/art/world_art.h"
#include "scenes/progress_ui/mission_layout.h"
#include "scenes/progress_ui/reward_layout.h"
#include "scenes/settings_ui/credit_layout.h"
#include "scenes/settings_ui/setting_layout.h"
#include "scenes/settings_ui/sign_in_layout.h"
#include "scenes/ui_kit/loading_ui_prefab.h"
#include "scenes/ui_kit/popup_ui_prefab.h"
#include "scenes/world_ui/world_layout.h"
#include "ui/ui_kit.h"
#include "world/ambient_light_controller.h"
#include "world/country_controller.h"
#include "world/earth_spin_script.h"
#include "world/world_cam_action.h"
#include "world/world_manager.h"

using engine::GameObject;
using engine::Transform;

namespace {
// --- the row: countries side by side along x, each island scaled down from its board diorama
constexpr float COUNTRY_SPACING = 10.0f;
constexpr float COUNTRY_REST_Y = 1.08f;  // the landing bounce ends here
constexpr float ISLAND_SCALE = 0.42f;
const glm::vec3 ISLAND_EULER(0.0f, -90.0f, 0.0f);  // as the play scene turns it: the far side behind the board
constexpr float LANDMARK_SCALE = 1.9f;
constexpr float MEDAL_SCALE = 1.4f;
// Normal, Expert and Master stand left to right across the island's plinth, where the difficulty screen's
// camera looks for each (Expert a little back, so that the three read as a group).
const glm::vec3 LANDMARK_SPOTS[3] = {{-1.55f, -0.1f, -0.5f}, {0.0f, -0.1f, 0.9f}, {1.55f, -0.1f, -0.5f}};

// --- the camera and its poses, looking along +z at the row (which stands at z = -10)
constexpr float CAMERA_FOV = 30.0f;
const glm::vec3 IDLE_POSITION(0.0f, 6.4f, -20.5f);
const glm::vec3 IDLE_EULER(29.0f, 0.0f, 0.0f);
const glm::vec3 START_POSITION(0.0f, 40.0f, -60.0f);  // high over the sea as the scene reopens
const glm::vec3 START_EULER(35.0f, 0.0f, 0.0f);
const glm::vec3 CREDIT_POSITION(0.0f, 3.0f, -19.0f);
const glm::vec3 CREDIT_EULER(4.0f, 0.0f, 0.0f);
const glm::vec3 DIFFICULTY_POSITION(0.0f, 8.5f, -19.84f);
const glm::vec3 DIFFICULTY_EULER(45.0f, 0.0f, 0.0f);

const glm::vec3 GLOBE_CENTRE(0.0f, -WorldArt::GLOBE_RADIUS - 0.6f, 10.0f);
const glm::vec3 SUN_EULER(48.0f, -35.0f, 0.0f);
const glm::vec4 SKY(0.56f, 0.80f, 0.97f, 1.0f);

Transform* Marker(const std::string& name, glm::vec3 position, glm::vec3 euler)
{
    GameObject* marker = GameObject::Create(name);
    marker->transform().SetLocalPosition(position);
    marker->transform().SetLocalEulerAngles(euler);
    return &marker->transform();
}

// A particle effect of the world scene, fading to transparent as it ends.
engine::ParticleSystem* Effect(const std::string& name, Transform* parent, glm::vec3 position, glm::vec4 color,
                               float speed, int32_t count, bool loop)
{
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(position);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->startColor = color;
    particles->endColor = glm::vec4(glm::vec3(color), 0.0f);
    particles->startSpeed = speed;
    particles->burstCount = count;
    particles->loop = loop;
    particles->lifetime = 1.4f;
    particles->duration = 1.1f;
    return particles;
}

// One island: its ground, its three landmarks (one per difficulty) and its effects.
CountryController* BuildCountry(int32_t c, Transform* anchor)
{
    const auto country = static_cast<WorldManager::Country>(c);
    GameObject* root = GameObject::Create("Country_" + std::to_string(c), anchor);
    root->transform().SetLocalPosition({static_cast<float>(c) * COUNTRY_SPACING, COUNTRY_REST_Y, 0.0f});
    auto* controller = root->AddComponent<CountryController>();
    controller->_country = country;

    GameObject* model = GameObject::Create("Model", &root->transform());
    model->transform().SetLocalScale(glm::vec3(ISLAND_SCALE));
    SceneryArt::BuildScenery(country, &model->transform())->transform().SetLocalEulerAngles(ISLAND_EULER);
    for (int32_t j = 0; j < CountryController::LANDMARK_COUNT; ++j) {
        const auto difficulty = static_cast<Enums::DifficultyState>(j + 1);
        GameObject* spot = GameObject::Create("Landmark_" + std::to_string(j), &model->transform());
        spot->transform().SetLocalPosition(LANDMARK_SPOTS[j]);
        spot->transform().SetLocalScale(glm::vec3(LANDMARK_SCALE));
        BuildingArt::BuildTierModel(country, World_Constans::GetCountryLandmarkTier(country, difficulty),
                                    &spot->transform());
        spot->SetActive(false);
        controller->_landmarkObj[static_cast<size_t>(j)] = spot;
        GameObject* medal = WorldArt::BuildMedal(j + 1, &model->transform());
        medal->transform().SetLocalPosition(LANDMARK_SPOTS[j]);
        medal->transform().SetLocalScale(glm::vec3(MEDAL_SCALE));
        controller->_medalObj[static_cast<size_t>(j)] = medal;
    }
    controller->_firwork =
        Effect("Firework", &root->transform(), {0.0f, 3.0f, 0.0f}, {1.0f, 0.75f, 0.3f, 1.0f}, 5.0f, 60, true);
    controller->_waterEffect =
        Effect("WaterEffect", &root->transform(), {0.0f, -0.6f, 0.0f}, {0.85f, 0.95f, 1.0f, 1.0f}, 3.0f, 50, false);
    return controller;
}
}  // namespace

void WorldScene::Register() { engine::Engine::Instance().RegisterScene(SceneNames::WORLD_SCENE, &Build); }

// The world scene: the globe's row of islands, the camera's marks, and the interface.
void WorldScene::Build()
{
    if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
    // The store's object hosts the cloud backup's routines and outlives the scene; a second copy removes itself.
    GameObject::Create("GameData")->AddComponent<GameData>();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition(START_POSITION);
    cameraObject->transform().SetLocalEulerAngles(START_EULER);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = CAMERA_FOV;
    camera->backgroundColor = SKY;

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform().SetLocalEulerAngles(SUN_EULER);
    // The player's graphics level holds here too, else the world would keep whatever the last scene left.
    auto* sunLight = sun->AddComponent<engine::Light>();
    BackgroundManager::ApplyEcoLevel(GameData::GetEcoLevel(), sunLight);
    // A soft daylight fill: the islands' shaded sides stay sunny, not grey.
    sun->AddComponent<AmbientLightController>()->_ambientLightColor = glm::vec4(0.58f, 0.60f, 0.66f, 1.0f);

    GameObject* globe = WorldArt::BuildGlobe(nullptr);
    globe->transform().SetLocalPosition(GLOBE_CENTRE);
    globe->AddComponent<EarthSpinScript>()->speed = 1.5f;  // slow enough that the islands seem to drift over it

    // Before the world driver, whose first frame may open the logo or a sign-in screen: these close
    // themselves on their first frame, and the root interface resets the back stack on its own.
    auto* startAction = GameObject::Create("WorldCamAction")->AddComponent<WorldCamAction>();
    startAction->_tweenType = engine::Ease::InOutCubic;
    WorldLayout::BuildRoot(startAction);
    SignInLayout::Build(&UiKit::Canvas("SignInUI", UiTheme::PANEL_ORDER)->transform());

    // Answers the tracking request the world driver sends as it wakes.
    GameObject::Create("AppTrackingAuthorization")->AddComponent<AppTrackingAuthorization>();

    GameObject* managerObject = GameObject::Create("WorldManager");
    GameObject* anchor = GameObject::Create("_worldAnchor", &managerObject->transform());
    auto* world = managerObject->AddComponent<WorldManager>();
    world->_worldAnchor = anchor;
    anchor->transform().SetLocalPosition(world->_targetPos);
    for (int32_t c = 0; c < WorldManager::COUNTRY_COUNT; ++c) {
        world->_country[static_cast<size_t>(c)] = BuildCountry(c, &anchor->transform());
    }
    world->_mainCamIdleTransform = Marker("_mainCamIdleTransform", IDLE_POSITION, IDLE_EULER);
    world->_camActionStartTransform = Marker("_camActionStartTransform", START_POSITION, START_EULER);
    world->_mainCamCreditTransform = Marker("_mainCamCreditTransform", CREDIT_POSITION, CREDIT_EULER);
    world->_difficultySelectTransform = Marker("_difficultySelectTransform", DIFFICULTY_POSITION, DIFFICULTY_EULER);

    WorldLayout::BuildCountrySelect();
    WorldLayout::BuildDifficultySelect();
    AdsLayout::BuildShop();
    MissionLayout::Build();
    RewardLayout::Build(false);
    SettingLayout::Build(sunLight);
    CreditLayout::Build();
    PopupUIPrefab::Build();
    LoadingUIPrefab::Build();
}
