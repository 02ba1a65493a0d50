#include "engine/platform/sdl/static_layer_plan.h"

namespace engine {

// Bands only from a layer that has been serving, so that what stays shown meanwhile is at most a run or two
// behind the light; a layer that was never used again says the view or light is on the move. A screenshot
// finishes only bands of its own light.
StaticLayerPlan::Decision StaticLayerPlan::Decide(const Frame& frame)
{
    if (_framesSinceRun < RUN_SPACING_FRAMES) ++_framesSinceRun;
    if (frame.matchesShown) {
        _drawing = false;
        _served = true;
        return {};
    }
    if (_drawing && (frame.atOnce ? frame.matchesNext : frame.continuesNext)) return Bands(false, frame.atOnce);
    if (frame.sameScene && _served) {
        if (!_drawing && !frame.framesRunOn && !frame.atOnce) {
            // Nothing else is drawn until the next step: one whole frame costs less than the bands and their
            // frames. The layer is behind the light from now on.
            _served = false;
            return {Step::DrawWhole};
        }
        // The layer just swapped in serves a little longer behind the light before the next run begins.
        if (!_drawing && !frame.atOnce && _framesSinceRun < RUN_SPACING_FRAMES) return {};
        if (!_drawing || _restarts < MAX_RESTARTS || frame.atOnce) {
            _restarts = _drawing ? _restarts + 1 : 0;
            _drawing = true;
            return Bands(true, frame.atOnce);
        }
        // The shadows keep changing under the bands: whole frames until the light settles.
        _drawing = false;
        _served = false;
        return {Step::DrawWhole};
    }
    _drawing = false;
    if (!frame.settled && !_served) return {Step::DrawWhole};
    _served = false;
    return {Step::RedrawNow};
}

// The swapped-in layer serves at once: while the light moves on, the next run starts from it.
StaticLayerPlan::Decision StaticLayerPlan::Bands(bool fresh, bool atOnce)
{
    if (fresh) _bandsDone = 0;
    Decision d{Step::DrawBands, _bandsDone, atOnce ? BANDS - _bandsDone : 1, false};
    _bandsDone += d.bandCount;
    if (_bandsDone == BANDS) {
        d.swap = true;
        _drawing = false;
        _framesSinceRun = 0;
    }
    return d;
}

void StaticLayerPlan::Reset()
{
    _served = false;
    _drawing = false;
    _bandsDone = 0;
    _restarts = 0;
    _framesSinceRun = RUN_SPACING_FRAMES;
}

}  // namespace engine
