#pragma once
// The final state of a run as one JSON object, for tests and automation.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include <nlohmann/json.hpp>

class StateDump {
public:
    static nlohmann::ordered_json Build();
    // False, with an error line giving the reason, when the file cannot be written; broken UTF-8 in any text is
    // written as U+FFFD, so building the dump never throws.
    static bool Write(const std::string& path);
    // The centre, in engine coordinates, of the first active widget whose path is the given one or ends
    // with "/" and it; none when no widget matches.
    static std::optional<glm::vec2> WidgetCenter(const std::string& path);
};
