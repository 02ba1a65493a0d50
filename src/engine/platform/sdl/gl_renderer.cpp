#include "engine/platform/sdl/gl_renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr GlRenderTarget::Format CAPTURE_FORMAT{GL_RGBA8, 1, GlRenderTarget::Format::Depth::None, 0};
}  // namespace

bool GlRenderer::Init()
{
    if (!_scene.Init() || !_post.Init() || !_ui.Init()) return false;
    // Multisampling triples the cost of the 3D pass on a software rasteriser: it never uses it.
    const std::string device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = device.find("llvmpipe") != std::string::npos ||
                          device.find("softpipe") != std::string::npos ||
                          device.find("Software Rasterizer") != std::string::npos;
    const size_t top = _scene.maxSamples() > 0 && !software ? 0 : 1;
    // A software rasteriser starts small and climbs while it keeps time, so that its first frames do not
    // take ten times the budget before the first measurement.
    _quality = QualityChooser(QUALITY_STEPS, software ? std::size(QUALITY_STEPS) - 1 : top, top);
    _finishToTime = software;
    // Benchmarks and pictures that must not depend on the machine's load pin a step.
    if (const char* pinned = std::getenv("BRICKMERE_QUALITY"); pinned && *pinned) {
        _quality.Pin(static_cast<size_t>(std::max(std::atoi(pinned), 0)));
    }
    UseQuality();
    return true;
}

void GlRenderer::UseQuality()
{
    const QualityChooser::Step& q = _quality.current();
    _scene.SetSamples(q.multisampled ? _scene.maxSamples() : 0);
    _scene.SetShadowMapScale(q.sceneScale);
    Log::Info("3D drawn at " + std::to_string(static_cast<int>(q.sceneScale * 100.0f + 0.5f)) + " % size, " +
              (_scene.samples() > 0 ? "edges smoothed by " + std::to_string(_scene.samples()) + "x multisampling"
                                    : std::string("edges smoothed by the composite")));
}

void GlRenderer::Draw(const DrawList& list, GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size)
{
    const GlRenderTarget* scene = nullptr;
    _layerPending = false;
    _sceneReused = false;
    if (list.view.present) {
        const float scale = _quality.current().sceneScale;
        scene = _scene.Render(list, glm::max(glm::ivec2(glm::vec2(size) * scale + 0.5f), glm::ivec2(1)));
        _layerPending = scene && _scene.layerPending();
        _sceneReused = scene && _scene.reused();
    }
    if (scene) {
        _post.Apply(*scene, GlSceneRenderer::BackdropFor(list.view.background), framebuffer, origin, size,
                    list.switches.bloom, list.switches.grading, _sceneReused);
    } else {
        // No camera (or no buffers to draw it in): the interface over a plain backdrop.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(origin.x, origin.y, size.x, size.y);
        glEnable(GL_SCISSOR_TEST);
        glScissor(origin.x, origin.y, size.x, size.y);
        glClearColor(BAR_COLOR.r, BAR_COLOR.g, BAR_COLOR.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    _ui.Render(list, origin, size);
}

void GlRenderer::RenderFrame(const DrawList& list, const Letterbox::Area& area, glm::ivec2 drawable)
{
    if (area.size.x <= 0 || area.size.y <= 0) return;
    if (area.size != drawable) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, drawable.x, drawable.y);
        glClearColor(BAR_COLOR.r, BAR_COLOR.g, BAR_COLOR.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const auto start = std::chrono::steady_clock::now();
    Draw(list, 0, area.origin, area.size);
    if (_finishToTime && !_quality.pinned()) glFinish();
    // The quality fits the frames that draw the 3D: one taken whole from the last says nothing of them.
    if (_sceneReused) return;
    const size_t before = _quality.step();
    if (_quality.AddFrame(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count())) {
        Log::Info("Drawing takes " + std::to_string(static_cast<int>(_quality.lastMedianMs() + 0.5f)) +
                  " ms a frame: stepping quality " + (_quality.step() > before ? "down" : "up"));
        UseQuality();
    }
}

void GlRenderer::ClearWindow(const DrawList& list, glm::ivec2 drawable)
{
    const glm::vec3 color = list.view.present ? glm::vec3(list.view.background) : BAR_COLOR;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable.x, drawable.y);
    glClearColor(color.r, color.g, color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool GlRenderer::Capture(const DrawList& list, glm::ivec2 size, std::vector<uint8_t>& pixels)
{
    if (size.x <= 0 || size.y <= 0 || !_capture.Ensure(size, CAPTURE_FORMAT)) return false;
    // A picture shows the list's own light, not a layer still catching up with it.
    _scene.SetLayerAtOnce(true);
    Draw(list, _capture.framebuffer(), glm::ivec2(0), size);
    _scene.SetLayerAtOnce(false);
    return ReadBack(_capture.framebuffer(), glm::ivec2(0), size, pixels);
}

// The back buffer holds the frame until the swap: drawn as the window would draw it, frame reuse and all.
bool GlRenderer::DrawShown(const DrawList& list, const Letterbox::Area& area, bool anew, std::vector<uint8_t>& pixels)
{
    if (area.size.x <= 0 || area.size.y <= 0) return false;
    if (anew) {
        _scene.ForgetPicture();
        _ui.Forget();
    }
    Draw(list, 0, area.origin, area.size);
    return ReadBack(0, area.origin, area.size, pixels);
}

bool GlRenderer::ReadBack(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size, std::vector<uint8_t>& pixels)
{
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(size.y));
    while (glGetError() != GL_NO_ERROR) {}  // only the read back's own errors count
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    if (framebuffer == 0) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error("Reading the frame back failed (GL error " + std::to_string(error) + ")");
        return false;
    }
    pixels.resize(bottomUp.size());
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(&pixels[row * static_cast<size_t>(y)], &bottomUp[row * static_cast<size_t>(size.y - 1 - y)], row);
    }
    // Text blended into the frame leaves alpha below 255.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return true;
}

}  // namespace engine
