#pragma once
// Maps the game's resource paths ("Sounds/SFX/move", "Language/BKMW_en", "Fonts/NanumSquareR") to files in
// the asset folder. A missing resource is reported as absent; callers carry on without it.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    static void SetRoot(std::string dir);
    static const std::string& Root();

    // The first existing file of path + one of the extensions (in order), or nullopt.
    static std::optional<std::string> Locate(std::string_view path, std::initializer_list<std::string_view> extensions);
    static constexpr size_t MAX_TEXT_BYTES = 16u << 20;  // a text resource beyond this is not read

    // The whole text of a resource (".xml", ".txt" or ".json"), or nullopt with what is wrong in fault
    // ("is missing", "is larger than 16 MiB", ...) when one is given.
    static std::optional<std::string> LoadText(std::string_view path, std::string* fault = nullptr);
};

}  // namespace engine
