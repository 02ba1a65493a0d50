/*
 * Builds a framebuffer with its attachments and keeps it until another size or format is asked
 * for. Ensure comes first: it either leaves a complete target or releases everything, and after a
 * failure the next call tries again. Bind and color rely on its success, since a released target
 * has framebuffer 0, which is the window's, and no colour textures. A rebuild replaces the
 * textures, so references from color do not outlast it.
 */
#include "engine/platform/sdl/gl_render_target.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
// Pairs with ComponentType to describe pixels for an internal format. Unlisted formats count as
// four channels here and as bytes there: GL_RGBA16F takes the default here but is half float
// there.
GLenum BaseFormat(GLenum internalFormat)
{
    switch (internalFormat) {
        case GL_R16F:
        case GL_R8:
            return GL_RED;
        case GL_RGB16F:
        case GL_R11F_G11F_B10F:
            return GL_RGB;
        default:
            return GL_RGBA;
    }
}

GLenum ComponentType(GLenum internalFormat)
{
    switch (internalFormat) {
        case GL_RGBA16F:
        case GL_RGB16F:
        case GL_R16F:
        case GL_R11F_G11F_B10F:
            return GL_HALF_FLOAT;
        default:
            return GL_UNSIGNED_BYTE;
    }
}

// The caller owns the returned name and must delete it.
GLuint Renderbuffer(GLenum internalFormat, glm::ivec2 size, int samples)
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 0) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, internalFormat, size.x, size.y);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, internalFormat, size.x, size.y);
    }
    return buffer;
}
}  // namespace

GlRenderTarget::~GlRenderTarget() { Release(); }

void GlRenderTarget::Release()
{
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_depthBuffer) glDeleteRenderbuffers(1, &_depthBuffer);
    _framebuffer = _depthBuffer = 0;
    _colors.clear();
    _depth = GlTexture();
    _size = glm::ivec2(0);
}

bool GlRenderTarget::Ensure(glm::ivec2 size, const Format& format)
{
    // Release leaves _format as it was, so the framebuffer name is what tells a built target from
    // a released one.
    if (_framebuffer && size == _size && format == _format) return true;
    Release();
    _size = size;
    _format = format;
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (format.color != GL_NONE) {
        std::vector<GLenum> buffers;
        for (int i = 0; i < format.colorCount; ++i) {
            _colors.push_back(format.samples > 0 ? GlTexture::AllocateMultisample(size, format.color, format.samples)
                                                 : GlTexture::Allocate(size, format.color, BaseFormat(format.color),
                                                                       ComponentType(format.color), GL_LINEAR));
            const auto attachment = static_cast<GLenum>(GL_COLOR_ATTACHMENT0 + i);
            glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, _colors.back().target(), _colors.back().id(), 0);
            buffers.push_back(attachment);
        }
        // Routes fragment output i to attachment i; without this list only output 0 would be
        // written.
        glDrawBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
    } else {
        // A draw or read buffer that names an absent colour attachment can make the framebuffer
        // incomplete.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    if (format.depth == Format::Depth::Buffer) {
        // Colour and depth must have the same sample count, or the framebuffer is incomplete.
        _depthBuffer = Renderbuffer(GL_DEPTH_COMPONENT24, size, format.samples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    } else if (format.depth == Format::Depth::Texture) {
        // This texture has a single sample whatever format.samples says, so it cannot be paired
        // with multisampled colours.
        _depth = GlTexture::Allocate(size, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_LINEAR);
        // Compared in the shader's sampler, so a lookup returns the lit fraction of a 2x2 footprint.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        // A reference of 0.4 against a stored 0.5 passes as 1, while 0.6 gives 0.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.id(), 0);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // A rebuild ends with framebuffer 0 bound, while the early return leaves the binding alone, so
    // callers must Bind before drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Off-screen buffer " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                   " is incomplete (status " + std::to_string(status) + ")");
        Release();
        return false;
    }
    return true;
}

void GlRenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // The viewport is not part of the framebuffer's state, so it is set with each bind.
    glViewport(0, 0, _size.x, _size.y);
}

}  // namespace engine
