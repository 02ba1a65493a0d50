/*
 * Taps the arrows of the on-screen direction pad in a headless play scene and reads the resulting
 * moves from the board. Tiles are indexed as z * 4 + x, while FromRows takes the rows from the top
 * of the screen, so its first row is z 3, tiles 12 to 15. The last test covers showing and hiding
 * the pad.
 */
#include <gtest/gtest.h>

#include "data/game_data.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/ui_kit/direction_pad_prefab.h"
#include "support/headless_game.h"
#include "ui/controller_manager.h"

namespace {
class DirectionPad : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        GameData::SetIsTutorialClear(1);  // no tutorial over the pad
        StartPlayScene();
        _pad = DirectionPadPrefab::Build(true);
        // The pad gets a frame to start before a test taps it or reads its state.
        Step();
    }
    void TapButton(const char* name)
    {
        // Buttons are looked up by child name and the result is used unchecked, so the names in
        // the tests must match those in the prefab.
        Tap(_pad->GetVirtualPad()->FindChild(name)->GetComponent<engine::RectTransform>());
    }
    ControllerManager* _pad = nullptr;
};
}  // namespace

TEST_F(DirectionPad, AnArrowPlaysOneSwipeOfItsDirection)
{
    ASSERT_EQ(ControllerManager::_sharedInstance, _pad);
    // Each column holds a single block, so nothing can merge on the way up and the top row must
    // read 1, 2, 3, 4.
    SetBoard(FromRows({{{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 4}}}));
    // Lowered first so that the tap has something to restore: the alpha returns to 1 while red
    // stays at 0.16.
    _pad->_upperButtonImage->color.a = 0.3f;
    TapButton("UpperButton");
    StepSeconds(0.3);
    EXPECT_EQ(Board().GetPrevStateCount(), 2);
    const Tiers upper = FromRows({{{1, 2, 3, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    const Tiers now = BoardTiers();
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(now[12 + k], upper[12 + k]);  // the moved row, whatever spawned
    EXPECT_FLOAT_EQ(_pad->_upperButtonImage->color.a, 1.0f);
    EXPECT_FLOAT_EQ(_pad->_upperButtonImage->color.r, 0.16f);  // its colour kept
}

TEST_F(DirectionPad, EachButtonAsksForItsOwnDirection)
{
    struct Case {
        const char* button;
        Tiers expected;  // from a single block at x 1, z 2
    };
    const Case cases[] = {
        {"UpperButton", FromRows({{{0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}})},
        {"LowerButton", FromRows({{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}}})},
        {"LeftButton", FromRows({{{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}})},
        {"RightButton", FromRows({{{0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}}})},
    };
    for (const Case& c : cases) {
        // Every case needs the block back at tile 9 (z 2, x 1), since the swipe before moved it.
        // From there up leads to tile 13, down to 1, left to 8 and right to 11.
        SetBoard(FromRows({{{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
        TapButton(c.button);
        StepSeconds(0.3);
        const Tiers now = BoardTiers();
        for (size_t k = 0; k < 16; ++k) {
            // Only the target tile is compared, because a new block may have appeared on another
            // one after the move.
            if (c.expected[k] == 1) {
                EXPECT_EQ(now[k], 1) << c.button << " tile " << k;
            }
        }
    }
}

TEST_F(DirectionPad, ShownFromItsSettingAndSwitchedBySetVisible)
{
    EXPECT_TRUE(_pad->GetControllerVisible());
    EXPECT_TRUE(_pad->GetVirtualPad()->activeSelf());
    _pad->SetVisible(false);
    EXPECT_FALSE(_pad->GetControllerVisible());
    EXPECT_FALSE(_pad->GetVirtualPad()->activeSelf());

    // A second pad built with false must start inactive by itself, without a call to SetVisible.
    ControllerManager* hidden = DirectionPadPrefab::Build(false);
    Step();
    EXPECT_FALSE(hidden->GetVirtualPad()->activeSelf());
}
