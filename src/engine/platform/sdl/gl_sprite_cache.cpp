/*
 * Looks a sprite up by name and, on the first request, loads its image and uploads it as a
 * texture. Successes and failures are both stored.
 */
#include "engine/platform/sdl/gl_sprite_cache.h"

#include <utility>

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {

const GlTexture* GlSpriteCache::Get(const std::string& sprite)
{
    auto it = _textures.find(sprite);
    if (it == _textures.end()) {
        const std::optional<std::string> path = Resources::Locate(sprite, {".png"});
        SDL_Surface* surface = path ? IMG_Load(path->c_str()) : nullptr;
        if (!path) {
            Log::Warning("Sprite " + sprite + ".png is not in " + Resources::Root() + ": drawn as its colour");
        } else if (!surface) {
            Log::Warning("Sprite " + *path + " cannot be loaded (" + IMG_GetError() + "): drawn as its colour");
        }
        // A null surface gives an invalid texture, and storing it keeps later calls from reaching
        // the disk again.
        it = _textures.emplace(sprite, GlTexture::FromSurface(surface)).first;
        if (surface) SDL_FreeSurface(surface);
    }
    return it->second.valid() ? &it->second : nullptr;
}

// Assigning over an existing entry keeps its address, so pointers handed out by Get remain usable.
void GlSpriteCache::Put(const std::string& sprite, GlTexture texture) { _textures[sprite] = std::move(texture); }

}  // namespace engine
