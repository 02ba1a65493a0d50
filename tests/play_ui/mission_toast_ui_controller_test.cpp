#include <gtest/gtest.h>

#include "data/game_data.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/mission_toast_ui_controller.h"
#include "play_ui/play_ui_scene.h"
#include "play_ui/ui_particle_effect.h"
#include "ui/sprite_change_controller.h"

using Mission = Enums::MissionType;

namespace {
// Frames of the toast's steps at 60 per second.
constexpr int SHOWN = 30;   // slid in
constexpr int FLY = 60;     // the gift leaves
constexpr int LANDED = 84;  // the gift bursts at the mission button
constexpr int SLIDE_OUT = 114;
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
    static glm::vec2 PivotOf(const engine::GameObject* o)
    {
        const auto* rect = o->GetComponent<engine::RectTransform>();
        const engine::Rect r = rect->CanvasRect();
        return {r.x + rect->pivot.x * r.width, r.y + rect->pivot.y * r.height};
    }
    static bool Near(glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 1.0f; }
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

    Step(SLIDE_OUT - LANDED - 1);
    EXPECT_TRUE(Near(ToastAt(), MissionToastUIController::SHOWN_POSITION));
    EXPECT_TRUE(Screen()._isAction);
    Step();
    EXPECT_FALSE(Screen()._isAction);
    EXPECT_TRUE(Screen()._actionList.empty());
    Step(30);
    EXPECT_TRUE(Near(ToastAt(), MissionToastUIController::GONE_POSITION));
    Step(60);
    EXPECT_EQ(Clears(), 1);
}

TEST_F(Toast, TwoMissionsInOneMoveFollowEachOtherOnceTheFirstHasLeft)
{
    Open();
    Screen().PlayOnAction(0);
    Screen().PlayOnAction(2);
    EXPECT_EQ(Clears(), 1);
    EXPECT_EQ(Screen()._actionList, (std::vector<int32_t>{0, 2}));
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
    ASSERT_EQ(Hud()._notiImage->_spriteIndex, 0);
    Screen().PlayOnAction(1);
    EXPECT_EQ(Hud()._notiImage->_spriteIndex, 1);
}
