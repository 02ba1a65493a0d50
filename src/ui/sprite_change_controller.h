#pragma once
// An image that shows one of a list of pictures (a badge's count or check mark, a card's states).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

class SpriteChangeController : public engine::Behaviour {
public:
    // --- scene settings: sprite resource paths ("Sprites/badge_count")
    std::vector<std::string> _sprite;

    int32_t _spriteIndex = 0;  // the picture shown

    // Shows picture index on the image of this object; isSetNativeSize sizes the image to the picture's pixels.
    void SetSprite(int32_t index, bool isSetNativeSize);

    // The pixel size of a sprite resource (its PNG header), or nothing when it cannot be read.
    static std::optional<glm::vec2> NativeSize(const std::string& sprite);
};
