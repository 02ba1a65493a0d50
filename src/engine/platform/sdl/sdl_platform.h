#pragma once
// The desktop backend: an SDL2 window with an OpenGL 3.3 core context, mouse, keyboard and gamepad input
// (the left button is the touch; pads through SdlGamepads), and the renderer that draws the scene graph and the interface.
// The game sees only the game area (Letterbox::Fit: the whole window, or the interface's reference aspect with
// bars above and below in a taller one): ScreenSize is that area in drawable pixels (high-DPI aware), and
// pointer positions are in the same pixels with the origin at its bottom-left corner. A press on a bar is not a
// touch.
// Frames are held to the display's refresh (60 when it does not say), or to Application::targetFrameRate
// when lower, by sleeping where vsync does not already hold them. A frame that would look like the one on
// screen (Engine::IsFrameStill) is not drawn: the window sleeps until an event or the next due change.
// Environment: BRICKMERE_VSYNC=0 turns vsync, that cap and the skipping of still frames off,
// BRICKMERE_FRAME_STATS=1 logs frame timing at exit, BRICKMERE_QUALITY=0..6 pins the drawing quality that
// slow machines otherwise step down, BRICKMERE_STATIC_LAYER=0 draws the whole 3D scene every frame instead of
// over its cached static layer (for measuring), and BRICKMERE_SCREENSHOT_FULL=1 makes SaveScreenshot write
// NAME.full.png next to NAME.png: the same frame drawn whole, for comparing the static layer with a full redraw.
// The window opens hidden and shows with its first frame, so that a placement set before then (the one the
// player left) is where it first appears. Minimised (or hidden by the desktop) it sends the game to the
// background through Engine::SetApplicationPause(true), which saves; shown again, it brings it back (false).
#include <memory>
#include <string>

#include "engine/platform/platform.h"

namespace engine {

class SdlPlatform : public Platform {
public:
    struct Options {
        glm::ivec2 window{540, 960};
        std::string assetsDir;  // fonts and sprites are loaded from here (becomes the resource root)
    };

    // Null with a message when no window or GL context can be had (no display, no GL driver).
    static std::unique_ptr<SdlPlatform> Create(const Options& options, std::string& error);
    ~SdlPlatform() override;

    glm::ivec2 ScreenSize() const override;
    void PollEvents() override;
    void Render(const DrawList& list) override;
    bool QuitRequested() const override;
    bool IsHeadless() const override { return false; }
    bool SaveScreenshot(const std::string& path) override;  // the game area, drawn once more off screen
    bool CapturePicture(Layer layer, glm::ivec2 origin, glm::ivec2 size, Picture& out) override;
    bool EncodePng(const Picture& picture, std::vector<uint8_t>& png) override;  // through SDL_image
    void SetSpritePicture(const std::string& sprite, const Picture& picture) override;
    bool SetClipboardText(const std::string& text) override;

    // --- the window on the desktop
    std::optional<WindowPlacement> GetWindowPlacement() const override;
    void SetWindowPlacement(const WindowPlacement& placement) override;  // full screen: borderless, on its display
    std::vector<DisplayArea> Displays() const override;

private:
    SdlPlatform() = default;
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
