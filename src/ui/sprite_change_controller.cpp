/*
 * Swaps the sprite of the object's Image for one picked by index and, on request, resizes its
 * RectTransform to the picture's pixels. SetSprite swaps first and then asks NativeSize, which
 * opens the PNG on disk and reads just its header, so a size that cannot be read leaves the new
 * picture at the old size.
 */
#include "ui/sprite_change_controller.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {
uint32_t BigEndian32(const unsigned char* p)
{
    // The highest byte comes first, whatever the machine's own byte order: 00 00 01 2C gives 300.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
}  // namespace

// An index the scene did not provide is logged and changes nothing, rather than showing another picture.
void SpriteChangeController::SetSprite(int32_t index, bool isSetNativeSize)
{
    if (index < 0 || index >= static_cast<int32_t>(_sprite.size())) {
        engine::Log::Warning("SpriteChangeController: no sprite " + std::to_string(index) + " on " +
                             gameObject()->name());
        return;
    }
    // Recorded ahead of the image lookup, so the index moves even when the object has no Image.
    _spriteIndex = index;
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    image->sprite = _sprite[static_cast<size_t>(index)];
    if (!isSetNativeSize) return;
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    const std::optional<glm::vec2> size = NativeSize(image->sprite);
    if (!size) {
        engine::Log::Warning("SpriteChangeController: the size of sprite " + image->sprite + " cannot be read");
        return;
    }
    if (rect) rect->sizeDelta = *size;
}

// The first chunk of a PNG is IHDR: signature (8), length (4), "IHDR" (4), width (4), height (4).
std::optional<glm::vec2> SpriteChangeController::NativeSize(const std::string& sprite)
{
    const std::optional<std::string> path = engine::Resources::Locate(sprite, {".png"});
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    // The 24 bytes end right after the height, and a shorter file fails the read and counts as
    // unreadable.
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    static constexpr std::array<unsigned char, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(SIGNATURE.begin(), SIGNATURE.end(), header.begin()) ||
        std::string(&header[12], &header[16]) != "IHDR") {
        return std::nullopt;
    }
    return glm::vec2(static_cast<float>(BigEndian32(&header[16])), static_cast<float>(BigEndian32(&header[20])));
}
