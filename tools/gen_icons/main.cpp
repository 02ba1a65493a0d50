// Draws every interface picture into <assets>/Sprites/<name>.png.
#include <cstdio>
#include <filesystem>
#include <string>

#include "gen_icons/icon_book.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "Sprites";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", dir.c_str(), error.message().c_str());
        return 1;
    }
    for (const icons::IconSpec& icon : icons::IconBook()) {
        icons::IconCanvas canvas(icon.size);
        icon.draw(canvas);
        const std::filesystem::path file = dir / (icon.name + ".png");
        std::string reason;
        if (!canvas.SavePng(file.string(), reason)) {
            std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), reason.c_str());
            return 1;
        }
    }
    return 0;
}
