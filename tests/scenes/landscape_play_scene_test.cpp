// The play scene in a 16:9 window: the 3D view fills the window while the interface keeps the reference
// height and its portrait column in the middle, the board's touch area reaches the window's sides, and a swipe
// that starts beside the column moves the blocks as one over the board does; the sea round the island fills what
// a wide window shows beyond it.
#include <gtest/gtest.h>

#include "data/game_data.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "play/in_game_camera_controller.h"
#include "play/play_scene_manager.h"
#include "play_ui/play_scene_ui_controller.h"
#include "support/headless_game.h"

namespace {
constexpr glm::vec2 SCREEN{1280.0f, 720.0f};
constexpr float COLUMN_LEFT = 437.0f;  // 405 pixels of column in the middle
constexpr float COLUMN_RIGHT = 842.0f;

class LandscapePlayScene : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        _platform.SetScreenSize(glm::ivec2(SCREEN));
        GameData::SetIsTutorialClear(1);  // no tutorial over the board
        StartPlayScene();
        Step(30);  // past the fade and the HUD's slide in
    }
};

TEST_F(LandscapePlayScene, TheViewFillsTheWindowAndTheHudKeepsToTheColumn)
{
    EXPECT_FLOAT_EQ(engine::Camera::main()->aspect(), SCREEN.x / SCREEN.y);
    const PlaySceneUIController* hud = PlaySceneUIController::_instance;
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->_topUIAnchor, nullptr);
    const engine::Canvas* canvas = hud->_topUIAnchor->canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FLOAT_EQ(canvas->SizeInUnits().y, engine::Canvas::REFERENCE_HEIGHT);

    const engine::Rect top = hud->_topUIAnchor->ScreenRect();
    EXPECT_NEAR(top.x, COLUMN_LEFT, 1.0f);
    EXPECT_NEAR(top.x + top.width, COLUMN_RIGHT, 1.0f);
    EXPECT_NEAR(top.y + top.height, SCREEN.y, 1.0f) << "the top bar's group at the window's top";

    const engine::Rect touch = PlaySceneManager::_instance->_touchArea->ScreenRect();
    EXPECT_FLOAT_EQ(touch.x, 0.0f);
    EXPECT_FLOAT_EQ(touch.width, SCREEN.x) << "swipes are taken beside the column too";

    // The board is in view, between the column's sides.
    for (const glm::ivec2 tile : {glm::ivec2(0, 0), glm::ivec2(3, 3), glm::ivec2(0, 3), glm::ivec2(3, 0)}) {
        const int32_t x = tile.x, z = tile.y;
        const glm::vec2 p = ScreenPointOfTile(x, z);
        EXPECT_GT(p.x, COLUMN_LEFT) << x << "," << z;
        EXPECT_LT(p.x, COLUMN_RIGHT) << x << "," << z;
        EXPECT_GT(p.y, 0.0f);
        EXPECT_LT(p.y, SCREEN.y);
    }
}

TEST_F(LandscapePlayScene, ASwipeBesideTheColumnMovesTheBlocks)
{
    for (const float x : {640.0f, 60.0f, SCREEN.x - 60.0f}) {
        Tiers tiers{};
        tiers[1 * 4 + 1] = 1;  // one block off the walls: any swipe moves it
        SetBoard(tiers);
        Step(30);
        const float side = x < 640.0f ? 1.0f : -1.0f;  // diagonal, as the board's axes lie on screen
        Swipe({x, 300.0f}, {x + side * 50.0f, 300.0f + 150.0f});
        Step(60);
        EXPECT_NE(BoardTiers(), tiers) << "swiped at x = " << x;
    }
    // Beyond the window there is nothing to swipe.
    Tiers tiers{};
    tiers[1 * 4 + 1] = 1;
    SetBoard(tiers);
    Step(30);
    Swipe({-40.0f, 300.0f}, {10.0f, 450.0f});
    Step(60);
    EXPECT_EQ(BoardTiers(), tiers);
}

// Where no ground or water is drawn the window shows the sky: every ray through the window's corners and the
// middles of its sides meets the sea (or the island over it) in each camera pose, at 16:9, at 21:9 and in portrait.
TEST_F(LandscapePlayScene, TheSeaFillsTheWindowInEveryCameraPose)
{
    using Pose = void (InGameCameraController::*)(float);
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(2560, 1080), glm::ivec2(540, 960)}) {
        _platform.SetScreenSize(screen);
        for (const Pose pose :
             {&InGameCameraController::PlayGameCameraAction, &InGameCameraController::PlayCreditCameraAction,
              &InGameCameraController::PlayNoMoreMoveCameraAction}) {
            (InGameCameraController::_instance->*pose)(0.1f);
            Step(30);
            const engine::GameObject* sea = engine::GameObject::Find("Sea");
            ASSERT_NE(sea, nullptr);
            const auto* water = sea->GetComponent<engine::MeshRenderer>();
            const engine::Mesh::Bounds& bounds = water->mesh->LocalBounds();
            const glm::vec3 at = sea->transform().position();
            const glm::vec2 size(screen);
            for (const glm::vec2 point :
                 {glm::vec2(0.0f), glm::vec2(size.x, 0.0f), size, glm::vec2(0.0f, size.y),
                  glm::vec2(0.5f * size.x, size.y), glm::vec2(0.0f, 0.5f * size.y), glm::vec2(size.x, 0.5f * size.y)}) {
                SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " at " << point.x << "," << point.y);
                const engine::Ray ray = engine::Camera::main()->ScreenPointToRay(point);
                ASSERT_LT(ray.direction.y, 0.0f) << "looks up into the sky";
                const glm::vec3 hit =
                    ray.origin + ray.direction * ((at.y + bounds.max.y - ray.origin.y) / ray.direction.y);
                EXPECT_GT(hit.x, at.x + bounds.min.x);
                EXPECT_LT(hit.x, at.x + bounds.max.x);
                EXPECT_GT(hit.z, at.z + bounds.min.z);
                EXPECT_LT(hit.z, at.z + bounds.max.z);
            }
        }
    }
}

}  // namespace
