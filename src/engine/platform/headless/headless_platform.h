#pragma once
// A backend with no window and no devices: a fixed screen size, scripted input and a frame counter.
#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(glm::ivec2 screen = {540, 960}) : _screen(screen) {}

    glm::ivec2 ScreenSize() const override { return _screen; }
    void SetScreenSize(glm::ivec2 screen) { _screen = screen; }
    void PollEvents() override;
    void Render() override { ++_framesRendered; }
    bool QuitRequested() const override { return false; }

    // Events given for a frame number are delivered when that frame polls.
    void ScheduleEvent(uint64_t frame, const InputEvent& event) { _scheduled[frame].push_back(event); }
    uint64_t framesRendered() const { return _framesRendered; }

private:
    glm::ivec2 _screen;
    std::map<uint64_t, std::vector<InputEvent>> _scheduled;
    uint64_t _framesRendered = 0;
};

}  // namespace engine
