/*
 * Turns a replay script into a list of actions, each carrying the frame on which it is due. Load
 * checks and reads the file, then Parse takes it line by line: a comment is cut off, the rest is
 * split into tokens, and the verb after the frame number decides which actions are appended. One
 * line may give several actions on different frames, so the list follows the script and is not
 * sorted by frame. The first fault ends the parse with a message naming its line, and no partial
 * replay is returned.
 */
#include "app/replay.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>

#include "engine/core/number_text.h"
#include "engine/ui/utf8.h"

using engine::InputEvent;
using engine::Key;
using engine::PadAxis;
using engine::PadButton;

namespace {
// "ShiftTab" is Tab with Shift held, both let go on the next frame.
const std::map<std::string, Key, std::less<>> KEYS = {
    {"Up", Key::Up},         {"Down", Key::Down}, {"Left", Key::Left},   {"Right", Key::Right},
    {"Escape", Key::Escape}, {"E", Key::E},       {"F11", Key::F11},     {"Enter", Key::Enter},
    {"Alt", Key::Alt},       {"Tab", Key::Tab},   {"Space", Key::Space}, {"ShiftTab", Key::Tab}};
// "Alt+Enter": the modifier goes down first and up last, around the key.
constexpr std::string_view ALT_PREFIX = "Alt+";
// std::less<> lets find take a string_view directly, without building a std::string for each
// lookup.
const std::map<std::string, PadButton, std::less<>> PAD_BUTTONS = {
    {"A", PadButton::A},         {"B", PadButton::B},        {"X", PadButton::X},   {"Y", PadButton::Y},
    {"Start", PadButton::Start}, {"Back", PadButton::Back},  {"LB", PadButton::LB}, {"RB", PadButton::RB},
    {"LT", PadButton::LT},       {"RT", PadButton::RT},      {"Up", PadButton::Up}, {"Down", PadButton::Down},
    {"Left", PadButton::Left},   {"Right", PadButton::Right}};
const std::map<std::string, PadAxis, std::less<>> PAD_AXES = {{"leftx", PadAxis::LeftX}, {"lefty", PadAxis::LeftY}};

// The carriage return counts as a blank, so scripts with Windows line ends read the same as
// others.
constexpr std::string_view BLANKS = " \t\r";

// Takes blanks off both ends and leaves those inside alone, which file names and widget paths rely
// on.
std::string_view Trim(std::string_view s)
{
    const size_t start = s.find_first_not_of(BLANKS);
    if (start == std::string_view::npos) return {};
    return s.substr(start, s.find_last_not_of(BLANKS) - start + 1);
}

// The tokens are views into the line and are valid only while the script's text is. "12 tap 5 9"
// gives "12", "tap", "5" and "9"; a blank line gives none.
std::vector<std::string_view> Tokens(std::string_view line)
{
    std::vector<std::string_view> tokens;
    for (size_t at = line.find_first_not_of(BLANKS); at != std::string_view::npos;
         at = line.find_first_not_of(BLANKS, at)) {
        // The last token has no blank after it, and min turns the resulting npos into the end of
        // the line.
        const size_t end = std::min(line.find_first_of(BLANKS, at), line.size());
        tokens.push_back(line.substr(at, end - at));
        at = end;
    }
    return tokens;
}

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "\"" + std::string(s).
std::string Quoted(std::string_view s)
{
    std::string quoted(1, '"');
    quoted.append(s).push_back('"');
    return quoted;
}

// A whole number in [min, max], all of the token; what is wrong with it otherwise.
std::optional<std::string> ParseWhole(std::string_view token, uint64_t min, uint64_t max, const char* what,
                                      uint64_t& value)
{
    // Here and in the helpers below an empty optional means success, and a filled one holds the
    // fault. The text carries no line number, as fail in Parse puts that in front.
    switch (engine::NumberText::ParseWhole(token, min, max, value)) {
        case engine::NumberText::Result::Ok:
            return std::nullopt;
        case engine::NumberText::Result::NotANumber:
            return std::string(what) + " " + Quoted(token) + " is not a whole number";
        case engine::NumberText::Result::OutOfRange:
            break;
    }
    return std::string(what) + " " + std::string(token) + " is not in the range " + std::to_string(min) + " to " +
           std::to_string(max);
}

// value is written only when the token is a number within the limit, so a fault leaves it as it
// was.
std::optional<std::string> ParseCoordinate(std::string_view token, float& value)
{
    float parsed = 0;
    if (engine::NumberText::ParseFloat(token, parsed) != engine::NumberText::Result::Ok) {
        return "coordinate " + Quoted(token) + " is not a number of pixels";
    }
    if (std::abs(parsed) > Replay::MAX_COORDINATE) {
        return "coordinate " + std::string(token) + " is beyond " +
               std::to_string(static_cast<int>(Replay::MAX_COORDINATE)) + " pixels either way";
    }
    value = parsed;
    return std::nullopt;
}

// The points in tokens[from, from + 2 * count), each x then y.
std::optional<std::string> ParsePoints(const std::vector<std::string_view>& tokens, size_t from, size_t count,
                                       glm::vec2* points)
{
    // i / 2 picks the point and i % 2 its x or y: for a swipe, with from = 2, i = 3 reads
    // tokens[5] into points[1].y. Nothing here checks the number of tokens, so the caller must
    // have done that with expect.
    for (size_t i = 0; i < 2 * count; ++i) {
        if (auto fault = ParseCoordinate(tokens[from + i], points[i / 2][static_cast<int>(i % 2)])) return fault;
    }
    return std::nullopt;
}
}  // namespace

