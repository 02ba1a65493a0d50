/*
 * Times frames and turns the samples into a one-line summary, logging scene switches as they
 * happen. Each frame calls BeginRender, EndSubmit and EndRender in that order, since EndRender
 * computes the submit and swap times from the two earlier marks. The whole frame runs from one
 * EndRender to the next, and logic time is what remains after submit and swap.
 */
#include "engine/platform/sdl/frame_stats.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/core/log.h"

namespace engine {

namespace {
float Ms(FrameStats::Clock::duration d) { return std::chrono::duration<float, std::milli>(d).count(); }

// Milliseconds since this process started, from the kernel's start time (10 ms resolution); -1 when
// /proc cannot tell.
double ProcessAgeMs()
{
    std::ifstream stat("/proc/self/stat");
    std::ifstream uptime("/proc/uptime");
    std::string line;
    double upSeconds = 0;
    if (!std::getline(stat, line) || !(uptime >> upSeconds) || line.rfind(')') == std::string::npos) return -1;
    // Fields after the command name, which may hold spaces, start at the last ')'.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    // The first field read is number 3, the state; number 22 is the start time in clock ticks
    // after boot. With 100 ticks a second, an uptime of 500 s and a start of 49900 give 1000 ms.
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i == 22) return (upSeconds - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
    }
    return -1;
}

// Nearest rank, on a copy because nth_element reorders it. Four values at p 0.5 give index 2, the
// upper middle one; an empty list gives 0.
float Percentile(std::vector<float> values, double p)
{
    if (values.empty()) return 0;
    const auto k = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<ptrdiff_t>(k), values.end());
    return values[k];
}
}  // namespace

bool FrameStats::RequestedByEnvironment()
{
    const char* value = std::getenv("BRICKMERE_FRAME_STATS");
    // Unset, empty and "0" mean off; any other value turns the timing on.
    return value && *value && std::string(value) != "0";
}

// _lastShown copies _created, which works because _created is declared first and so is initialised
// first.
FrameStats::FrameStats() : _created(Clock::now()), _lastShown(_created) {}

void FrameStats::BeginRender() { _renderBegin = Clock::now(); }

void FrameStats::EndSubmit() { _submitEnd = Clock::now(); }

void FrameStats::EndRender(const std::string& sceneName)
{
    const Clock::time_point now = Clock::now();
    // The previous frame asked for the switch, and _shownBefore marks its start. If frames ended
    // at 100 and 116 ms and the new scene shows at 400, the log says 300 ms.
    if (!_scene.empty() && sceneName != _scene) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "Scene switch to %s: %.0f ms from the frame that asked for it to its first frame shown",
                      sceneName.c_str(), Ms(now - _shownBefore));
        Log::Info(text);
    }
    _scene = sceneName;
    // A negative value means no frame has been shown yet.
    if (_firstFrameMs < 0) {
        _firstFrameMs = Ms(now - _created);
        _processStartToFirstFrameMs = ProcessAgeMs();
    } else {
        // The first frame carries the scene build and shader compiles; it is reported on its own.
        _frames.push_back({Ms(now - _lastShown), Ms(_submitEnd - _renderBegin), Ms(now - _submitEnd)});
    }
    // Must shift before _lastShown is overwritten, or the scene switch would lose the asking
    // frame's duration.
    _shownBefore = _lastShown;
    _lastShown = now;
}

std::string FrameStats::Summary() const
{
    std::vector<float> total, submit, swap;
    double sumTotal = 0, sumSubmit = 0, sumSwap = 0;
    for (const Frame& f : _frames) {
        total.push_back(f.totalMs);
        submit.push_back(f.submitMs);
        swap.push_back(f.swapMs);
        sumTotal += f.totalMs;
        sumSubmit += f.submitMs;
        sumSwap += f.swapMs;
    }
    // At least 1, so a run with no recorded frames divides safely and reports zeros.
    const double n = std::max<double>(1.0, static_cast<double>(_frames.size()));
    const float median = Percentile(total, 0.5);
    char text[512];
    std::snprintf(text, sizeof text,
                  "Frame stats: %zu frames, median %.2f ms (%.0f fps), p99 %.2f ms, mean %.2f ms (%.0f fps); "
                  "per frame: logic %.2f ms, render submit %.2f ms (median %.2f), swap/wait %.2f ms (median %.2f); "
                  "first frame %.0f ms after the window opened, %.0f ms after the process started",
                  _frames.size(), median, median > 0 ? 1000.0 / median : 0.0, Percentile(total, 0.99), sumTotal / n,
                  sumTotal > 0 ? 1000.0 * n / sumTotal : 0.0, (sumTotal - sumSubmit - sumSwap) / n, sumSubmit / n,
                  Percentile(submit, 0.5), sumSwap / n, Percentile(swap, 0.5), _firstFrameMs,
                  _processStartToFirstFrameMs);
    return text;
}

}  // namespace engine
