/*
 * Presses a kit-built button with a simulated pointer and follows its scale: 1 at rest, 0.8 while
 * held. The click counter shows that the effect and the button's own click work side by side.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "ui/button_action_controller.h"
#include "ui/ui_fixture.h"
#include "ui/ui_kit.h"

namespace {
class PressEffect : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        BuildScene([this] {
            engine::GameObject* canvas = UiKit::Canvas("Hud", UiTheme::HUD_ORDER);
            _button =
                UiKit::Button("Play", &canvas->transform(), UiTheme::ButtonStyle::Primary, {0, 0}, {300, 120}, {});
            _button->onClickAction = [this] { ++_clicks; };
        });
        engine::Time::SetTimeScale(0.0f);  // menus of a paused game press the same
    }
    float Scale() const { return _button->transform()->localScale().x; }

    engine::Button* _button = nullptr;
    int _clicks = 0;
};
}  // namespace

TEST_F(PressEffect, ShrinksWhileHeldAndSpringsBackInATenthOfASecond)
{
    const glm::vec2 at = CenterOf(_button);
    Press(at);
    // Game time stands still in this fixture, so the scale gets to 0.8 only if the effect runs on
    // unscaled time.
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
    Release(at);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(_clicks, 1);  // the button still hears its click
}

TEST_F(PressEffect, AQuickTapEndsAtTheRestingScale)
{
    Tap(_button);
    // The release can come before the shrink has finished. The wait covers both directions of 0.1
    // s, and the return to 1 has to win.
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(PressEffect, AButtonThatIsNotInteractableDoesNotMove)
{
    _button->interactable = false;
    const glm::vec2 at = CenterOf(_button);
    Press(at);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // The full press and release must leave both the scale and the click count untouched.
    Release(at);
    EXPECT_EQ(_clicks, 0);
}
