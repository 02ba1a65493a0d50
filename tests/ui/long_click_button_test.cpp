/*
 * Holds, drags and taps a movable pad to check how LongClickButton tells these gestures apart. A
 * press held past the hold time makes the pad movable, and a drag after that carries it along. A
 * drag begun earlier cancels the hold, and an early release without a drag runs the callback. The
 * tests read the private flags beside the pad's centre and scale.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/long_click_button.h"
#include "ui/ui_fixture.h"
#include "ui/ui_kit.h"

namespace {
class PadHandle : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        BuildScene([this] {
            engine::GameObject* canvas = UiKit::Canvas("Pad", UiTheme::PAD_ORDER);
            _rect = UiKit::Rect("VirtualPad", &canvas->transform(), {0, 0}, {200, 200});
            _rect->gameObject()->AddComponent<engine::Image>()->color = UiTheme::INVISIBLE;
            // The ring starts with alpha 0, so its alpha of 1 after a long hold must come from the
            // handle.
            _ring = UiKit::Box("MoveRing", _rect->transform(), {0, 0}, {120, 120}, {1, 1, 1, 0}, 60);
            _handle = _rect->gameObject()->AddComponent<LongClickButton>();
            _handle->_buttonImage = _ring;
            _handle->_requiredHoldTime = 0.5f;
            // Despite its name, this callback runs when a short press is released, not after a
            // long hold, hence the counter's name.
            _handle->_onLongClick = [this] { ++_shortPresses; };
        });
    }
    glm::vec2 Center() const { return CenterOf(_rect); }
    float Scale() const { return _rect->transform()->localScale().x; }

    engine::RectTransform* _rect = nullptr;
    engine::Image* _ring = nullptr;
    LongClickButton* _handle = nullptr;
    int _shortPresses = 0;
};
}  // namespace

TEST_F(PadHandle, HeldPastTheHoldTimeThenDraggedItFollowsThePointer)
{
    const glm::vec2 start = Center();
    Press(start);
    StepSeconds(0.4);
    EXPECT_FALSE(_handle->_pointerMove);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // The hold now totals 0.6 s, past the required 0.5; at 0.4 s nothing had changed yet.
    StepSeconds(0.2);
    EXPECT_TRUE(_handle->_pointerMove);
    EXPECT_FLOAT_EQ(Scale(), 1.3f);
    EXPECT_FLOAT_EQ(_ring->color.a, 1.0f);

    const glm::vec2 target = start + glm::vec2(-120.0f, 200.0f);
    MoveTo(start + glm::vec2(-60.0f, 100.0f));
    MoveTo(target);
    // The press was at the pad's centre, so the centre must end exactly under the pointer.
    EXPECT_NEAR(Center().x, target.x, 0.01f);
    EXPECT_NEAR(Center().y, target.y, 0.01f);

    Release(target);
    EXPECT_FALSE(_handle->_pointerMove);
    EXPECT_FALSE(_handle->_isDragging);
    // Dropping the pad after a drag leaves it at 1.1, neither the 1.3 of the movable state nor the
    // original 1.
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
    EXPECT_NEAR(Center().x, target.x, 0.01f);
    EXPECT_EQ(_shortPresses, 0);
    // The ring is read a little later than the flags and the scale, which leaves it time to fade
    // out.
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(_ring->color.a, 0.0f);
}

TEST_F(PadHandle, ADragWithoutTheLongHoldDoesNotMoveIt)
{
    const glm::vec2 start = Center();
    Press(start);
    MoveTo(start + glm::vec2(80.0f, 80.0f));
    StepSeconds(1.0);  // the drag has begun: the hold no longer counts
    // The pointer has been down for twice the hold time, but the drag began first, so this move
    // must not carry the pad either.
    MoveTo(start + glm::vec2(160.0f, 160.0f));
    EXPECT_EQ(Center(), start);
    EXPECT_FALSE(_handle->_pointerMove);
    Release(start + glm::vec2(160.0f, 160.0f));
    EXPECT_NEAR(Center().x, start.x, 0.01f);
    EXPECT_NEAR(Center().y, start.y, 0.01f);
    // An early drag also rules out the short press, so its release runs nothing.
    EXPECT_EQ(_shortPresses, 0);
}

TEST_F(PadHandle, AShortPressRunsTheEventOnceAndStartsOver)
{
    Press(Center());
    StepSeconds(0.2);
    Release(Center());
    EXPECT_EQ(_shortPresses, 1);
    EXPECT_FALSE(_handle->_pointerDown);
    // The timer must return to 0, or the next press would begin with 0.2 s already counted and
    // reach the hold time too early.
    EXPECT_EQ(_handle->_pointerDownTimer, 0.0f);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);  // the timer does not run on after the release

    // Released after the hold time: nothing runs and the pad stays movable.
    Press(Center());
    StepSeconds(0.6);
    Release(Center());
    EXPECT_EQ(_shortPresses, 1);
    // Without a drag the release does not end the movable state: the flag and the 1.3 scale
    // remain, unlike after the drop in the drag test.
    EXPECT_TRUE(_handle->_pointerMove);
    EXPECT_FLOAT_EQ(Scale(), 1.3f);
}
