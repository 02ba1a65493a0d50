#pragma once
// Turns the scene into the final picture: resolves its samples, puts the backdrop behind it, adds the
// bloom of its glow (post effect 0), then colour grading with a vignette (post effect 1) and a touch
// of dither so the sky gradient does not band. Bloom works at a quarter and an eighth of the size,
// where it costs little. All of it runs at the scene's size; a smaller scene is filtered up to the
// output at the end.
#include <glm/glm.hpp>

#include "engine/platform/sdl/gl_render_target.h"
#include "engine/platform/sdl/gl_scene_renderer.h"
#include "engine/platform/sdl/gl_screen_pass.h"
#include "engine/platform/sdl/gl_shader.h"

namespace engine {

class GlPostProcess {
public:
    bool Init();
    // Into the framebuffer output at origin. A multisampled scene has the output's size; a plain one
    // may be smaller and is filtered up after the composite. sceneUnchanged: the scene holds the picture of
    // the last call, so the glow, and a composite kept at the scene's size, are taken as they are.
    void Apply(const GlRenderTarget& scene, const GlSceneRenderer::Backdrop& backdrop, GLuint output, glm::ivec2 origin,
               glm::ivec2 outputSize, bool bloom, bool grading, bool sceneUnchanged);

private:
    bool BuildReaders(int samples);  // the passes that read the scene, for its sample count
    void Blur(const GlTexture& source, GlRenderTarget& target, glm::vec2 step);

    GlScreenPass _screen;
    GlShader _gather, _blur, _composite;
    int _readerSamples = 0;
    GLint _blurStep = -1;
    GLint _bloomOn = -1, _gradingOn = -1, _bloomNear = -1, _bloomFar = -1;
    GLint _skyTop = -1, _skyBottom = -1, _skyGlow = -1, _aspect = -1, _origin = -1;
    GlRenderTarget _gathered, _quarter, _eighth;  // the glow at a quarter, blurred there, and at an eighth
    GlRenderTarget _image;                        // the composite of a scene smaller than the output
    // What the glow targets and _image were last made with; a default one matches no call.
    struct Made {
        bool valid = false;
        glm::ivec2 size{0}, outputSize{0};
        glm::vec3 top{0.0f}, bottom{0.0f}, glow{0.0f};
        bool bloom = false, grading = false;
        bool operator==(const Made&) const = default;
    };
    bool _glowMade = false;
    Made _imageMade;
};

}  // namespace engine
