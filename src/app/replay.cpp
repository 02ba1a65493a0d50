#include "app/replay.h"

#include <fstream>
#include <map>
#include <sstream>

using engine::InputEvent;
using engine::Key;

namespace {
const std::map<std::string, Key> KEYS = {{"Up", Key::Up},         {"Down", Key::Down}, {"Left", Key::Left},
                                         {"Right", Key::Right},   {"Escape", Key::Escape}, {"E", Key::E}};

bool ReadPoint(std::istringstream& in, glm::vec2& p) { return static_cast<bool>(in >> p.x >> p.y); }

// The rest of the line without its surrounding blanks: a widget path or a file name may hold spaces.
std::string ReadRest(std::istringstream& in)
{
    std::string rest;
    std::getline(in, rest);
    const size_t start = rest.find_first_not_of(" \t\r");
    const size_t end = rest.find_last_not_of(" \t\r");
    return start == std::string::npos ? std::string() : rest.substr(start, end - start + 1);
}
}  // namespace

std::optional<Replay> Replay::Load(const std::string& path, int32_t screenHeight, std::string& error)
{
    std::ifstream file(path);
    if (!file) {
        error = "cannot open replay file " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), screenHeight, error);
}

std::optional<Replay> Replay::Parse(const std::string& text, int32_t screenHeight, std::string& error)
{
    Replay replay;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    const auto flip = [screenHeight](glm::vec2 p) { return glm::vec2(p.x, static_cast<float>(screenHeight) - p.y); };
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        long long frameValue = 0;
        std::string verb;
        if (!(in >> frameValue)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = "replay line " + std::to_string(lineNumber) + ": expected a frame number";
            return std::nullopt;
        }
        if (frameValue < 1 || !(in >> verb)) {
            error = "replay line " + std::to_string(lineNumber) + ": expected a frame of at least 1 and an event";
            return std::nullopt;
        }
        const auto frame = static_cast<uint64_t>(frameValue);
        const auto add = [&replay](uint64_t f, InputEvent::Type type, glm::vec2 p) {
            replay._actions.push_back({f, Action::Kind::Input, InputEvent{type, p, Key::Count}, {}});
        };
        bool ok = true;
        glm::vec2 a{0.0f}, b{0.0f};
        if (verb == "key") {
            std::string name;
            ok = static_cast<bool>(in >> name) && KEYS.count(name) > 0;
            if (ok) {
                replay._actions.push_back({frame, Action::Kind::Input, InputEvent{InputEvent::Type::KeyDown, {}, KEYS.at(name)}, {}});
                replay._actions.push_back({frame + 1, Action::Kind::Input, InputEvent{InputEvent::Type::KeyUp, {}, KEYS.at(name)}, {}});
            }
        } else if (verb == "press" || verb == "move" || verb == "release") {
            ok = ReadPoint(in, a);
            const auto type = verb == "press"  ? InputEvent::Type::PointerDown
                              : verb == "move" ? InputEvent::Type::PointerMove
                                               : InputEvent::Type::PointerUp;
            if (ok) add(frame, type, flip(a));
        } else if (verb == "tap") {
            ok = ReadPoint(in, a);
            if (ok) {
                add(frame, InputEvent::Type::PointerDown, flip(a));
                add(frame + 1, InputEvent::Type::PointerUp, flip(a));
            }
        } else if (verb == "swipe") {
            ok = ReadPoint(in, a) && ReadPoint(in, b);
            int32_t steps = DEFAULT_SWIPE_FRAMES;
            if (ok && !(in >> steps)) steps = DEFAULT_SWIPE_FRAMES;
            ok = ok && steps >= 1 && steps <= 600;
            if (ok) {
                add(frame, InputEvent::Type::PointerDown, flip(a));
                for (int32_t i = 1; i <= steps; ++i) {
                    const float k = static_cast<float>(i) / static_cast<float>(steps);
                    add(frame + static_cast<uint64_t>(i), InputEvent::Type::PointerMove, flip(glm::mix(a, b, k)));
                }
                add(frame + static_cast<uint64_t>(steps), InputEvent::Type::PointerUp, flip(b));
            }
        } else if (verb == "pause" || verb == "resume") {
            replay._actions.push_back({frame, verb == "pause" ? Action::Kind::Pause : Action::Kind::Resume, {}, {}});
        } else if (verb == "tap-widget" || verb == "screenshot" || verb == "dump") {
            const std::string text = ReadRest(in);
            ok = !text.empty();
            const Action::Kind kind = verb == "tap-widget"   ? Action::Kind::TapWidget
                                      : verb == "screenshot" ? Action::Kind::Screenshot
                                                             : Action::Kind::Dump;
            if (ok) replay._actions.push_back({frame, kind, {}, text});
        } else {
            ok = false;
        }
        if (!ok) {
            error = "replay line " + std::to_string(lineNumber) + ": cannot read \"" + line + "\"";
            return std::nullopt;
        }
    }
    return replay;
}

uint64_t Replay::LastFrame() const
{
    uint64_t last = 0;
    for (const Action& a : _actions) last = std::max(last, a.frame);
    return last;
}
