#include "engine/core/build_settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

std::map<std::string, std::string, std::less<>>& BuildSettings::Values()
{
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

void BuildSettings::Load(const std::string& path)
{
    Values().clear();
    std::ifstream file(path);
    if (!file) {
        Log::Warning("Settings file " + path + " not found: using defaults");
        return;
    }
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (!json.is_object()) {
        Log::Error("Settings file " + path + " is not a JSON object: using defaults");
        return;
    }
    for (const auto& [name, value] : json.items()) {
        if (value.is_string()) {
            Values()[name] = value.get<std::string>();
        } else {
            Log::Warning("Setting " + name + " in " + path + " is not text: ignored");
        }
    }
}

std::string BuildSettings::EnvironmentName(std::string_view name)
{
    std::string env = "BRICKMERE_";
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (std::isupper(c) && i > 0 && !std::isupper(static_cast<unsigned char>(name[i - 1]))) env += '_';
        env += static_cast<char>(std::toupper(c));
    }
    return env;
}

std::string BuildSettings::Get(std::string_view name, std::string_view defaultValue)
{
    if (const char* env = std::getenv(EnvironmentName(name).c_str())) return env;
    auto it = Values().find(name);
    return it == Values().end() ? std::string(defaultValue) : it->second;
}

}  // namespace engine
