#pragma once
// A backend with no window and no devices: a fixed screen size, a frame counter and the last draw list it
// was given, for tests to read what would have been drawn. The list is the engine's, valid until its next frame.
#include <cstdint>

#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(glm::ivec2 screen = {540, 960}) : _screen(screen) {}

    glm::ivec2 ScreenSize() const override { return _screen; }
    void SetScreenSize(glm::ivec2 screen) { _screen = screen; }
    void PollEvents() override {}
    void Render(const DrawList& list) override
    {
        _last = &list;
        ++_framesRendered;
    }
    bool QuitRequested() const override { return false; }
    bool IsHeadless() const override { return true; }
    uint64_t framesRendered() const { return _framesRendered; }
    const DrawList* lastList() const { return _last; }  // null before the first frame

private:
    glm::ivec2 _screen;
    uint64_t _framesRendered = 0;
    const DrawList* _last = nullptr;
};

}  // namespace engine
