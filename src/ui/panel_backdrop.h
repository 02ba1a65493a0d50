#pragma once
// The full-screen "bgImage" of a panel, which dims what lies under it. Over the board alone it keeps the panel's
// own colour, so the game shows through; over another shown screen the usual dimmer deepens, so that screen's box,
// edges and buttons fall back behind the pop-up instead of framing it or showing through it. Both panel bases own
// one and hand it to OpenPanelList, which sets every shown panel's depth whenever a panel opens or closes.
#include <glm/glm.hpp>

namespace engine {
class Component;
class Image;
}  // namespace engine

class PanelBackdrop {
public:
    void Apply(const engine::Component* panel, bool overScreen);

private:
    engine::Image* _image = nullptr;
    glm::vec4 _ownColor{0.0f};
    bool _found = false;
};
