#pragma once
// Draws one frame of the scene graph: the 3D scene of the main camera with its post effects, then the
// interface, straight into the window's game area between the letter-box bars. A screenshot draws the
// scene as it stands once more into an off-screen frame and reads that back: the picture of the last
// frame, since nothing moves between frames, without a copy on every frame. On a machine too slow to
// draw a frame in time quality steps down, once per measurement: first multisampling goes (a software
// rasteriser starts without it), then the 3D scene is drawn smaller and filtered up (the interface
// stays sharp). BRICKMERE_QUALITY=N pins step N of QUALITY_STEPS instead.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/sdl/gl_post_process.h"
#include "engine/platform/sdl/gl_render_target.h"
#include "engine/platform/sdl/gl_scene_renderer.h"
#include "engine/platform/sdl/gl_ui_renderer.h"
#include "engine/platform/sdl/letterbox.h"

namespace engine {

class GlRenderer {
public:
    static constexpr glm::vec3 BAR_COLOR{0.055f, 0.06f, 0.085f};
    static constexpr int WARM_UP_FRAMES = 30;     // shader builds, first uploads, new buffers
    static constexpr size_t MEASURED_FRAMES = 60;
    static constexpr float SLOW_DRAW_MS = 13.0f;  // leaves the rest of a 60 Hz frame to the game

    struct Quality {
        bool multisampled;
        float sceneScale;  // of the game area's size
    };
    static constexpr Quality QUALITY_STEPS[] = {{true, 1.0f}, {false, 1.0f}, {false, 0.75f}, {false, 0.6f}};

    bool Init();
    void RenderFrame(const Letterbox::Area& area, glm::ivec2 drawable);
    // RGBA rows from the top, alpha forced opaque; false (logged) when the frame cannot be read.
    bool Capture(glm::ivec2 size, std::vector<uint8_t>& pixels);

private:
    void Draw(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size);
    void AdaptQuality(float drawMs);
    void UseQuality(size_t step);

    GlSceneRenderer _scene;
    GlPostProcess _post;
    GlUiRenderer _ui;
    GlRenderTarget _capture;
    size_t _quality = 0;  // into QUALITY_STEPS
    int _framesAtQuality = 0;
    bool _qualitySettled = false;
    std::vector<float> _drawMs;
};

}  // namespace engine
