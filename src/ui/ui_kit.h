#pragma once
// Builders of the standard pieces of every screen, in the game's visual language (UiTheme): a screen's panel,
// buttons, labels and icons. Positions are anchored positions from the parent's centre, in canvas units.
// Call them while a scene is being built, as every scene builder is: behaviours then wake once it is complete.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "ui/ui_theme.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace engine

class UiKit {
public:
    struct PanelParts {
        engine::GameObject* root = nullptr;     // the screen's own canvas; its behaviour goes here
        engine::GameObject* bgImage = nullptr;  // the full-screen dimmer that takes every touch while shown
        engine::GameObject* popup = nullptr;    // "bgImage/Popup", the box: the screen's content goes under it
        engine::Label* title = nullptr;         // in the title band, when there is one
    };

    // A root canvas: one layer of the interface, drawn over lower sorting orders.
    static engine::GameObject* Canvas(const std::string& name, int sortingOrder);

    // A screen as the panel base expects it, built hidden (as a closed panel is): a canvas named name, the
    // "bgImage" dimmer, and a cream box of boxSize with a drop shadow. titleId: nullopt for no title band, empty
    // for a title that code fills, else the text id of a fixed title.
    static PanelParts Panel(const std::string& name, int sortingOrder, glm::vec2 boxSize,
                            const std::optional<std::string>& titleId);

    // A rounded button with a lip, a label "Text" (textId: its fixed text id, or empty when code fills it)
    // and an optional icon before the label; it shrinks while pressed.
    static engine::Button* Button(const std::string& name, engine::Transform* parent, UiTheme::ButtonStyle style,
                                  glm::vec2 position, glm::vec2 size, const std::string& textId,
                                  const std::string& icon = {});
    // A round button that shows one icon (close, settings, share ...).
    static engine::Button* IconButton(const std::string& name, engine::Transform* parent, UiTheme::ButtonStyle style,
                                      glm::vec2 position, float diameter, const std::string& icon);
    // The red close button of a popup box, over the box's top right corner: every box closes from the same place.
    static engine::Button* CornerClose(const std::string& name, engine::Transform* box, glm::vec2 boxSize);

    // A label in the language's font that shrinks to fit its rectangle.
    static engine::Label* Label(const std::string& name, engine::Transform* parent, UiTheme::TextStyle style,
                                glm::vec2 position, glm::vec2 size, const std::string& textId = {});
    static engine::Image* Icon(const std::string& name, engine::Transform* parent, const std::string& icon,
                               glm::vec2 position, float size);
    // A rounded box, with a drop shadow under it when asked (its colour then sits on its child "Face").
    static engine::Image* Box(const std::string& name, engine::Transform* parent, glm::vec2 position, glm::vec2 size,
                              glm::vec4 color, float radius, bool shadow = false);
    // An element with a layout and nothing drawn.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, glm::vec2 position,
                                       glm::vec2 size);

    // --- placing what was built
    static engine::RectTransform* RectOf(engine::Component* widget);
    // Anchors an element at a point of its parent (a corner, an edge's centre); its position is then from there.
    static engine::RectTransform* Pin(engine::RectTransform* rect, glm::vec2 anchor, glm::vec2 position);
};
