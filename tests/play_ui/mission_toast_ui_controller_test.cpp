/*
 * Queues finished missions with PlayOnAction and follows the toast frame by frame through
 * slide-in, gift flight, burst and slide-out, reading its position, title, queue and clear sound.
 * The frame constants form one timeline that the tests step along by differences. Later tests put
 * other screens before or over the toast to see its steps held back and then resumed, and the last
 * one measures its place against the board.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "ads/shop_ui_controller.h"
#include "board/tile_controller.h"

#include "data/game_data.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/in_game_pause_ui_controller.h"
#include "play_ui/mission_toast_ui_controller.h"
#include "play_ui/play_ui_scene.h"
#include "play_ui/ui_particle_effect.h"
#include "progress/mission_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/sprite_change_controller.h"

using Mission = Enums::MissionType;

namespace {
// Frames of the toast's steps at 60 per second.
constexpr int SHOWN = 30;   // slid in
// Like the other marks, counted from the frame the toast starts, not from the mark before, so a
// test moves on with differences such as FLY - SHOWN = 30 frames.
constexpr int FLY = 60;     // the gift leaves
constexpr int LANDED = 84;  // the gift bursts at the mission button
constexpr int SLIDE_OUT = 114;
// 114 + 30 frames: the earliest frame at which a queued toast may start.
constexpr int NEXT = 144;  // 0.5 s after the slide-out began

class Toast : public PlayUiTest {
protected:
    // The scene, then three missions of known kinds (after the first ones have been handed out).
    void Open()
    {
        PlayUiTest::Open();
        GameData::SetMissionType(0, Mission::ConstructTier);
        GameData::SetMissionType(1, Mission::Share);
        GameData::SetMissionType(2, Mission::PlayOneTime);
    }
    static MissionToastUIController& Screen() { return *MissionToastUIController::_instance; }
    static glm::vec2 ToastAt() { return Screen()._localRectTransform->anchoredPosition; }
    static std::string Title() { return Screen()._missionText->text; }
    static int Clears() { return EffectCount("Sounds/SFX/mission_clear"); }
    // The pivot's place in canvas units, which lets objects under different parents be compared
    // where anchoredPosition could not. With a rect at x = 100, 40 wide and a pivot of 0.5, x
    // comes out as 120.
    static glm::vec2 PivotOf(const engine::GameObject* o)
    {
        const auto* rect = o->GetComponent<engine::RectTransform>();
        const engine::Rect r = rect->CanvasRect();
        return {r.x + rect->pivot.x * r.width, r.y + rect->pivot.y * r.height};
    }
    static bool Near(glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 1.0f; }
    static float Alpha() { return Screen().gameObject()->GetComponent<engine::CanvasGroup>()->alpha; }
};
}  // namespace

TEST_F(Toast, SlidesInFliesTheGiftToTheMissionButtonAndLeaves)
{
    Open();
    const glm::vec2 rest = ToastAt();
    EXPECT_GT(rest.x, 750.0f);  // off screen until needed
    Screen().PlayOnAction(0);
    EXPECT_EQ(Clears(), 1);
    EXPECT_EQ(Title(), "Master Builder");  // "Mission_Title03"

    Step(SHOWN);
    EXPECT_TRUE(Near(ToastAt(), MissionToastUIController::SHOWN_POSITION));
    Step(FLY - SHOWN);
    engine::GameObject* gift = Screen()._giftIconObj;
    EXPECT_TRUE(gift->activeSelf());
    Step(LANDED - FLY);
    EXPECT_FALSE(gift->activeSelf());
    EXPECT_TRUE(Screen()._giftEffect->isPlaying());
    EXPECT_TRUE(Near(PivotOf(Screen()._giftEffect->gameObject()), PivotOf(Hud()._missionButton->gameObject())));

    // 114 - 84 - 1 = 29 frames lead to frame 113, the last at rest; the single step after it
    // starts the slide-out, which clears _isAction and takes the mission off the list.
    Step(SLIDE_OUT - LANDED - 1);
    EXPECT_TRUE(Near(ToastAt(), MissionToastUIController::SHOWN_POSITION));
    EXPECT_TRUE(Screen()._isAction);
    Step();
    EXPECT_FALSE(Screen()._isAction);
    EXPECT_TRUE(Screen()._actionList.empty());
    Step(30);
    EXPECT_TRUE(Near(ToastAt(), MissionToastUIController::GONE_POSITION));
    // Well past the start of a next toast, so a finished mission that was played again would raise
    // the count.
    Step(60);
    EXPECT_EQ(Clears(), 1);
}

TEST_F(Toast, TwoMissionsInOneMoveFollowEachOtherOnceTheFirstHasLeft)
{
    Open();
    Screen().PlayOnAction(0);
    Screen().PlayOnAction(2);
    EXPECT_EQ(Clears(), 1);
    // The mission on show stays at the front of the list until its slide-out begins, so both are
    // still listed here.
    EXPECT_EQ(Screen()._actionList, (std::vector<int32_t>{0, 2}));
    // Frame 143: the first mission has left the list, but its title stays until the second toast
    // starts one frame later.
    Step(NEXT - 1);
    EXPECT_EQ(Clears(), 1);
    EXPECT_EQ(Title(), "Master Builder");
    EXPECT_EQ(Screen()._actionList, (std::vector<int32_t>{2}));
    Step();
    EXPECT_EQ(Clears(), 2);
    EXPECT_EQ(Title(), "Round Trip");                  // "Mission_Title02"
    EXPECT_TRUE(Screen()._giftIconObj->activeSelf());  // a fresh gift, back at its place
    EXPECT_GT(ToastAt().x, 750.0f);
    Step(SHOWN);
    EXPECT_TRUE(Near(ToastAt(), MissionToastUIController::SHOWN_POSITION));
}

TEST_F(Toast, AMissionCompletedBetweenTwoToastsWaitsItsTurn)
{
    Open();
    Screen().PlayOnAction(0);
    Screen().PlayOnAction(1);
    // Frame 120, inside the gap from 114 to 144 where _isAction is already false although mission
    // 1 is still queued.
    Step(SLIDE_OUT + 6);  // between the two: nothing shows
    ASSERT_FALSE(Screen()._isAction);
    Screen().PlayOnAction(2);
    EXPECT_EQ(Clears(), 1);  // no second toast over the one about to start
    Step(NEXT - SLIDE_OUT - 6);
    EXPECT_EQ(Title(), "Spread the Word");
    Step(NEXT);
    EXPECT_EQ(Clears(), 3);
    EXPECT_EQ(Title(), "Round Trip");
    EXPECT_EQ(Screen()._actionList, (std::vector<int32_t>{2}));
}

TEST_F(Toast, RefreshesTheHudsMissionBadge)
{
    Open();
    GameData::SetMissionProgress(1, GameData::GetMaxMissionProgress(1));
    // Still 0 with the progress at its maximum, so the change below comes from PlayOnAction and
    // not from the data.
    ASSERT_EQ(Hud()._notiImage->_spriteIndex, 0);
    Screen().PlayOnAction(1);
    EXPECT_EQ(Hud()._notiImage->_spriteIndex, 1);
}

namespace {
struct Cover {
    const char* name;
    std::function<void()> open, close;
};
// The lambdas look Instance up when they run, not when the list is built, because the tests call
// Covers() before the loop body opens the scene.
std::vector<Cover> Covers()
{
    return {{"pause menu", [] { InGamePauseUIController::Instance->SetOnUI(); },
             [] { InGamePauseUIController::Instance->CloseUI(); }},
            {"shop", [] { ShopUIController::Instance->SetOnUI(); }, [] { ShopUIController::Instance->CloseUI(); }},
            {"mission list", [] { MissionUIController::Instance->SetOnUI(); },
             [] { MissionUIController::Instance->CloseUI(); }},
            {"popup", [] { PopupUIController::Instance->SetOnPopupUI("Title", "Text", "OK", nullptr); },
             [] { PopupUIController::Instance->CloseUI(); }}};
}
}  // namespace

// A mission completed under a screen keeps its toast until the screen has closed, then plays it in full.
TEST_F(Toast, WaitsForAnOpenScreenToClose)
{
    for (const Cover& cover : Covers()) {
        SCOPED_TRACE(cover.name);
        Open();
        // Counted relative to this round's start, as earlier rounds of the loop have already
        // played the sound.
        const int before = Clears();
        cover.open();
        Step();
        Screen().PlayOnAction(0);
        // Long enough for a toast that did not wait to have slid in and be resting at
        // SHOWN_POSITION.
        Step(SLIDE_OUT);
        EXPECT_EQ(Clears(), before);
        EXPECT_GT(ToastAt().x, 750.0f);
        cover.close();
        Step();
        EXPECT_EQ(Clears(), before + 1);
        EXPECT_EQ(Alpha(), 1.0f);
        Step(SHOWN);
        EXPECT_TRUE(Near(ToastAt(), MissionToastUIController::SHOWN_POSITION));
        // 30 + 144 = 174 frames since the toast started, beyond the 144 it needs to be gone.
        Step(SLIDE_OUT + 30);
        EXPECT_TRUE(Near(ToastAt(), MissionToastUIController::GONE_POSITION));
        EXPECT_FALSE(Screen()._isAction);
    }
}

// A screen opened over a toast on show hides it and holds its next step; closed, the toast finishes.
TEST_F(Toast, HidesUnderAScreenOpenedOverItAndFinishesAfter)
{
    for (const Cover& cover : Covers()) {
        SCOPED_TRACE(cover.name);
        Open();
        Screen().PlayOnAction(0);
        Step(SHOWN);
        ASSERT_EQ(Alpha(), 1.0f);
        cover.open();
        Step();
        EXPECT_EQ(Alpha(), 0.0f);
        // 228 frames, far past frame 84 where the gift would have burst, so a timeline that ran on
        // unseen would show up below.
        Step(2 * SLIDE_OUT);
        EXPECT_TRUE(Screen()._isAction);
        EXPECT_TRUE(Screen()._giftIconObj->activeSelf());  // the gift waits to fly in sight
        cover.close();
        Step();
        EXPECT_EQ(Alpha(), 1.0f);
        // The 114 frames left of the timeline: 30 were played before the cover opened and 30 + 114
        // = 144.
        Step(SLIDE_OUT - SHOWN + 30);
        EXPECT_TRUE(Near(ToastAt(), MissionToastUIController::GONE_POSITION));
        EXPECT_FALSE(Screen()._isAction);
    }
}

// Shown, the toast (its shadow included) lies above the board's far corner: the top row stays in sight.
TEST_F(Toast, LeavesTheBoardsTopRowInSight)
{
    Open();
    Screen().PlayOnAction(0);
    Step(SHOWN);
    // Starts below any point in the window; the highest of 16 tiles times 4 corners replaces it,
    // so the test need not know which corner the camera shows farthest up.
    float boardTop = -1.0f;  // window pixels from the bottom
    for (int32_t x = 0; x < 4; ++x) {
        for (int32_t z = 0; z < 4; ++z) {
            const engine::Transform* tile = Board().GetTile(x, z)->transform();
            for (const glm::vec2 c :
                 {glm::vec2(-0.5f), glm::vec2(0.5f), glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, -0.5f)}) {
                // Corners lie half a unit from the tile's centre at local height 0.2; the w of 1
                // makes the matrix apply the tile's position as well as its rotation and scale.
                const glm::vec4 world = tile->LocalToWorldMatrix() * glm::vec4(c.x, 0.2f, c.y, 1.0f);
                boardTop = std::max(boardTop, engine::Camera::main()->WorldToScreenPoint(glm::vec3(world)).y);
            }
        }
    }
    // Checks the toast's direct children and their children, two levels deep. Screen y grows
    // upwards, so ScreenRect().y is a part's lower edge, the one nearest the board.
    for (const engine::Transform* part : Screen()._localRectTransform->transform()->children()) {
        SCOPED_TRACE(part->gameObject()->name());
        const auto* rect = part->gameObject()->GetComponent<engine::RectTransform>();
        EXPECT_GT(rect->ScreenRect().y, boardTop);
        for (const engine::Transform* inner : part->children()) {
            EXPECT_GT(inner->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect().y, boardTop);
        }
    }
}
