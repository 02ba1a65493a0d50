#pragma once
// What a backend provides to the engine: a screen, its events and a way to show a frame. The order of the
// calls, and what the draw list guarantees, are written out in platform/template/template_platform.h.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class DrawList;

// Where a window sits on the desktop, in window units (not drawable pixels). Position and size are those of
// the window when it is not full screen: kept while it is, so that leaving full screen brings them back.
struct WindowPlacement {
    glm::ivec2 position{0};
    glm::ivec2 size{0};
    bool fullScreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

// A display's usable area (without the desktop's panels), in the same units as WindowPlacement.
struct DisplayArea {
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
};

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

    // --- the window: a backend without one has no placement, no displays, and ignores a new placement
    virtual std::optional<WindowPlacement> GetWindowPlacement() const { return std::nullopt; }
    virtual void SetWindowPlacement(const WindowPlacement& /*placement*/) {}
    virtual std::vector<DisplayArea> Displays() const { return {}; }
};

}  // namespace engine
