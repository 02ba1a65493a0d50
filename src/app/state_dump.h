#pragma once
// The final state of a run as one JSON object, for tests and automation.
#include <string>

#include <nlohmann/json.hpp>

class StateDump {
public:
    static nlohmann::ordered_json Build();
    static bool Write(const std::string& path);  // false (and a log line) when the file cannot be written
};
