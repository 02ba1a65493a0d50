/*
 * Checks the loading overlay's animated text and its hold on input. A full-screen button lies
 * behind the overlay and counts the touches that get through, and a root screen counts back-key
 * presses. The text runs on game time, whether or not the overlay is open.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "scenes/ui_kit/loading_ui_prefab.h"
#include "ui/android_back_button_manager.h"
#include "ui/loading_ui_controller.h"
#include "ui/screen_fixture.h"
#include "ui/ui_kit.h"

namespace {
class Loading : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        BuildScene([this] {
            engine::GameObject* hud = UiKit::Canvas("Hud", UiTheme::HUD_ORDER);
            engine::Button* behind =
                UiKit::Button("Behind", &hud->transform(), UiTheme::ButtonStyle::Primary, {0, 0}, {750, 1334}, {});
            behind->onClickAction = [this] { ++_behindClicks; };
            _root = hud->AddComponent<RootScreen>();
            _loading = LoadingUIPrefab::Build();
        });
    }
    const std::string& Text() const { return _loading->_loadingText->text; }

    LoadingUIController* _loading = nullptr;
    RootScreen* _root = nullptr;
    int _behindClicks = 0;
};
}  // namespace

TEST_F(Loading, TheTextGainsADotEveryHalfSecondAndWrapsAfterThree)
{
    ASSERT_EQ(LoadingUIController::Instance, _loading);
    EXPECT_EQ(Text(), "Loading");
    // Frame counts between the half-second steps, whichever frame a step lands on.
    const char* expected[] = {"Loading.", "Loading..", "Loading...", "Loading"};
    // At 60 frames a second the checks fall on frames 45, 76, 107 and 138, each well between two
    // multiples of 30, so a step landing a frame early or late changes nothing.
    const int frames[] = {45, 31, 31, 31};
    for (int i = 0; i < 4; ++i) {
        Step(frames[i]);
        EXPECT_EQ(Text(), expected[i]) << "step " << i;
    }
}

TEST_F(Loading, TheDotsFollowGameTimeShownOrNot)
{
    engine::Time::SetTimeScale(0.0f);
    _loading->SetOnUI();
    StepSeconds(2.0);
    // Two seconds with time stopped add no dot, although the overlay is open.
    EXPECT_EQ(Text(), "Loading");
    EXPECT_TRUE(_loading->isOpen());
    engine::Time::SetTimeScale(1.0f);
    _loading->CloseUI();
    // The overlay is closed now, yet 0.75 s of game time passes the half-second mark once and adds
    // one dot.
    StepSeconds(0.75);
    EXPECT_EQ(Text(), "Loading.");
}

TEST_F(Loading, ItTakesEveryTouchAndTheBackKeyDoesNotDismissIt)
{
    AndroidBackButtonManager::GetSharedInstance()->SetBackButtonEvent({_root, &RootScreen::BackButtonEvent});
    _loading->SetOnUI();
    StepSeconds(0.3);
    Tap(glm::vec2(20.0f, 20.0f));
    EXPECT_EQ(_behindClicks, 0);
    PressBack();
    // The press goes to the root's handler, so the open overlay neither consumes the key nor
    // closes on it.
    EXPECT_EQ(_root->calls, 1);
    EXPECT_TRUE(_loading->isOpen());
    _loading->CloseUI();
    StepSeconds(0.3);
    // The same point reaches the button once the overlay is closed, which proves that the first
    // tap was blocked and had not simply missed.
    Tap(glm::vec2(20.0f, 20.0f));
    EXPECT_EQ(_behindClicks, 1);
}
