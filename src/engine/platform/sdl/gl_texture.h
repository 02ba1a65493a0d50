#pragma once
// An owned OpenGL 2D texture. Images from SDL surfaces are uploaded with premultiplied alpha, which
// is how the interface blends them.
#include <GL/glew.h>
#include <SDL.h>
#include <glm/glm.hpp>

namespace engine {

class GlTexture {
public:
    GlTexture() = default;
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // --- creation
    static GlTexture Allocate(glm::ivec2 size, GLenum internalFormat, GLenum format, GLenum type, GLenum filter);
    static GlTexture AllocateMultisample(glm::ivec2 size, GLenum internalFormat, int samples);
    static GlTexture FromSurface(SDL_Surface* surface);  // any pixel format; invalid for a null surface

    // --- use
    bool valid() const { return _id != 0; }
    GLuint id() const { return _id; }
    glm::ivec2 size() const { return _size; }
    int samples() const { return _samples; }  // 0 for an ordinary texture
    GLenum target() const { return _samples > 0 ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D; }
    void Bind(GLuint unit) const;
    size_t ByteSize() const { return static_cast<size_t>(_size.x) * static_cast<size_t>(_size.y) * 4; }

private:
    void Release();

    GLuint _id = 0;
    glm::ivec2 _size{0};
    int _samples = 0;
};

}  // namespace engine
