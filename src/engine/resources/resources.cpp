#include "engine/resources/resources.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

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

// Resource paths may not leave the asset folder; the first extension that exists wins.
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

// Size-capped and reported by reason, so a broken or huge file never takes the game down.
std::optional<std::string> Resources::LoadText(std::string_view path, std::string* fault)
{
    const auto fail = [fault](std::string why) -> std::optional<std::string> {
        if (fault) *fault = std::move(why);
        return std::nullopt;
    };
    const auto file = Locate(path, {".xml", ".txt", ".json"});
    if (!file) return fail("is missing");
    // Read whole into memory, so a size no resource of ours comes near is refused up front.
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(*file, ec);
    if (ec) return fail("cannot be read (" + ec.message() + ")");
    if (size > MAX_TEXT_BYTES) return fail("is larger than " + std::to_string(MAX_TEXT_BYTES >> 20) + " MiB");
    std::ifstream in(*file, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        return fail("cannot be read");
    }
    return text;
}

}  // namespace engine
