#pragma once
// Interface sprites, loaded once from the asset folder ("<sprite>.png" among the resources) through
// SDL_image. A missing or broken file is logged once and never retried; its image draws as the plain
// colour.
#include <string>
#include <unordered_map>

#include "engine/platform/sdl/gl_texture.h"

namespace engine {

class GlSpriteCache {
public:
    const GlTexture* Get(const std::string& sprite);         // null when it cannot be loaded
    void Put(const std::string& sprite, GlTexture texture);  // a picture made at run time, in place of any earlier

private:
    std::unordered_map<std::string, GlTexture> _textures;  // an invalid texture marks a failed load
};

}  // namespace engine
