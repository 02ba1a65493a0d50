/*
 * Converts a window placement to JSON text and back, and fits a placement to a list of displays.
 * Parse builds its result in a local value and hands it out only once each field has passed its
 * type and range check. Fit scores the displays with Overlap and CentreDistance, then shrinks and
 * moves the window, leaving fullScreen as it was. Nothing is kept between calls.
 */
#include "app/window_state.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

using engine::DisplayArea;
using engine::WindowPlacement;

namespace {
// How much of the window's rectangle the display holds, in square units.
int64_t Overlap(const WindowPlacement& p, const DisplayArea& d)
{
    const glm::ivec2 low = glm::max(p.position, d.origin);
    const glm::ivec2 high = glm::min(p.position + p.size, d.origin + d.size);
    // Rectangles that only touch along an edge count as not overlapping.
    if (high.x <= low.x || high.y <= low.y) return 0;
    return static_cast<int64_t>(high.x - low.x) * (high.y - low.y);
}

// Squared distance between the centres, in doubled units so that it stays whole.
int64_t CentreDistance(const WindowPlacement& p, const DisplayArea& d)
{
    // Twice the centre is 2 * position + size: x 100 and width 540 give 740, for a centre at 370.
    // Halving instead would lose the half of an odd size.
    const glm::i64vec2 a = glm::i64vec2(p.position) * int64_t{2} + glm::i64vec2(p.size);
    const glm::i64vec2 b = glm::i64vec2(d.origin) * int64_t{2} + glm::i64vec2(d.size);
    const glm::i64vec2 delta = a - b;
    return delta.x * delta.x + delta.y * delta.y;
}

// A whole number in [min, max] under the key; the reason otherwise.
bool ReadInt(const nlohmann::json& object, const char* key, int min, int max, int& value, std::string& why)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) {
        why = std::string("\"") + key + "\" is missing or not a whole number";
        return false;
    }
    // Read as 64 bits so the range check sees the real number: 4294967396 cut to 32 bits would
    // pass as 100.
    const int64_t read = it->get<int64_t>();
    if (read < min || read > max) {
        why = std::string("\"") + key + "\" is " + std::to_string(read) + ", outside " + std::to_string(min) + ".." +
              std::to_string(max);
        return false;
    }
    value = static_cast<int>(read);
    return true;
}
}  // namespace

std::string WindowState::Format(const WindowPlacement& placement)
{
    // The ordered type writes the keys in this order; the plain one would sort them by name.
    const nlohmann::ordered_json json = {{"x", placement.position.x},
                                         {"y", placement.position.y},
                                         {"width", placement.size.x},
                                         {"height", placement.size.y},
                                         {"fullScreen", placement.fullScreen}};
    return json.dump();
}

std::optional<WindowPlacement> WindowState::Parse(std::string_view text, std::string& why)
{
    // With exceptions off, malformed text comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    WindowPlacement p;
    // The chain stops at the first bad field, so why names that one.
    if (!ReadInt(json, "x", -MAX_POSITION, MAX_POSITION, p.position.x, why) ||
        !ReadInt(json, "y", -MAX_POSITION, MAX_POSITION, p.position.y, why) ||
        !ReadInt(json, "width", MIN_SIZE, MAX_SIZE, p.size.x, why) ||
        !ReadInt(json, "height", MIN_SIZE, MAX_SIZE, p.size.y, why)) {
        return std::nullopt;
    }
    const auto full = json.find("fullScreen");
    if (full == json.end() || !full->is_boolean()) {
        why = "\"fullScreen\" is missing or not true or false";
        return std::nullopt;
    }
    p.fullScreen = full->get<bool>();
    return p;
}

WindowPlacement WindowState::Fit(WindowPlacement placement, const std::vector<DisplayArea>& displays)
{
    const DisplayArea* best = nullptr;
    int64_t bestOverlap = 0;
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (const DisplayArea& d : displays) {
        // An empty display could win on distance and shrink the window to nothing.
        if (d.size.x <= 0 || d.size.y <= 0) continue;
        const int64_t overlap = Overlap(placement, d);
        const int64_t distance = CentreDistance(placement, d);
        // Distance counts only while no display overlaps; between equal overlaps the earlier
        // display stays.
        if (overlap > bestOverlap || (overlap == bestOverlap && bestOverlap == 0 && distance < bestDistance)) {
            best = &d;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    if (!best) return placement;
    placement.size = glm::min(placement.size, best->size);
    // The size is cut first, so the upper bound never falls below the origin. On a 1920-wide
    // display at 0, a 540-wide window at x 1700 moves to 1380.
    placement.position = glm::clamp(placement.position, best->origin, best->origin + best->size - placement.size);
    return placement;
}