std::optional<Replay> Replay::Load(const std::string& path, int32_t screenHeight, std::string& error)
{
    std::error_code ec;
    // Folders and devices are turned away along with missing paths; the second test only chooses
    // the wording.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "replay file " + path + (std::filesystem::exists(path, ec) ? " is not a file" : " does not exist");
        return std::nullopt;
    }
    // The size is looked at before reading, so an oversized file never gets into memory. The shift
    // by 20 turns bytes into MiB for the message.
    if (const uintmax_t size = std::filesystem::file_size(path, ec); ec || size > MAX_FILE_BYTES) {
        error = "replay file " + path +
                (ec ? " cannot be read: " + ec.message()
                    : " is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MiB");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves the stream failed but not at its end, and is reported
    // instead of passing for an empty script.
    if (!file && !file.eof()) {
        error = "cannot read replay file " + path;
        return std::nullopt;
    }
    return Parse(text, screenHeight, error);
}

std::optional<Replay> Replay::Parse(const std::string& text, int32_t screenHeight, std::string& error)
{
    Replay replay;
    // Script y and engine y run in opposite directions. With a height of 960, a script y of 100
    // becomes 860.
    const auto flip = [screenHeight](glm::vec2 p) { return glm::vec2(p.x, static_cast<float>(screenHeight) - p.y); };
    const auto add = [&replay](uint64_t f, InputEvent::Type type, glm::vec2 p) {
        // Pointer events have no key, and Key::Count fills that field.
        replay._actions.push_back({f, Action::Kind::Input, InputEvent{type, p, Key::Count}, {}});
    };
    const auto addKey = [&replay](uint64_t f, InputEvent::Type type, Key key) {
        replay._actions.push_back({f, Action::Kind::Input, InputEvent{type, {}, key}, {}});
    };
    const auto addPad = [&replay](uint64_t f, InputEvent event) {
        replay._actions.push_back({f, Action::Kind::Input, event, {}});
    };
    size_t lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        // A last line without a line break ends at the end of the text; start then lies past the
        // size and the loop stops.
        const size_t newline = std::min(text.find('\n', start), text.size());
        std::string_view line(text.data() + start, newline - start);
        start = newline + 1;
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // what an editor shows.
        ++lineNumber;
        const auto fail = [&](const std::string& why) {
            error = "replay line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        // Tested before the comment is cut off, so bad bytes inside a comment fail as well. A zero
        // byte is valid UTF-8 and needs its own test.
        if (!engine::Utf8::IsValid(line) || line.find('\0') != std::string_view::npos) {
            return fail("is not UTF-8 text");
        }
        // A # starts a comment anywhere in the line, so a widget path or file name cannot contain
        // one.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> tokens = Tokens(line);
        if (tokens.empty()) continue;
        uint64_t frame = 0;
        // The frame loop counts from 1, so an action on frame 0 would never be due.
        if (auto fault = ParseWhole(tokens[0], 1, MAX_FRAME, "frame", frame)) return fail(*fault);
        if (tokens.size() < 2) return fail("expected an event after the frame");
        const std::string_view verb = tokens[1];
        // Counts what follows the frame and the verb.
        const size_t args = tokens.size() - 2;
        const auto expect = [&](size_t wanted, size_t most, const char* form) -> std::optional<std::string> {
            // For tap, which takes exactly two, "10 tap 5" has one argument and "ends early",
            // while "10 tap 5 6 7" has three and names tokens[4], the "7", as one too many.
            if (args >= wanted && args <= most) return std::nullopt;
            return Quoted(verb) + " wants " + form +
                   (args < wanted ? "; the line ends early" : "; " + Quoted(tokens[2 + most]) + " is one too many");
        };
        glm::vec2 points[2]{glm::vec2(0.0f), glm::vec2(0.0f)};
        if (verb == "key") {
            if (auto fault = expect(1, 1, "a key name")) return fail(*fault);
            const bool alt = tokens[2].starts_with(ALT_PREFIX);
            const auto key = KEYS.find(alt ? tokens[2].substr(ALT_PREFIX.size()) : tokens[2]);
            // "Alt+Alt" is refused because it would press the same key twice. "Alt+" by itself
            // leaves an empty name, which is not in the table.
            if (key == KEYS.end() || (alt && key->second == Key::Alt)) {
                return fail("unknown key " + Quoted(tokens[2]) +
                            " (Up, Down, Left, Right, Escape, E, F11, Enter, Alt, Tab, ShiftTab or Space, or Alt+ and "
                            "one of them)");
            }
            // The table maps ShiftTab to plain Tab, so only the name still tells that Shift is
            // wanted.
            const bool shifted = key->first == "ShiftTab";
            if (alt) addKey(frame, InputEvent::Type::KeyDown, Key::Alt);
            if (shifted) addKey(frame, InputEvent::Type::KeyDown, Key::Shift);
            addKey(frame, InputEvent::Type::KeyDown, key->second);
            // Released one frame later, so the game sees the key held for a frame. The modifiers
            // follow in the reverse order of the presses.
            addKey(frame + 1, InputEvent::Type::KeyUp, key->second);
            if (shifted) addKey(frame + 1, InputEvent::Type::KeyUp, Key::Shift);
            if (alt) addKey(frame + 1, InputEvent::Type::KeyUp, Key::Alt);
        } else if (verb == "pad") {
            // The widest form is checked first, which makes sure that tokens[2] exists; each
            // branch below then narrows the count to its own.
            if (auto fault = expect(1, 3, "add, remove, button <name> or axis leftx|lefty <value>"))
                return fail(*fault);
            const std::string_view what = tokens[2];
            if (what == "add" || what == "remove") {
                if (auto fault = expect(1, 1, Quoted("pad " + std::string(what)).c_str())) return fail(*fault);
                addPad(frame, InputEvent{what == "add" ? InputEvent::Type::PadAdded : InputEvent::Type::PadRemoved});
            } else if (what == "button") {
                if (auto fault = expect(2, 2, "button <name>")) return fail(*fault);
                const auto button = PAD_BUTTONS.find(tokens[3]);
                if (button == PAD_BUTTONS.end())
                    return fail("unknown pad button " + Quoted(tokens[3]) +
                                " (A, B, X, Y, Start, Back, LB, RB, LT, RT, Up, Down, Left or Right)");
                InputEvent e{InputEvent::Type::PadButtonDown};
                e.button = button->second;
                addPad(frame, e);
                // The same event is reused for the release, so both halves name the same button.
                e.type = InputEvent::Type::PadButtonUp;
                addPad(frame + 1, e);
            } else if (what == "axis") {
                if (auto fault = expect(3, 3, "axis leftx|lefty <value>")) return fail(*fault);
                const auto axis = PAD_AXES.find(tokens[3]);
                if (axis == PAD_AXES.end()) return fail("unknown pad axis " + Quoted(tokens[3]) + " (leftx or lefty)");
                InputEvent e{InputEvent::Type::PadAxisMotion};
                e.axis = axis->second;
                // Any number is taken, as a broken pad might send it: the flick detector judges it.
                if (engine::NumberText::ParseFloat(tokens[4], e.value) != engine::NumberText::Result::Ok)
                    return fail("axis value " + Quoted(tokens[4]) + " is not a number");
                // No return to zero is added, so a script that wants the stick let go needs
                // another axis line for it.
                addPad(frame, e);
            } else {
                return fail("unknown pad event " + Quoted(what) + " (add, remove, button or axis)");
            }
        } else if (verb == "press" || verb == "move" || verb == "release" || verb == "tap") {
            if (auto fault = expect(2, 2, "<x> <y>")) return fail(*fault);
            if (auto fault = ParsePoints(tokens, 2, 1, points)) return fail(*fault);
            const glm::vec2 at = flip(points[0]);
            if (verb == "tap") {
                add(frame, InputEvent::Type::PointerDown, at);
                add(frame + 1, InputEvent::Type::PointerUp, at);
            } else {
                // These three stand alone: a script that presses has to release on a line of its
                // own.
                add(frame,
                    verb == "press"  ? InputEvent::Type::PointerDown
                    : verb == "move" ? InputEvent::Type::PointerMove
                                     : InputEvent::Type::PointerUp,
                    at);
            }
        } else if (verb == "swipe") {
            if (auto fault = expect(4, 5, "<x0> <y0> <x1> <y1> [frames]")) return fail(*fault);
            if (auto fault = ParsePoints(tokens, 2, 2, points)) return fail(*fault);
            uint64_t steps = DEFAULT_SWIPE_FRAMES;
            if (args == 5) {
                // The minimum of 1 also keeps the division by steps below from dividing by zero.
                if (auto fault = ParseWhole(tokens[6], 1, MAX_SWIPE_FRAMES, "swipe frames", steps)) return fail(*fault);
            }
            add(frame, InputEvent::Type::PointerDown, flip(points[0]));
            // A swipe on frame 10 with 5 steps presses on 10 and moves on 11 to 15. From x = 100
            // to 300 the moves are at 140, 180, 220, 260 and 300.
            for (uint64_t i = 1; i <= steps; ++i) {
                const float k = static_cast<float>(i) / static_cast<float>(steps);
                add(frame + i, InputEvent::Type::PointerMove, flip(glm::mix(points[0], points[1], k)));
            }
            // Shares its frame with the last move and is added after it, so the pointer has
            // reached the end point before it lifts.
            add(frame + steps, InputEvent::Type::PointerUp, flip(points[1]));
        } else if (verb == "pause" || verb == "resume") {
            if (auto fault = expect(0, 0, "nothing after it")) return fail(*fault);
            replay._actions.push_back({frame, verb == "pause" ? Action::Kind::Pause : Action::Kind::Resume, {}, {}});
        } else if (verb == "tap-widget" || verb == "screenshot" || verb == "dump") {
            // The rest of the line: a widget path or a file name may hold spaces.
            const std::string_view rest =
                Trim(line.substr(static_cast<size_t>(verb.data() + verb.size() - line.data())));
            if (rest.empty())
                return fail(Quoted(verb) + (verb == "tap-widget" ? " wants a widget path" : " wants a file name"));
            const Action::Kind kind = verb == "tap-widget"   ? Action::Kind::TapWidget
                                      : verb == "screenshot" ? Action::Kind::Screenshot
                                                             : Action::Kind::Dump;
            // Copied into a string of its own, because rest points into the script's text, which
            // is gone once Load returns.
            replay._actions.push_back({frame, kind, {}, std::string(rest)});
        } else {
            return fail("unknown event " + Quoted(verb));
        }
    }
    // A script of nothing but blanks and comments is valid and gives a replay with no actions.
    return replay;
}

uint64_t Replay::LastFrame() const
{
    uint64_t last = 0;
    // Every action is looked at, since the last line need not end last: a 20-step swipe on frame
    // 10 runs to frame 30, even if the next line is for frame 12. With no actions the result is 0.
    for (const Action& a : _actions) last = std::max(last, a.frame);
    return last;
}
