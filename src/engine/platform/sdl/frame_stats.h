#pragma once
// Optional frame timing for benchmarks (BRICKMERE_FRAME_STATS=1). Per frame: the whole frame (from one
// shown frame to the next), the part spent in Render submitting GL work, and the part waiting for the
// swap; game logic is the frame minus Render. A summary goes to the log when the window closes, and each
// scene switch is logged as it happens: from the start of the frame that asked for it (the tap) to the new
// scene's first frame on screen.
#include <chrono>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    static bool RequestedByEnvironment();

    FrameStats();  // the window's creation time
    void BeginRender();
    void EndSubmit();
    void EndRender(const std::string& sceneName);
    std::string Summary() const;

private:
    struct Frame {
        float totalMs;
        float submitMs;
        float swapMs;
    };

    Clock::time_point _created;
    Clock::time_point _renderBegin;
    Clock::time_point _submitEnd;
    Clock::time_point _lastShown;
    Clock::time_point _shownBefore;  // the end of the frame before the last one shown
    std::string _scene;
    double _firstFrameMs = -1;
    double _processStartToFirstFrameMs = -1;
    std::vector<Frame> _frames;
};

}  // namespace engine
