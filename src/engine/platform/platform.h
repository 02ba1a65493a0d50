#pragma once
// What a backend provides to the engine: a screen, its events and a way to show a frame.
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;
    virtual glm::ivec2 ScreenSize() const = 0;
    virtual void PollEvents() = 0;  // queues input through Input::QueueEvent
    virtual void Render() = 0;
    virtual bool QuitRequested() const = 0;
    virtual bool IsHeadless() const = 0;  // fixed steps, nothing shown
    virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }  // the last frame as PNG
};

}  // namespace engine
