/*
 * Checks that a sprite changer shows the picture chosen by index and, when asked, resizes its
 * rectangle to the picture's pixels. The fixture writes small files into a temporary folder, makes
 * that folder the resource root and removes it afterwards. Only the headers are real, which is
 * enough because the size is all that is read from them here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/sprite_change_controller.h"
#include "ui/ui_fixture.h"

namespace {
// The start of a PNG of the given size: enough for its header to be read.
void WritePngHeader(const std::filesystem::path& path, uint32_t width, uint32_t height)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    const unsigned char start[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    file.write(reinterpret_cast<const char*>(start), sizeof(start));
    // PNG stores numbers with the highest byte first. The shifts write 56 as 0, 0, 0, 56 whatever
    // the byte order of the machine.
    for (uint32_t v : {width, height}) {
        const unsigned char be[] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                    static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        file.write(reinterpret_cast<const char*>(be), 4);
    }
}

class SpriteChange : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's files.
        _dir = std::filesystem::temp_directory_path() / ("brickmere_sprites_" + std::to_string(::getpid()));
        WritePngHeader(_dir / "Sprites/badge_count.png", 48, 48);
        WritePngHeader(_dir / "Sprites/badge_check.png", 56, 40);
        // Relies on the folder made by the calls above. The temporary stream closes at the end of
        // the statement, so the text is on disk before it is read.
        std::ofstream(_dir / "Sprites/broken.png") << "not a picture";
        engine::Resources::SetRoot(_dir.string());

        engine::GameObject* object = engine::GameObject::Create("Notice");
        _rect = object->AddComponent<engine::RectTransform>();
        // A size that neither picture has, so an untouched rectangle can be told from a resized
        // one.
        _rect->sizeDelta = {10.0f, 10.0f};
        _image = object->AddComponent<engine::Image>();
        _change = object->AddComponent<SpriteChangeController>();
        _change->_sprite = {"Sprites/badge_count", "Sprites/badge_check", "Sprites/broken"};
    }
    void TearDown() override
    {
        std::filesystem::remove_all(_dir);
        UiTest::TearDown();
    }
    std::filesystem::path _dir;
    engine::RectTransform* _rect = nullptr;
    engine::Image* _image = nullptr;
    SpriteChangeController* _change = nullptr;
};
}  // namespace

TEST_F(SpriteChange, ShowsThePictureAndTakesItsPixelSizeWhenAsked)
{
    _change->SetSprite(1, false);
    EXPECT_EQ(_change->_spriteIndex, 1);
    EXPECT_EQ(_image->sprite, "Sprites/badge_check");
    EXPECT_EQ(_rect->sizeDelta, glm::vec2(10.0f, 10.0f));
    _change->SetSprite(1, true);
    EXPECT_EQ(_rect->sizeDelta, glm::vec2(56.0f, 40.0f));
    _change->SetSprite(0, true);
    EXPECT_EQ(_rect->sizeDelta, glm::vec2(48.0f, 48.0f));
}

TEST_F(SpriteChange, ABadIndexOrAnUnreadablePictureKeepsWhatIsShown)
{
    _change->SetSprite(0, true);
    // With three sprites the valid indices are 0 to 2, so 3 is just past the end.
    _change->SetSprite(3, true);
    _change->SetSprite(-1, false);
    EXPECT_EQ(_change->_spriteIndex, 0);
    EXPECT_EQ(_image->sprite, "Sprites/badge_count");
    EXPECT_TRUE(engine::Log::Contains("SpriteChangeController: no sprite 3 on Notice"));
    // A valid index, so the sprite name does change; only the size stays at 48 by 48.
    _change->SetSprite(2, true);
    EXPECT_EQ(_image->sprite, "Sprites/broken");
    EXPECT_EQ(_rect->sizeDelta, glm::vec2(48.0f, 48.0f));
    EXPECT_TRUE(engine::Log::Contains("the size of sprite Sprites/broken cannot be read"));
}
