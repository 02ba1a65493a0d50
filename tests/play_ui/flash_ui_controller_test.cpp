/*
 * Steps the flash a fixed number of frames at a time, 60 to the second, and reads the image's
 * alpha, place and active state after each stretch. SetOnUI starts the flash, or starts it over
 * when one is already fading; the last test reaches it through the HUD's share button instead.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/flash_ui_controller.h"
#include "play_ui/play_ui_scene.h"

namespace {
class Flash : public PlayUiTest {
protected:
    static FlashUIController& Screen() { return *FlashUIController::Instance; }
    static float Alpha() { return Screen()._flashImage->color.a; }
    // All three must hold, so an image that has faded out but is still active or still over the
    // screen does not count as hidden.
    static bool Hidden()
    {
        engine::GameObject* image = Screen()._flashImage->gameObject();
        const glm::vec2 at = image->GetComponent<engine::RectTransform>()->anchoredPosition;
        return !image->activeSelf() && at == FlashUIController::HIDDEN_POSITION && Alpha() == 0.0f;
    }
};
}  // namespace

TEST_F(Flash, IsWhiteForAShortMomentThenFadesAndHides)
{
    Open();
    EXPECT_TRUE(Hidden());
    Screen().SetOnUI();
    EXPECT_EQ(Screen()._flashImage->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition,
              glm::vec2(0.0f));
    Step(2);  // 1/30 s
    EXPECT_EQ(Alpha(), 1.0f);
    Step(16);  // 0.3 s: half way through the fade
    EXPECT_GT(Alpha(), 0.3f);
    EXPECT_LT(Alpha(), 0.7f);
    Step(14);  // 0.533 s
    EXPECT_FALSE(Hidden());
    Step();  // 0.55 s
    EXPECT_TRUE(Hidden());
}

TEST_F(Flash, AskedAgainWhileFadingStartsOverFromWhite)
{
    Open();
    Screen().SetOnUI();
    Step(24);  // 0.4 s
    Screen().SetOnUI();
    Step(2);
    EXPECT_EQ(Alpha(), 1.0f);
    // 24 + 2 + 14 = 40 frames since the first start, past the 33 a flash lasts, but only 16 since
    // the second.
    Step(14);  // the first flash's end has passed
    EXPECT_FALSE(Hidden());
    Step(17);  // 0.55 s after the second start
    EXPECT_TRUE(Hidden());
}

TEST_F(Flash, ShareButtonFlashesTheScreen)
{
    Open();
    Tap(Hud()._shareButton);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_button"), 1);
}
