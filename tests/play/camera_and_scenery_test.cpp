/*
 * Starts the play scene under a chosen screen size, hour and country and checks what the scene
 * makes of them: camera poses, night lights, graphics levels and visible scenery. The fixture sets
 * screen and clock before it starts the scene, and the tests then read the controllers' fields
 * directly, stepping time forward where something moves. Tests with several starts shut the engine
 * down and register the scene again in between.
 */
#include <gtest/gtest.h>

#include "board/block_controller.h"
#include "board/tile_controller.h"
#include "data/game_data.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "play/background_manager.h"
#include "play/in_game_camera_controller.h"
#include "progress/game_manager.h"
#include "scenes/in_game_scene.h"
#include "support/headless_game.h"

namespace {
class Dressing : public HeadlessGame {
protected:
    void TearDown() override
    {
        // The fixed start time is static state, so it is cleared here or it would carry over into
        // later tests.
        engine::Clock::SetFixedStart(std::nullopt);
        HeadlessGame::TearDown();
    }
    void StartAt(glm::ivec2 screen, int hour)
    {
        _platform.SetScreenSize(screen);
        engine::Clock::SetFixedStart(engine::DateTime(2026, 12, 23, hour, 0, 0));
        StartPlayScene();
    }
    static InGameCameraController& Camera() { return *InGameCameraController::_instance; }
    static glm::vec3 CameraLocal() { return Camera()._mainCamera->transform()->localPosition(); }
    // Looks only at the model of each block's current tier and stops at the first lit one. With no
    // blocks on the board the answer is false.
    bool AnyLightOn() const
    {
        for (const BlockController* b : Board().GetLendBlockList()) {
            if (b->GetTierAnchor(b->GetTier())->FindChild("NIGHT_LIGHT")->activeSelf()) return true;
        }
        return false;
    }
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}
}  // namespace

TEST_F(Dressing, CameraFitsTheScreenAspect)
{
    StartAt({540, 960}, 12);
    // A copy, so it outlives the shutdowns below and serves as the reference for the later starts
    // too.
    const glm::vec3 origin = Camera()._originPos;
    ExpectNear(CameraLocal(), origin);
    ExpectNear(Camera()._creditCameraPos, Camera()._originCreditCameraPos);
    engine::Engine::Instance().Shutdown();

    InGameScene::Register();
    StartAt({1125, 2436}, 12);
    ExpectNear(CameraLocal(), Camera()._iphoneXOriginCameraPos);
    // On a screen narrower than 9:16 (1125 / 2436 is about 0.46, against 0.5625) the play camera
    // moves to its own pose, and the credit and no-more-move poses shift by the same amount.
    const glm::vec3 delta = Camera()._iphoneXOriginCameraPos - origin;
    ExpectNear(Camera()._creditCameraPos, Camera()._originCreditCameraPos + delta);
    ExpectNear(Camera()._noMoreMoveCameraPos, Camera()._originNoMoreCameraPos + delta);
    engine::Engine::Instance().Shutdown();

    InGameScene::Register();
    StartAt({768, 1024}, 12);  // wider than 9:16: nothing moves
    ExpectNear(CameraLocal(), origin);
    ExpectNear(Camera()._noMoreMoveCameraPos, Camera()._originNoMoreCameraPos);
}

TEST_F(Dressing, NightLightsFollowTheHourAtStart)
{
    // The lights are decided at the start, so each hour needs a fresh scene. Hour 3 expects no
    // light: the lit hours do not run on past midnight.
    const struct {
        int hour;
        bool lit;
    } cases[] = {{19, true}, {23, true}, {7, false}, {12, false}, {3, false}};
    for (const auto& c : cases) {
        StartAt({540, 960}, c.hour);
        EXPECT_EQ(AnyLightOn(), c.lit) << c.hour;
        engine::Engine::Instance().Shutdown();
        InGameScene::Register();
        GameManager::GetSharedInstance();
    }
}

TEST_F(Dressing, NightComesWithTheClipsEvent)
{
    StartAt({540, 960}, 19);  // 19:00, lights switched on at start; the clip runs at a tenth of real speed
    // Switched off by hand, so that light seen later can only come from the clip's event. One
    // second of play is six minutes on the clip's clock: 4.9 s gives 29.4 minutes and 5.1 s gives
    // 30.6.
    for (BlockController* b : Board().GetLendBlockList()) b->SetOnOffLightObject(false);
    StepSeconds(4.9);  // 19:29.4
    EXPECT_FALSE(AnyLightOn());
    StepSeconds(0.2);  // past 19:30
    EXPECT_TRUE(AnyLightOn());
}

TEST_F(Dressing, ZoomOutDuringTheSwayReturnsToThePlayPose)
{
    StartAt({540, 960}, 12);
    engine::GameObject* target = Board().GetLendBlockList().front()->gameObject();
    Camera().SetZoomTarget(target);
    StepSeconds(1.5);
    EXPECT_TRUE(Camera()._isZoomInAction);
    // Above and behind the building as the camera pivot faces it, so the building stays in view.
    const glm::quat pivot = Camera()._mainCamera->transform()->parent()->rotation();
    ExpectNear(Camera()._mainCamera->transform()->position(),
               target->transform().position() + pivot * glm::vec3(0, 5, -5));
    // The two ends of the sway lie 3 units apart along the pivot's own right, not the world's x
    // axis.
    ExpectNear(Camera()._rightAniPos - Camera()._leftAniPos, pivot * glm::vec3(3, 0, 0));
    StepSeconds(6.0);  // swaying
    Camera().SetZoomOut();
    StepSeconds(1.5);
    ExpectNear(CameraLocal(), Camera()._inPlayCameraPos);
    StepSeconds(3.0);
    const glm::quat r = Camera()._mainCamera->transform()->localRotation();
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 when
    // the camera is back at its original angle.
    EXPECT_NEAR(std::abs(glm::dot(r, Camera()._originRotate)), 1.0f, 1e-3f);
}

TEST_F(Dressing, GraphicsLevels)
{
    StartAt({540, 960}, 12);
    BackgroundManager& background = *BackgroundManager::_instance;
    // Level 1 adds shadows and the first effect to level 0, and level 2 adds the second effect.
    // The rows share one scene, so their order matters to the last.
    const struct {
        int level;
        bool shadows, post0, post1;
    } cases[] = {{0, false, false, false}, {1, true, true, false}, {2, true, true, true}, {3, true, true, true}};
    for (const auto& c : cases) {
        background.SetEcoLevel(c.level);  // 3 is not a level: everything stays as level 2 left it
        EXPECT_EQ(background._dirLight->shadows != engine::Light::Shadows::None, c.shadows) << c.level;
        EXPECT_EQ(engine::RenderSettings::postEffect(0), c.post0) << c.level;
        EXPECT_EQ(engine::RenderSettings::postEffect(1), c.post1) << c.level;
    }
}

TEST_F(Dressing, OnlyTheSelectedCountrysSceneryShows)
{
    // Chosen before the start, so the scene comes up with this country's scenery, which is entry 5
    // of the list. The loop also checks that the other entries are hidden.
    SetCountry(WorldManager::Country::Japan, Enums::DifficultyState::Normal);
    StartAt({540, 960}, 12);
    const auto& bases = BackgroundManager::_instance->_baseCubeObj;
    for (size_t i = 0; i < bases.size(); ++i) EXPECT_EQ(bases[i]->activeSelf(), i == 5);
}
