#pragma once
// The contract of a backend, written out as a backend that does nothing: copy this folder to
// platform/<name>/, rename the class and fill in each entry. The engine owns the frame loop; a backend
// only answers it. Per Engine::Tick, in this order:
//
//   1. PollEvents()   once, after the clock advanced, the pending scene was built and Start ran. Turn the
//                     device's events into Input::QueueEvent calls (pointer down/move/up in game-area pixels,
//                     origin bottom left; keys); the engine dispatches them right after. Never blocks.
//   2. ScreenSize()   any time, often: the game area in pixels. It may change between frames (a resize);
//                     layout, projection and the next draw list follow it.
//   3. Render(list)   once, after LateUpdate, with the frame's DrawList. Draw it or skip it, never change
//                     anything of the game from here. A window may ask Engine::IsFrameStill() and, when the
//                     frame is still, show nothing new and wait (for an event, or Engine::NextChangeDueNs());
//                     when it does show the frame it calls Engine::FrameShown().
//   4. QuitRequested() after the tick, by the program's loop: true ends the run (which then saves).
//
// SaveScreenshot(path) comes between frames, after Render: it draws the last list again, off screen, and
// writes it as PNG; false (logged) when it cannot. IsHeadless() says whether the program steps a fixed
// 1/60 s and shows nothing.
//
// The rest have defaults in platform.h that mean "not here"; override what the device has. Sharing:
// CapturePicture, EncodePng, SetSpritePicture and SetClipboardText, between frames like SaveScreenshot.
// The window: GetWindowPlacement, SetWindowPlacement and Displays, in window units (not drawable pixels).
//
// What the list guarantees (engine/render/draw_list.h): everything in it is shown (hidden objects, clear
// colours and fully clipped widgets are left out); opaque meshes come front to back, see-through ones back
// to front, the interface in paint order with each entry's clip; colours are display colours with straight
// alpha, meshes are never null or empty; view.present false means no 3D part (fill the area with a
// backdrop and draw the interface). The list and the meshes it points to stay valid until the next Render.
#include "engine/platform/platform.h"

namespace engine {

class TemplatePlatform : public Platform {
public:
    explicit TemplatePlatform(glm::ivec2 screen = {540, 960}) : _screen(screen) {}

    glm::ivec2 ScreenSize() const override { return _screen; }
    void PollEvents() override;
    void Render(const DrawList& list) override;
    bool QuitRequested() const override { return false; }  // a device would say when its window closed
    bool IsHeadless() const override { return true; }      // nothing shown: fixed steps
    bool SaveScreenshot(const std::string& path) override;

    // --- what it was asked, for a test of the contract
    int framesRendered() const { return _framesRendered; }
    size_t lastDrawCount() const { return _lastDrawCount; }

private:
    glm::ivec2 _screen;
    int _framesRendered = 0;
    size_t _lastDrawCount = 0;  // meshes, particles and interface entries of the last list
};

}  // namespace engine
