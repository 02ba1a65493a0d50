// Draws every interface picture into <assets>/Sprites/<name>.png, and the program's icon into
// <assets>/Icons/hicolor/<N>x<N>/apps/<name>.png.
#include <cstdio>
#include <filesystem>
#include <string>

#include "gen_icons/icon_book.h"

namespace fs = std::filesystem;

namespace {
// Makes the folder, paints on a fresh canvas and saves it. Failures are reported here on stderr,
// so the caller only needs the result.
bool Paint(const icons::IconSpec& icon, const fs::path& file)
{
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // The error code is tested because create_directories also returns false when the folder
    // already exists.
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", file.parent_path().c_str(), error.message().c_str());
        return false;
    }
    icons::IconCanvas canvas(icon.size);
    icon.draw(canvas);
    std::string reason;
    if (!canvas.SavePng(file.string(), reason)) {
        std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), reason.c_str());
        return false;
    }
    return true;
}
}  // namespace

// Returns 2 for wrong usage and 1 at the first picture that fails. Pictures written before a
// failure stay on disk, and the rest are not attempted.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
        return 2;
    }
    const fs::path assets = argv[1];
    for (const icons::IconSpec& icon : icons::IconBook()) {
        if (!Paint(icon, assets / "Sprites" / (icon.name + ".png"))) return 1;
    }
    for (const icons::IconSpec& icon : icons::AppIcons()) {
        const std::string size = std::to_string(icon.size);
        if (!Paint(icon, assets / "Icons" / "hicolor" / (size + "x" + size) / "apps" / (icon.name + ".png"))) return 1;
    }
    return 0;
}
