#pragma once
// A scripted session: input events and application pauses by frame number, read from a text file.
// Coordinates in the file are window pixels from the top left; events carry engine coordinates.
// Every line is read strictly: a number that is not one, a token too many or bytes that are not UTF-8
// refuse the whole file with the line's number, so a script never half-runs.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"

class Replay {
public:
    struct Action {
        // TapWidget, Screenshot and Dump carry a widget path or a file name in text.
        enum class Kind { Input, Pause, Resume, TapWidget, Screenshot, Dump };
        uint64_t frame;
        Kind kind;
        engine::InputEvent event;
        std::string text;
    };

    static constexpr int32_t DEFAULT_SWIPE_FRAMES = 6;
    static constexpr int32_t MAX_SWIPE_FRAMES = 600;
    // Over four hours of play at 60 frames a second, about half a minute headless: a later frame is a typo,
    // and running up to it would look like a hang. A larger --frames is cut to it.
    static constexpr uint64_t MAX_FRAME = 1'000'000;
    static constexpr float MAX_COORDINATE = 100'000;  // pixels either way, beyond any window
    static constexpr size_t MAX_FILE_BYTES = 16u << 20;

    // Null with a message naming the line when the text is not a valid replay.
    static std::optional<Replay> Parse(const std::string& text, int32_t screenHeight, std::string& error);
    // As Parse; also null when the path is not a readable file or is larger than MAX_FILE_BYTES.
    static std::optional<Replay> Load(const std::string& path, int32_t screenHeight, std::string& error);

    const std::vector<Action>& actions() const { return _actions; }
    uint64_t LastFrame() const;

private:
    std::vector<Action> _actions;
};
