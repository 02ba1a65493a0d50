/*
 * Owns one GL texture name and frees it on destruction or when another texture is moved in. The
 * factories create the storage and return it by value; FromSurface converts an SDL image to
 * premultiplied RGBA and uploads it through Allocate. The factories leave their texture bound on
 * the active unit.
 */
#include "engine/platform/sdl/gl_texture.h"

#include <utility>

namespace engine {

GlTexture::~GlTexture() { Release(); }

// The source is left with name 0, so its destructor deletes nothing and the texture has a single
// owner.
GlTexture::GlTexture(GlTexture&& other) noexcept
    : _id(std::exchange(other._id, 0)),
      _size(std::exchange(other._size, glm::ivec2(0))),
      _samples(std::exchange(other._samples, 0))
{
}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept
{
    // Without this test a self-move would delete the texture and then keep its dead name.
    if (this != &other) {
        Release();
        _id = std::exchange(other._id, 0);
        _size = std::exchange(other._size, glm::ivec2(0));
        _samples = std::exchange(other._samples, 0);
    }
    return *this;
}

void GlTexture::Release()
{
    if (_id) glDeleteTextures(1, &_id);
    _id = 0;
}

GlTexture GlTexture::Allocate(glm::ivec2 size, GLenum internalFormat, GLenum format, GLenum type, GLenum filter)
{
    GlTexture texture;
    texture._size = size;
    glGenTextures(1, &texture._id);
    glBindTexture(GL_TEXTURE_2D, texture._id);
    // Null data reserves storage with undefined contents, to be filled by an upload or by
    // rendering.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), size.x, size.y, 0, format, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GlTexture GlTexture::AllocateMultisample(glm::ivec2 size, GLenum internalFormat, int samples)
{
    GlTexture texture;
    texture._size = size;
    texture._samples = samples;
    glGenTextures(1, &texture._id);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture._id);
    // Multisample textures have no filter or wrap state, so none is set.
    glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, internalFormat, size.x, size.y, GL_TRUE);
    return texture;
}

GlTexture GlTexture::FromSurface(SDL_Surface* surface)
{
    if (!surface) return {};
    // RGBA32 means bytes in R, G, B, A order on either endianness, so p[3] is alpha. The caller
    // still owns surface; only the converted copy is freed here.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    // Premultiplied so that filtering never bleeds the colour of transparent texels into edges.
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            uint8_t* p = row + x * 4;
            const unsigned a = p[3];
            // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100, and alpha
            // 255 leaves the colour unchanged.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * a + 127) / 255);
        }
    }
    GlTexture texture = Allocate({rgba->w, rgba->h}, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row length counts pixels, not bytes, and covers any padding SDL puts at the end of a row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rgba->w, rgba->h, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    // This is context-wide state; left set, it would skew the row stride of later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    SDL_FreeSurface(rgba);
    return texture;
}

void GlTexture::Bind(GLuint unit) const
{
    // The unit stays active afterwards, so a later glBindTexture acts on it.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target(), _id);
}

}  // namespace engine
