#include "engine/core/build_settings.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

std::map<std::string, std::string, std::less<>>& BuildSettings::Values()
{
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

// A missing or broken settings file means defaults and a log line, never a refusal to start.
void BuildSettings::Load(const std::string& path)
{
    Values().clear();
    // Read as text first: parsing straight from a stream throws when the path is a folder.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Warning("Settings file " + path + (std::filesystem::exists(path, ec) ? " is not a file" : " not found") +
                     ": using defaults");
        return;
    }
    if (std::filesystem::file_size(path, ec) > MAX_FILE_BYTES || ec) {
        Log::Error("Settings file " + path + " cannot be read or is larger than " +
                   std::to_string(MAX_FILE_BYTES >> 20) + " MiB: using defaults");
        return;
    }
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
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

// "AdMode" becomes BRICKMERE_AD_MODE: each word boundary of the setting's name is an underscore.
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

// The environment wins over the settings file, which wins over the caller's default.
std::string BuildSettings::Get(std::string_view name, std::string_view defaultValue)
{
    if (const char* env = std::getenv(EnvironmentName(name).c_str())) return env;
    auto it = Values().find(name);
    return it == Values().end() ? std::string(defaultValue) : it->second;
}

}  // namespace engine
