#pragma once
// Draws one frame's draw list: its 3D part with the post effects, then the interface, straight into
// the window's game area (between the bars of a window taller than the interface). A screenshot draws the last
// list once more into an off-screen frame and reads that back: the picture of the last frame, since nothing
// moves between frames, without a copy on every frame. The quality follows the measured draw time against a frame of the rate the
// frames are aimed at (QualityChooser): first multisampling goes (a software rasteriser starts without it),
// then the 3D scene and its post effects are drawn smaller and filtered up to the game area in one pass (the
// interface stays sharp); with time to spare it climbs back. BRICKMERE_QUALITY=N pins step N of QUALITY_STEPS
// instead.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/sdl/gl_post_process.h"
#include "engine/platform/sdl/gl_render_target.h"
#include "engine/platform/sdl/gl_scene_renderer.h"
#include "engine/platform/sdl/gl_ui_renderer.h"
#include "engine/platform/sdl/quality_chooser.h"
#include "engine/ui/letterbox.h"

namespace engine {

class GlRenderer {
public:
    static constexpr glm::vec3 BAR_COLOR{0.055f, 0.06f, 0.085f};
    // Fine steps of the 3D image's size: each costs about a sixth less than the one before.
    static constexpr QualityChooser::Step QUALITY_STEPS[] = {{true, 1.0f},  {false, 1.0f}, {false, 0.9f}, {false, 0.8f},
                                                             {false, 0.7f}, {false, 0.6f}, {false, 0.5f}};

    bool Init();
    // The rate frames are aimed at (FramePacer::AimFor): the quality fits a frame of that rate.
    void SetFrameRate(int framesPerSecond) { _quality.SetFrameRate(framesPerSecond); }
    void RenderFrame(const DrawList& list, const Letterbox::Area& area, glm::ivec2 drawable);
    // The whole window in the list's backdrop colour (the camera's background, else the bars'): a window's very
    // first picture, before its first frame is drawn.
    void ClearWindow(const DrawList& list, glm::ivec2 drawable);
    // RGBA rows from the top, alpha forced opaque; false (logged) when the frame cannot be read.
    bool Capture(const DrawList& list, glm::ivec2 size, std::vector<uint8_t>& pixels);
    // The list drawn into the window's back buffer as a frame is, then read back: what the window shows;
    // anew: without taking the 3D picture from the frame before or the interface from its cached images.
    bool DrawShown(const DrawList& list, const Letterbox::Area& area, bool anew, std::vector<uint8_t>& pixels);
    bool sceneReused() const { return _sceneReused; }
    // A picture the interface shows as sprite (the share panel's photo).
    void SetSpriteTexture(const std::string& sprite, GlTexture texture)
    {
        _ui.SetSpriteTexture(sprite, std::move(texture));
    }
    // The 3D part's cached static layer (GlSceneRenderer): off, every frame is drawn whole.
    void SetStaticLayer(bool on) { _scene.SetStaticLayer(on); }
    bool staticLayerUsed() const { return _scene.staticLayerUsed(); }
    // The last frame left a new static layer half drawn: the next frames must be drawn to finish it.
    bool layerPending() const { return _layerPending; }
    // False for a frame drawn after a pause of drawing on demand (GlSceneRenderer::SetFramesRunOn).
    void SetFramesRunOn(bool runOn) { _scene.SetFramesRunOn(runOn); }

private:
    void Draw(const DrawList& list, GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size);
    void UseQuality();
    // RGBA rows from the top of a framebuffer's rectangle (0: the back buffer), alpha forced opaque.
    bool ReadBack(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size, std::vector<uint8_t>& pixels);

    GlSceneRenderer _scene;
    GlPostProcess _post;
    GlUiRenderer _ui;
    GlRenderTarget _capture;
    QualityChooser _quality{QUALITY_STEPS, 1, 1};
    bool _layerPending = false;
    bool _sceneReused = false;   // the last Draw took the 3D picture as the frame before left it
    bool _finishToTime = false;  // a software rasteriser draws at the swap: wait for it so the time is the draw's
};

}  // namespace engine
