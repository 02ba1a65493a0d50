#include "engine/platform/sdl/quality_chooser.h"

#include <algorithm>

namespace engine {

QualityChooser::QualityChooser(std::span<const Step> steps, size_t first, size_t top)
    : _steps(steps),
      _top(std::min(top, steps.size() - 1)),
      _step(std::clamp(first, _top, steps.size() - 1)),
      _blockedFor(steps.size(), 0),
      _nextBlock(steps.size(), FIRST_BLOCK_WINDOWS)
{
    _window.reserve(MEASURED_FRAMES);
}

float QualityChooser::Cost(size_t step) const
{
    const Step& s = _steps[step];
    return FIXED_SHARE +
           (1.0f - FIXED_SHARE) * s.sceneScale * s.sceneScale * (s.multisampled ? MULTISAMPLE_COST : 1.0f);
}

void QualityChooser::Pin(size_t step)
{
    _step = std::min(step, _steps.size() - 1);
    _pinned = true;
}

void QualityChooser::ChangeTo(size_t step)
{
    _step = step;
    _skip = SETTLE_FRAMES;
    _window.clear();
}

// Collects a window of frames and, once it is full, decides on its median: medians ignore the odd spike
// (a shadow map redrawn, a first upload) that no step would have saved.
bool QualityChooser::AddFrame(float drawMs)
{
    if (_pinned) return false;
    if (_skip > 0) {
        --_skip;
        return false;
    }
    _window.push_back(drawMs);
    if (_window.size() < MEASURED_FRAMES) return false;
    std::nth_element(_window.begin(), _window.begin() + MEASURED_FRAMES / 2, _window.end());
    _lastMedian = _window[MEASURED_FRAMES / 2];
    _window.clear();
    for (int& windows : _blockedFor) windows = std::max(windows - 1, 0);

    const bool climbFailed = _justClimbed;
    _justClimbed = false;
    // What a frame would cost at another step, scaled from this one by the model's relative costs.
    const float perCost = _lastMedian / Cost(_step);
    if (_lastMedian > _budgetMs) {
        if (_step + 1 == _steps.size()) return false;
        size_t target = _step + 1;
        if (climbFailed) {
            // Back to the step it came from, which held: the model was wrong about this one.
            _blockedFor[_step] = _nextBlock[_step];
            _nextBlock[_step] = std::min(_nextBlock[_step] * 2, MAX_BLOCK_WINDOWS);
        } else {
            while (target + 1 < _steps.size() && perCost * Cost(target) > _budgetMs) ++target;
        }
        ChangeTo(target);
        return true;
    }
    if (_step > _top && _blockedFor[_step - 1] == 0 && perCost * Cost(_step - 1) <= _budgetMs * CLIMB_MARGIN) {
        ChangeTo(_step - 1);
        _justClimbed = true;
        return true;
    }
    return false;
}

}  // namespace engine
