#pragma once
// Chooses the renderer's quality step from measured draw times, with no GL of its own. Steps are ordered
// from the best picture to the cheapest. The median of each window of frames decides: over the budget, it
// jumps straight to the best step predicted to fit; well under it, it climbs one step back. A climb that
// had to be undone goes back where it came from and is not tried again for a while, twice as long each
// time, so that the picture does not flicker between two steps. A pinned chooser never moves. The budget
// follows the rate the frames are aimed at (the display's refresh), so a 120 Hz display aims at 120 fps.
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class QualityChooser {
public:
    struct Step {
        bool multisampled;
        float sceneScale;  // of the game area's size
    };

    static constexpr int DEFAULT_RATE = 60;
    static constexpr float FRAME_SHARE =
        0.78f;  // of a frame for drawing, the rest to logic and the swap: 13 ms at 60 Hz
    static constexpr float CLIMB_MARGIN = 0.8f;  // a step up must be predicted to leave a fifth of the budget
    static constexpr int WARM_UP_FRAMES = 30;    // shader builds, first uploads, new buffers
    static constexpr int SETTLE_FRAMES = 8;      // after a change: buffers of the new size
    static constexpr size_t MEASURED_FRAMES = 30;
    static constexpr float FIXED_SHARE = 0.25f;      // of a frame's cost that does not shrink with the 3D image
    static constexpr float MULTISAMPLE_COST = 2.5f;  // what multisampling multiplies the rest by
    static constexpr int FIRST_BLOCK_WINDOWS = 4;    // a failed climb waits this many windows before the next
    static constexpr int MAX_BLOCK_WINDOWS = 64;

    // top: the best step it may climb to (a software rasteriser never multisamples).
    QualityChooser(std::span<const Step> steps, size_t first, size_t top);

    // The draw time that fits a frame at framesPerSecond (DEFAULT_RATE when 0 or less).
    static constexpr float BudgetFor(int framesPerSecond)
    {
        return 1000.0f / static_cast<float>(framesPerSecond > 0 ? framesPerSecond : DEFAULT_RATE) * FRAME_SHARE;
    }

    // --- use
    void SetFrameRate(int framesPerSecond) { _budgetMs = BudgetFor(framesPerSecond); }
    float budgetMs() const { return _budgetMs; }
    // One frame's draw time; true when the step changed with it.
    bool AddFrame(float drawMs);
    void Pin(size_t step);  // fixed from now on (clamped to the steps)
    size_t step() const { return _step; }
    const Step& current() const { return _steps[_step]; }
    bool pinned() const { return _pinned; }
    float lastMedianMs() const { return _lastMedian; }

    // Relative cost of a step's frame, 1 for a full-size image without multisampling.
    float Cost(size_t step) const;

private:
    void ChangeTo(size_t step);

    std::span<const Step> _steps;
    size_t _top;
    size_t _step;
    bool _pinned = false;
    float _budgetMs = BudgetFor(DEFAULT_RATE);
    int _skip = WARM_UP_FRAMES;  // frames left before measuring
    std::vector<float> _window;
    float _lastMedian = 0;
    bool _justClimbed = false;     // the window running is the first after a step up
    std::vector<int> _blockedFor;  // per step: windows before it may be climbed to again
    std::vector<int> _nextBlock;   // per step: how long the next failed climb blocks it
};

}  // namespace engine
