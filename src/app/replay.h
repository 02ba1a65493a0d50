#pragma once
// A scripted session: input events and application pauses by frame number, read from a text file.
// Coordinates in the file are window pixels from the top left; events carry engine coordinates.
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

    // Null with a message naming the line when the text is not a valid replay.
    static std::optional<Replay> Parse(const std::string& text, int32_t screenHeight, std::string& error);
    static std::optional<Replay> Load(const std::string& path, int32_t screenHeight, std::string& error);

    const std::vector<Action>& actions() const { return _actions; }
    uint64_t LastFrame() const;

private:
    std::vector<Action> _actions;
};
