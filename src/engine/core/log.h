#pragma once
// The engine's log: info, warning and error lines to stderr and, once opened, to a file.
// Every line is also kept in memory so tests and the state dump can read what was said.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    // --- writing
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // --- sinks
    static void SetEcho(bool toStderr);             // tests turn the terminal echo off
    static bool OpenFile(const std::string& path);  // appends; false when it cannot be opened

    // --- captured lines
    static const std::vector<Line>& Lines();
    static void Clear();
    static bool Contains(std::string_view fragment);
    static const char* LevelName(Level level);

private:
    static void Write(Level level, std::string_view text);
};

}  // namespace engine
