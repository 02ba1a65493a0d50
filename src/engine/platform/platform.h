#pragma once
// What a backend provides to the engine: a screen, its events and a way to show a frame. The order of the
// calls, and what the draw list guarantees, are written out in platform/template/template_platform.h.
#include <string>

#include <glm/glm.hpp>

namespace engine {

class DrawList;

class Platform {
public:
    virtual ~Platform() = default;
    virtual glm::ivec2 ScreenSize() const = 0;
    virtual void PollEvents() = 0;  // queues input through Input::QueueEvent
    // The frame as the engine built it; valid until the next frame's Render (a screenshot may draw it again).
    virtual void Render(const DrawList& list) = 0;
    virtual bool QuitRequested() const = 0;
    virtual bool IsHeadless() const = 0;                                        // fixed steps, nothing shown
    virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }  // the last frame as PNG
};

}  // namespace engine
