#pragma once
// What a backend provides to the engine: a screen, its events and a way to show a frame. The order of the
// calls, and what the draw list guarantees, are written out in platform/template/template_platform.h.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class DrawList;

// Pixels read back from a frame: RGBA rows from the top, alpha always 255.
struct Picture {
    glm::ivec2 size{0};
    std::vector<uint8_t> rgba;
};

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

    // --- pictures for sharing; every one comes between frames, after Render, and draws the last list again
    enum class Layer { Scene, Screen };  // the scene camera's 3D image alone, or the frame as shown
    // The rectangle at origin (pixels from the game area's bottom left) of size pixels; false (logged) when the
    // frame cannot be drawn or the rectangle leaves the game area.
    virtual bool CapturePicture(Layer /*layer*/, glm::ivec2 /*origin*/, glm::ivec2 /*size*/, Picture& /*out*/)
    {
        return false;
    }
    virtual bool EncodePng(const Picture& /*picture*/, std::vector<uint8_t>& /*png*/) { return false; }
    // Lets the interface show the picture wherever an Image names sprite, in place of an earlier one.
    virtual void SetSpritePicture(const std::string& /*sprite*/, const Picture& /*picture*/) {}
    virtual bool SetClipboardText(const std::string& /*text*/) { return false; }  // false: no clipboard here
    // --- the window: a backend without one has no placement, no displays, and ignores a new placement
    virtual std::optional<WindowPlacement> GetWindowPlacement() const { return std::nullopt; }
    virtual void SetWindowPlacement(const WindowPlacement& /*placement*/) {}
    virtual std::vector<DisplayArea> Displays() const { return {}; }
};

}  // namespace engine
