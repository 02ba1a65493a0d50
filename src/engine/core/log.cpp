#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {

namespace {
// Keeps memory bounded in long runs; the file keeps everything.
constexpr size_t MAX_KEPT_LINES = 20000;

struct LogState {
    bool echo = true;
    std::ofstream file;
    std::vector<Log::Line> lines;
};

LogState& State()
{
    static LogState state;
    return state;
}
}  // namespace

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Warning(std::string_view text) { Write(Level::Warning, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }

void Log::SetEcho(bool toStderr) { State().echo = toStderr; }

// Appends, so a restart keeps the earlier run's lines.
bool Log::OpenFile(const std::string& path)
{
    LogState& state = State();
    state.file.close();
    state.file.open(path, std::ios::app);
    return state.file.is_open();
}

const std::vector<Log::Line>& Log::Lines() { return State().lines; }
void Log::Clear() { State().lines.clear(); }

bool Log::Contains(std::string_view fragment)
{
    for (const Line& line : State().lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

const char* Log::LevelName(Level level)
{
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "info";
}

// Kept lines are bounded: a long run or a flood of warnings cannot grow memory without end.
void Log::Write(Level level, std::string_view text)
{
    LogState& state = State();
    // A quarter at a time: a flood of lines must not shift the whole list once per line.
    if (state.lines.size() >= MAX_KEPT_LINES) {
        state.lines.erase(state.lines.begin(), state.lines.begin() + MAX_KEPT_LINES / 4);
    }
    state.lines.push_back({level, std::string(text)});
    if (state.echo) std::cerr << '[' << LevelName(level) << "] " << text << '\n';
    if (state.file.is_open()) state.file << '[' << LevelName(level) << "] " << text << '\n' << std::flush;
}

}  // namespace engine
