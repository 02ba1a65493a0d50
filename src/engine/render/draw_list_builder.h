#pragma once
// Turns the scene graph into the frame's DrawList: the rules of what is drawn and how it looks live here,
// not in a backend. 3D: the main camera's view (Camera::main), the first shown light in scene order (root
// objects in creation order, each depth first), every shown mesh renderer with its
// material's colours (see-through ones apart, invisible ones left out) and every enabled particle system's
// live particles. Interface: every shown root canvas by sorting order, each depth first in child order,
// with buttons' tints (a disabled one greyed, a pressed one darker), transparency groups' fades and scroll
// areas' clips carried down the tree (the column's clip, widened under a strip that reaches beside it), and the
// keyboard focus' ring over all. The builder keeps its scratch room between frames.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"

namespace engine {

class Canvas;
class GameObject;

class DrawListBuilder {
public:
    // World units the opaque order's depths are rounded to: far above the camera's float noise, far below
    // the gap between objects that do not touch.
    static constexpr float DEPTH_ORDER_STEP = 1e-3f;

    // cover: the share of the camera's background colour laid over the whole frame, last (a scene fading in).
    void Build(const std::vector<std::unique_ptr<GameObject>>& objects, glm::ivec2 screen, DrawList& out,
               float cover = 0.0f);

private:
    // How a button's state changes everything drawn under it.
    struct Tint {
        float grey = 0.0f;  // share of the colour turned to its own grey
        float brightness = 1.0f;
        float alpha = 1.0f;  // of the buttons and of the transparency groups above
        glm::vec4 Apply(glm::vec4 color) const;
    };

    void AddSubtree(const GameObject& object, DrawList& out);
    void AddObject(const GameObject& object, DrawList& out);
    void Sort(DrawList& out) const;
    void AddTree(const GameObject& object, float canvasScale, DrawList::Clip clip, Tint tint, DrawList& out);
    void AddFocusRing(glm::ivec2 screen, DrawList& out);
    static void AddCover(glm::ivec2 screen, float cover, DrawList& out);

    static constexpr float FOCUS_RING_SHARE = 0.004f;  // of the screen's height: the light ring's width
    static constexpr float FOCUS_EDGE_WIDTHS = 2.0f;   // the dark edge, in light rings' widths

    std::vector<const Canvas*> _canvases;
    DrawList::Clip _column;  // the interface's column across a wider screen; clips nothing otherwise
    float _screenWidth = 0;
};

}  // namespace engine
