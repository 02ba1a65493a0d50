/*
 * Checks the easing curves as plain functions, then runs tweens on objects by stepping a headless
 * engine and reading their transforms between steps. The expected numbers rest on frames of 1/60
 * second: 0.1 s is six steps, so three steps are halfway.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "support/headless_engine.h"

using engine::Ease;
using engine::Engine;
using engine::Tween;

namespace {
class Tweens : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        _object = engine::GameObject::Create("target");
    }
    engine::GameObject* _object = nullptr;
};
}  // namespace

TEST(Ease, CurvesKeepTheirEndsAndShapes)
{
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InOutCubic, Ease::OutBack,
                   Ease::InBack, Ease::OutBounce, Ease::InOutSine}) {
        EXPECT_FLOAT_EQ(engine::Evaluate(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(engine::Evaluate(e, 1.0f), 1.0f);
    }
    // By hand: 1 - (1 - 0.5)^2 = 0.75, then 0.5^2 = 0.25, then 2 * 0.25^2 = 0.125.
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_LT(engine::Evaluate(Ease::InBack, 0.2f), 0.0f);
}

// Penner's back curves with the overshoot 1.70158: at the middle u^2 * ((s + 1) * u + s) + 1 with u = -0.5.
TEST(Ease, BackCurvesOvershootByTheStandardAmount)
{
    EXPECT_NEAR(engine::Evaluate(Ease::OutBack, 0.5f), 1.0876975f, 1e-6f);
    // InBack is OutBack mirrored, 1 - OutBack(1 - t), which gives 1 - 1.0876975 at the middle.
    EXPECT_NEAR(engine::Evaluate(Ease::InBack, 0.5f), -0.0876975f, 1e-6f);
}

TEST_F(Tweens, MoveReachesItsTargetAtTheDurationAndCompletesOnce)
{
    int completed = 0;
    _object->transform().SetPosition({1, 0, 0});
    Tween::Move(&_object->transform(), {1, 0, 6}, 0.1f, Ease::Linear).OnComplete([&] { ++completed; });
    Step(3);
    EXPECT_NEAR(_object->transform().position().z, 3.0f, 1e-3f);
    Step(3);
    // The comparison is exact: the last step must land on the target itself, with no rounding left
    // from the interpolation.
    EXPECT_EQ(_object->transform().position(), glm::vec3(1, 0, 6));
    EXPECT_EQ(completed, 1);
    Step(3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::IsTweening(_object));
}

TEST_F(Tweens, DelayReadsTheStartValueWhenItBegins)
{
    Tween::Scale(&_object->transform(), glm::vec3(3.0f), 0.1f).SetDelay(0.1f);
    Step(3);
    _object->transform().SetLocalScale(glm::vec3(2.0f));  // changed during the delay
    Step(3);
    // Six steps have only used up the delay, so the scale is still the one set during it.
    EXPECT_FLOAT_EQ(_object->transform().localScale().x, 2.0f);
    Step(3);
    // Halfway from 2 to 3. A start value read when the tween was created, 1, would give 2 here.
    EXPECT_NEAR(_object->transform().localScale().x, 2.5f, 1e-3f);
}

TEST_F(Tweens, RealtimeRunsWhileGameTimeIsStopped)
{
    engine::Time::SetTimeScale(0.0f);
    Tween::Scale(&_object->transform(), glm::vec3(2.0f), 0.25f).SetRealtime(true);
    engine::GameObject* other = engine::GameObject::Create("other");
    Tween::Scale(&other->transform(), glm::vec3(2.0f), 0.25f);
    // Fifteen frames are the full 0.25 s of real time, while game time has not moved at all.
    Step(15);
    EXPECT_FLOAT_EQ(_object->transform().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(other->transform().localScale().x, 1.0f);
    // The scale is set through a static call, so it is put back before another test runs.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(Tweens, KillCancelsWithoutCallbacksAndCompletionMayChainTweens)
{
    bool called = false;
    Tween::MoveLocal(&_object->transform(), {0, 5, 0}, 0.5f).OnComplete([&] { called = true; });
    Step(2);
    Tween::Kill(_object);
    // Sixty steps would be plenty to finish the 30-frame tween; y staying below 1 of 5 shows it
    // stopped where it was killed.
    Step(60);
    EXPECT_FALSE(called);
    EXPECT_LT(_object->transform().localPosition().y, 1.0f);

    Tween::MoveLocal(&_object->transform(), {1, 0, 0}, 0.05f).OnComplete([this] {
        Tween::MoveLocal(&_object->transform(), {2, 0, 0}, 0.05f);
    });
    // Two tweens of three frames each, with one frame to spare for the hand-over. The second is
    // created while the first is still completing.
    Step(7);
    EXPECT_EQ(_object->transform().localPosition(), glm::vec3(2, 0, 0));
}
