#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "gen_icons/icon_book.h"
#include "gen_icons/png_writer.h"
#include "scenes/ui_kit/ui_icon.h"

using icons::IconCanvas;
using icons::PngWriter;

namespace {
uint32_t ReadBigEndian(const std::vector<uint8_t>& bytes, size_t at)
{
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}
}  // namespace

// Every picture the interface names is painted, nothing is cut off at its edges, and it covers enough of its
// square to read at the size of a button.
TEST(IconBook, EveryPictureIsPaintedWholeInsideItsSquare)
{
    std::set<std::string> painted;
    for (const icons::IconSpec& icon : icons::IconBook()) {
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
    for (const char* used : {UiIcon::UNDO, UiIcon::HAMMER, UiIcon::BROOM, UiIcon::MAGIC_WAND, UiIcon::SETTINGS, UiIcon::SHARE,
                             UiIcon::CLOSE, UiIcon::BACK, UiIcon::PAUSE, UiIcon::QUESTION, UiIcon::NUMBER_TOGGLE,
                             UiIcon::ARROW_UP, UiIcon::ARROW_DOWN, UiIcon::ARROW_LEFT, UiIcon::ARROW_RIGHT,
                             UiIcon::MISSION_FLAG, UiIcon::GIFT, UiIcon::SHOP_BAG, UiIcon::CHECK, UiIcon::LOADING,
                             UiIcon::BADGE_COUNT, UiIcon::BADGE_CHECK}) {
        EXPECT_TRUE(painted.count(used)) << used;
    }
}

// The file a reader sees: chunks with correct checksums, and stored blocks that give back the rows exactly.
TEST(IconBook, PngFilesCarryTheirPixelsUnchanged)
{
    const int width = 150, height = 120;  // rows of 601 bytes: more than one stored block
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4));
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7 + i / 13);
    const std::vector<uint8_t> png = PngWriter::Encode(width, height, rgba);

    ASSERT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    std::vector<uint8_t> zlib;
    std::vector<std::string> chunks;
    for (size_t at = 8; at < png.size();) {
        const uint32_t length = ReadBigEndian(png, at);
        const std::string type(png.begin() + static_cast<long>(at + 4), png.begin() + static_cast<long>(at + 8));
        chunks.push_back(type);
        EXPECT_EQ(PngWriter::Crc32(png.data() + at + 4, length + 4), ReadBigEndian(png, at + 8 + length)) << type;
        if (type == "IHDR") {
            EXPECT_EQ(ReadBigEndian(png, at + 8), static_cast<uint32_t>(width));
            EXPECT_EQ(ReadBigEndian(png, at + 12), static_cast<uint32_t>(height));
        }
        if (type == "IDAT") zlib.insert(zlib.end(), png.begin() + static_cast<long>(at + 8), png.begin() + static_cast<long>(at + 8 + length));
        at += 12 + length;
    }
    EXPECT_EQ(chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

    std::vector<uint8_t> raw;
    size_t at = 2;
    bool last = false;
    while (!last) {
        last = zlib[at] & 1;
        const size_t length = zlib[at + 1] | (zlib[at + 2] << 8);
        EXPECT_EQ(length ^ 0xFFFF, static_cast<size_t>(zlib[at + 3] | (zlib[at + 4] << 8)));
        raw.insert(raw.end(), zlib.begin() + static_cast<long>(at + 5), zlib.begin() + static_cast<long>(at + 5 + length));
        at += 5 + length;
    }
    EXPECT_EQ(ReadBigEndian(zlib, at), PngWriter::Adler32(raw));
    ASSERT_EQ(raw.size(), static_cast<size_t>((width * 4 + 1) * height));
    for (int y = 0; y < height; ++y) {
        const size_t row = static_cast<size_t>(y) * (width * 4 + 1);
        EXPECT_EQ(raw[row], 0);
        EXPECT_EQ(std::memcmp(&raw[row + 1], &rgba[static_cast<size_t>(y) * width * 4], static_cast<size_t>(width * 4)), 0);
    }
    EXPECT_EQ(PngWriter::Crc32(reinterpret_cast<const uint8_t*>("123456789"), 9), 0xCBF43926u);
}
