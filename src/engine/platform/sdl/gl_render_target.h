#pragma once
// An off-screen framebuffer: one or more colour textures of one format (multisampled if asked, for
// shaders to resolve) and an optional depth buffer, which can be a texture for shadow maps.
#include <vector>

#include <GL/glew.h>
#include <glm/glm.hpp>

#include "engine/platform/sdl/gl_texture.h"

namespace engine {

class GlRenderTarget {
public:
    struct Format {
        GLenum color = GL_RGBA8;  // GL_NONE for a depth-only target
        int colorCount = 1;       // attachments drawn to at once (fragment outputs 0, 1, ...)
        enum class Depth { None, Buffer, Texture } depth = Depth::None;
        int samples = 0;  // > 0: multisampled colour texture and depth buffer
        bool operator==(const Format&) const = default;
    };

    GlRenderTarget() = default;
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // Recreates the buffers only when the size or format changed; false (logged) when incomplete.
    bool Ensure(glm::ivec2 size, const Format& format);

    void Bind() const;  // as the draw target, with the viewport covering it
    GLuint framebuffer() const { return _framebuffer; }
    const GlTexture& color(size_t index = 0) const { return _colors[index]; }
    const GlTexture& depth() const { return _depth; }
    glm::ivec2 size() const { return _size; }

private:
    void Release();

    glm::ivec2 _size{0};
    Format _format;
    GLuint _framebuffer = 0;
    GLuint _depthBuffer = 0;
    std::vector<GlTexture> _colors;
    GlTexture _depth;
};

}  // namespace engine
