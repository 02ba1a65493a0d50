// How the window renderer's static layer follows a change: a step of the light alone while the layer
// serves is drawn in bands behind the shown layer, anything else at once or, on the move, not at all.
// Built when the test program links the window backend.
#ifdef BRICKMERE_HAVE_SDL
#include "engine/platform/sdl/static_layer_plan.h"

#include <gtest/gtest.h>

namespace {

using engine::StaticLayerPlan;
using Step = StaticLayerPlan::Step;
constexpr int BANDS = StaticLayerPlan::BANDS;

StaticLayerPlan::Frame Matching() { return {true, true, true, false, false, false, true}; }
// The light stepped since the shown layer was drawn, nothing else; settled: the last frame had the same
// light; ofNext: it is the light the bands under way are drawn with.
StaticLayerPlan::Frame LightStepped(bool settled, bool ofNext)
{
    return {false, true, settled, ofNext, ofNext, false, true};
}
// The light moved on from the bands' under way, their shadow map unchanged (continues) or drawn again.
StaticLayerPlan::Frame LightMovedOn(bool continues) { return {false, true, false, false, continues, false, true}; }
StaticLayerPlan::Frame ViewMoved(bool settled) { return {false, false, settled, false, false, false, true}; }

// A plan whose layer has been drawn and served one frame since.
StaticLayerPlan Serving()
{
    StaticLayerPlan plan;
    EXPECT_EQ(plan.Decide(ViewMoved(true)).step, Step::RedrawNow);
    EXPECT_EQ(plan.Decide(Matching()).step, Step::Show);
    return plan;
}

TEST(StaticLayerPlan, ALightStepWhileTheLayerServesIsDrawnABandAFrameThenSwapped)
{
    StaticLayerPlan plan = Serving();
    for (int band = 0; band < BANDS; ++band) {
        const StaticLayerPlan::Decision d = plan.Decide(LightStepped(band > 0, band > 0));
        ASSERT_EQ(d.step, Step::DrawBands) << band;
        EXPECT_EQ(d.firstBand, band);
        EXPECT_EQ(d.bandCount, 1);
        EXPECT_EQ(d.swap, band == BANDS - 1) << band;
        EXPECT_EQ(plan.pending(), band < BANDS - 1) << "frames must go on until the swap";
    }
    EXPECT_EQ(plan.Decide(Matching()).step, Step::Show);
    // The next step lets the new layer serve a little behind the light (frames 2 to 23 after the swap), then
    // starts its run.
    for (int frame = 2; frame < StaticLayerPlan::RUN_SPACING_FRAMES; ++frame) {
        ASSERT_EQ(plan.Decide(LightStepped(false, false)).step, Step::Show) << frame;
    }
    EXPECT_EQ(plan.Decide(LightStepped(false, false)).step, Step::DrawBands);
}

TEST(StaticLayerPlan, ALightMovingOnIsFollowedRunAfterRunAndANewShadowMapStartsAgain)
{
    StaticLayerPlan plan = Serving();
    plan.Decide(LightStepped(false, false));
    // The light moves on every frame: the run goes on with its own light and the next starts at the swap.
    for (int band = 1; band < BANDS; ++band) {
        const StaticLayerPlan::Decision d = plan.Decide(LightMovedOn(true));
        ASSERT_EQ(d.step, Step::DrawBands);
        EXPECT_EQ(d.firstBand, band);
    }
    for (int frame = 1; frame < StaticLayerPlan::RUN_SPACING_FRAMES; ++frame) {
        ASSERT_EQ(plan.Decide(LightMovedOn(false)).step, Step::Show) << "the swapped-in layer serves first";
    }
    const StaticLayerPlan::Decision next = plan.Decide(LightMovedOn(false));
    EXPECT_EQ(next.step, Step::DrawBands);
    EXPECT_EQ(next.firstBand, 0) << "a new run from the swapped-in layer";

    // Bands of two shadow maps would not join: a new map starts the run again, MAX_RESTARTS times.
    for (int restart = 0; restart < StaticLayerPlan::MAX_RESTARTS; ++restart) {
        const StaticLayerPlan::Decision d = plan.Decide(LightMovedOn(false));
        ASSERT_EQ(d.step, Step::DrawBands) << restart;
        EXPECT_EQ(d.firstBand, 0);
    }
    // Then whole frames while the light keeps moving, and the layer drawn at once when it settles.
    EXPECT_EQ(plan.Decide(LightMovedOn(false)).step, Step::DrawWhole);
    EXPECT_FALSE(plan.pending());
    EXPECT_EQ(plan.Decide(LightStepped(false, false)).step, Step::DrawWhole);
    EXPECT_EQ(plan.Decide(LightStepped(true, false)).step, Step::RedrawNow);
}

TEST(StaticLayerPlan, AScreenshotFinishesOnlyBandsOfItsOwnLight)
{
    StaticLayerPlan plan = Serving();
    plan.Decide(LightStepped(false, false));
    plan.Decide(LightStepped(true, true));
    StaticLayerPlan::Frame shot = LightStepped(true, true);
    shot.atOnce = true;
    const StaticLayerPlan::Decision d = plan.Decide(shot);
    EXPECT_EQ(d.step, Step::DrawBands);
    EXPECT_EQ(d.firstBand, 2);
    EXPECT_EQ(d.bandCount, BANDS - 2);
    EXPECT_TRUE(d.swap);
    EXPECT_FALSE(plan.pending());

    // Bands of an older light are drawn again whole, in that frame.
    StaticLayerPlan behind = Serving();
    behind.Decide(LightStepped(false, false));
    shot = LightMovedOn(true);
    shot.atOnce = true;
    const StaticLayerPlan::Decision whole = behind.Decide(shot);
    EXPECT_EQ(whole.firstBand, 0);
    EXPECT_EQ(whole.bandCount, BANDS);
    EXPECT_TRUE(whole.swap);
}

TEST(StaticLayerPlan, AStepAfterAPauseIsOneWholeFrameAndTheLayerIsBehindFromThen)
{
    // The board left alone: the light steps every second or so, each step one frame after a pause.
    StaticLayerPlan plan = Serving();
    StaticLayerPlan::Frame paused = LightStepped(false, false);
    paused.framesRunOn = false;
    EXPECT_EQ(plan.Decide(paused).step, Step::DrawWhole);
    EXPECT_FALSE(plan.pending()) << "no frames are asked for";
    EXPECT_EQ(plan.Decide(paused).step, Step::DrawWhole);
    // Play goes on: the layer, steps behind now, is not shown again before it is drawn anew.
    EXPECT_EQ(plan.Decide(LightStepped(true, false)).step, Step::RedrawNow);

    // Bands under way go on after a pause (their frames are asked for anyway).
    StaticLayerPlan banding = Serving();
    banding.Decide(LightStepped(false, false));
    StaticLayerPlan::Frame next = LightStepped(true, true);
    next.framesRunOn = false;
    const StaticLayerPlan::Decision d = banding.Decide(next);
    EXPECT_EQ(d.step, Step::DrawBands);
    EXPECT_EQ(d.firstBand, 1);
}

TEST(StaticLayerPlan, OtherChangesDrawAtOnceOrWholeAndStopTheBands)
{
    StaticLayerPlan plan = Serving();
    plan.Decide(LightStepped(false, false));
    ASSERT_TRUE(plan.pending());
    // The view moved while bands were under way: the half-drawn layer is of no use.
    EXPECT_EQ(plan.Decide(ViewMoved(false)).step, Step::RedrawNow);
    EXPECT_FALSE(plan.pending());
    EXPECT_EQ(plan.Decide(ViewMoved(false)).step, Step::DrawWhole) << "on the move: no layer at all";
    // A light step on a layer that never served (the frames drawn whole since) is drawn at once once settled.
    EXPECT_EQ(plan.Decide(LightStepped(false, false)).step, Step::DrawWhole);
    EXPECT_EQ(plan.Decide(LightStepped(true, false)).step, Step::RedrawNow);
    EXPECT_EQ(plan.Decide(Matching()).step, Step::Show);

    // A light that steps back to the shown layer's while bands are under way stops them.
    plan.Decide(LightStepped(false, false));
    EXPECT_EQ(plan.Decide(Matching()).step, Step::Show);
    EXPECT_FALSE(plan.pending());

    plan.Decide(LightStepped(false, false));
    plan.Reset();
    EXPECT_FALSE(plan.pending());
    EXPECT_EQ(plan.Decide(LightStepped(false, false)).step, Step::DrawWhole) << "a lost layer serves nothing";
}

}  // namespace
#endif
