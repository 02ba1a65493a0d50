#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "gen_icons/icon_book.h"
#include "ui/ui_icon.h"

using icons::IconCanvas;

// Every picture the interface names is painted, nothing is cut off at its edges, and it covers enough of its
// square to read at the size of a button.
TEST(IconBook, EveryPictureIsPaintedWholeInsideItsSquare)
{
    std::set<std::string> painted;
    std::vector<icons::IconSpec> all = icons::IconBook();
    all.insert(all.end(), icons::AppIcons().begin(), icons::AppIcons().end());
    for (const icons::IconSpec& icon : all) {
        IconCanvas canvas(icon.size);
        icon.draw(canvas);
        painted.insert("Sprites/" + icon.name);
        int covered = 0;
        float edge = 0.0f;
        for (int y = 0; y < icon.size; ++y) {
            for (int x = 0; x < icon.size; ++x) {
                const float a = canvas.AlphaAt(x, y);
                if (a > 0.5f) ++covered;
                if (x == 0 || y == 0 || x == icon.size - 1 || y == icon.size - 1) edge = std::max(edge, a);
            }
        }
        EXPECT_LT(edge, 0.05f) << icon.name << " touches its edge";
        EXPECT_GT(covered, icon.size * icon.size / 8) << icon.name << " is too thin";
    }
    for (const char* used :
         {UiIcon::UNDO,          UiIcon::HAMMER,     UiIcon::BROOM,      UiIcon::MAGIC_WAND, UiIcon::SETTINGS,
          UiIcon::SHARE,         UiIcon::CLOSE,      UiIcon::BACK,       UiIcon::PAUSE,      UiIcon::QUESTION,
          UiIcon::NUMBER_TOGGLE, UiIcon::ARROW_UP,   UiIcon::ARROW_DOWN, UiIcon::ARROW_LEFT, UiIcon::ARROW_RIGHT,
          UiIcon::MISSION_FLAG,  UiIcon::GIFT,       UiIcon::SHOP_BAG,   UiIcon::CHECK,      UiIcon::LOADING,
          UiIcon::BADGE_COUNT,   UiIcon::BADGE_CHECK}) {
        EXPECT_TRUE(painted.count(used)) << used;
    }
}

// What a reader of the written file sees is the canvas's bytes exactly, straight alpha included (soft edges and
// a half-clear paint over the empty background), and an unwritable path is a failure with a reason, not a crash.
TEST(IconBook, PngFilesCarryTheirPixelsUnchanged)
{
    for (const icons::IconSpec& icon : icons::IconBook()) {
        IconCanvas canvas(icon.size);
        icon.draw(canvas);
        canvas.Fill([](icons::Vec2 p) { return p.x - 30.0f; }, {0.2f, 0.9f, 0.4f, 0.5f});
        const std::string path =
            (std::filesystem::temp_directory_path() / ("gen_icons_" + icon.name + ".png")).string();
        std::string error;
        ASSERT_TRUE(canvas.SavePng(path, error)) << icon.name << ": " << error;

        SDL_Surface* read = IMG_Load(path.c_str());
        ASSERT_NE(read, nullptr) << icon.name << ": " << IMG_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(read);
        ASSERT_NE(rgba, nullptr);
        EXPECT_EQ(rgba->w, icon.size);
        EXPECT_EQ(rgba->h, icon.size);
        const std::vector<uint8_t> expected = canvas.Rgba();
        bool same = rgba->w == icon.size && rgba->h == icon.size;
        for (int y = 0; same && y < icon.size; ++y) {
            same =
                std::memcmp(static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                            &expected[static_cast<size_t>(y * icon.size * 4)], static_cast<size_t>(icon.size * 4)) == 0;
        }
        EXPECT_TRUE(same) << icon.name << " reads back with other pixels";
        SDL_FreeSurface(rgba);
        std::filesystem::remove(path);
    }

    std::string error;
    EXPECT_FALSE(IconCanvas(8).SavePng("/nonexistent-folder/icon.png", error));
    EXPECT_FALSE(error.empty());
}
