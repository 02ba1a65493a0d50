#include "engine/services/analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {
struct AnalyticsState {
    std::ofstream file;
    std::vector<Analytics::Event> events;
};

AnalyticsState& S()
{
    static AnalyticsState state;
    return state;
}
}  // namespace

// A file that cannot be opened keeps the events in memory, logged once.
void Analytics::Open(const std::string& path)
{
    S().file.close();
    S().file.open(path, std::ios::app);
    if (!S().file) Log::Warning("Analytics cannot write " + path + ": events stay in memory");
}

// One JSON line per event, flushed at once, so a crash loses none of them.
void Analytics::LogEvent(const std::string& name, std::map<std::string, std::string> parameters)
{
    // Parameters can carry outside text (a player's name, a broken language file): never let it throw here.
    if (S().file) {
        S().file << nlohmann::json{{"event", name}, {"parameters", parameters}}.dump(
                        -1, ' ', false, nlohmann::json::error_handler_t::replace)
                 << '\n'
                 << std::flush;
    }
    S().events.push_back({name, std::move(parameters)});
}

// The answer comes on a later frame, as a platform's would.
void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer)
{
    // Nothing to fix on the desktop; the answer still comes later, on the frame loop, as the game expects.
    Engine::Instance().Post([answer = std::move(answer)] {
        if (answer) answer(DependencyStatus::Available);
    });
}

const std::vector<Analytics::Event>& Analytics::Events() { return S().events; }

void Analytics::Reset()
{
    S().file.close();
    S().events.clear();
}

}  // namespace engine
