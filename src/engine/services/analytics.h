#pragma once
// Event analytics: named events with string parameters, appended as JSON lines to a file of the data folder,
// and the dependency check that the game asks for at start-up, answered on a later frame.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Analytics {
public:
    enum class DependencyStatus { Available, UnavailableOther };
    struct Event {
        std::string name;
        std::map<std::string, std::string> parameters;
    };

    static void Open(const std::string& path);  // analytics.jsonl; without it events are only kept in memory
    static void LogEvent(const std::string& name, std::map<std::string, std::string> parameters = {});
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer);
    static const std::vector<Event>& Events();  // every event of the run, in order
    static void Reset();
};

}  // namespace engine
