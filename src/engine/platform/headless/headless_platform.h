#pragma once
// A backend with no window and no devices: a fixed screen size and a frame counter.
#include <cstdint>

#include "engine/platform/platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(glm::ivec2 screen = {540, 960}) : _screen(screen) {}

    glm::ivec2 ScreenSize() const override { return _screen; }
    void SetScreenSize(glm::ivec2 screen) { _screen = screen; }
    void PollEvents() override {}
    void Render() override { ++_framesRendered; }
    bool QuitRequested() const override { return false; }
    bool IsHeadless() const override { return true; }
    uint64_t framesRendered() const { return _framesRendered; }

private:
    glm::ivec2 _screen;
    uint64_t _framesRendered = 0;
};

}  // namespace engine
