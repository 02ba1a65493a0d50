#pragma once
// The window's placement as the preference "WindowState" stores it, and fitting a stored placement back onto
// the displays there are now (a display unplugged, a smaller screen): the pure parts of remembering the window.
// Stored as JSON: {"x": 100, "y": 50, "width": 540, "height": 960, "fullScreen": false}.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform.h"

class WindowState {
public:
    static constexpr const char* PREF_KEY = "WindowState";
    static constexpr int MIN_SIZE = 64;  // the same range as --window
    static constexpr int MAX_SIZE = 16384;
    static constexpr int MAX_POSITION = 1 << 20;  // either way; beyond any desktop

    static std::string Format(const engine::WindowPlacement& placement);
    // None when the text is not a placement, with the reason in why.
    static std::optional<engine::WindowPlacement> Parse(std::string_view text, std::string& why);
    // Unchanged when it lies wholly on one display (or no display is known); otherwise moved, and shrunk
    // where it is larger, onto the display it overlaps most (the nearest when it overlaps none).
    static engine::WindowPlacement Fit(engine::WindowPlacement placement,
                                       const std::vector<engine::DisplayArea>& displays);
};
