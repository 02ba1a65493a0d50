#pragma once
// Settings of the build (addresses, keys, ids, links) from a JSON file of names to strings. An environment
// variable BRICKMERE_<NAME> (the name in capitals with underscores: CrashAnalyticsApiKey ->
// BRICKMERE_CRASH_ANALYTICS_API_KEY) overrides the file. Values may be secrets: never log them.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class BuildSettings {
public:
    static constexpr size_t MAX_FILE_BYTES = 1u << 20;

    // A missing, unreadable or malformed file (or a folder) logs a line and leaves every setting at its default.
    static void Load(const std::string& path);
    static std::string Get(std::string_view name, std::string_view defaultValue = {});
    static std::string EnvironmentName(std::string_view name);

private:
    static std::map<std::string, std::string, std::less<>>& Values();
};

}  // namespace engine
