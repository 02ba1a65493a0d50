#include "engine/resources/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
std::string& RootDir()
{
    static std::string root = "assets";
    return root;
}

// Resource paths are relative and never climb out of the asset folder.
bool IsSafe(std::string_view path)
{
    if (path.empty() || path.front() == '/') return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}
}  // namespace

void Resources::SetRoot(std::string dir) { RootDir() = std::move(dir); }
const std::string& Resources::Root() { return RootDir(); }

std::optional<std::string> Resources::Locate(std::string_view path, std::initializer_list<std::string_view> extensions)
{
    if (!IsSafe(path)) return std::nullopt;
    for (std::string_view ext : extensions) {
        std::filesystem::path file = std::filesystem::path(RootDir()) / (std::string(path) + std::string(ext));
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    const auto file = Locate(path, {".xml", ".txt", ".json"});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
