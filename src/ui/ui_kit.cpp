/*
 * Assembles interface pieces out of plain objects with a RectTransform and rounded images. The
 * widget builders start from Rect, which places an object, then stack child layers with Fill and
 * AddImage; Panel starts from Canvas instead and adds a dimmer, a box and, if asked, a title band.
 * Children are drawn in the order they are created, so shadows and lips are built before the faces
 * that cover them. Raycasts are left on for just the dimmer, the panel frame and the button roots,
 * so decoration does not take touches.
 */
#include "ui/ui_kit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/text_localization_controller.h"
#include "ui/button_action_controller.h"
#include "ui/label_fitter.h"
#include "ui/panel_panel_controller.h"
#include "ui/ui_icon.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;

namespace {
// --- the look of the pieces
constexpr float BAND_HEIGHT = 96.0f;
constexpr float BAND_INSET = 22.0f;  // from the box's top and sides
constexpr float BAND_LIP = 6.0f;
constexpr float TITLE_SIDE_ROOM = 70.0f;  // keeps the title clear of the corner close button
constexpr float CORNER_CLOSE_DIAMETER = 84.0f;
constexpr float CORNER_CLOSE_INSET = 10.0f;  // its centre from the box's corner: it overhangs both edges
constexpr float SHINE_INSET = 10.0f;
constexpr float GLYPH_INSET = 0.17f;        // of a round button's diameter, on each side
constexpr float ICON_SHARE = 0.66f;         // of a button's height
constexpr float SOFT_SHADOW_ALPHA = 0.45f;  // the outer ring of a drop shadow, relative to the inner

// A null parent makes a root object, as Canvas needs. The objects built here all come through this
// function, which is what puts them on the UI layer.
GameObject* UiObject(const std::string& name, Transform* parent)
{
    GameObject* object = GameObject::Create(name, parent);
    object->SetLayer("UI");
    return object;
}

// Fills its parent, offset by insets (left, bottom, right, top): scales with it.
RectTransform* Fill(GameObject* object, glm::vec4 insets = glm::vec4(0.0f))
{
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = glm::vec2(0.0f);
    rect->anchorMax = glm::vec2(1.0f);
    // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
    // size, and the position shifts the centre by half the imbalance of the insets. Insets (10,
    // 58, 10, 6) in a 300 x 100 parent give sizeDelta (-20, -64) and position (0, 26): a 280 x 36
    // strip, 58 above the bottom edge.
    rect->sizeDelta = {-(insets.x + insets.z), -(insets.y + insets.w)};
    rect->anchoredPosition = {0.5f * (insets.x - insets.z), 0.5f * (insets.y - insets.w)};
    return rect;
}

engine::Image* AddImage(GameObject* object, glm::vec4 color, float radius, bool raycast)
{
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    image->cornerRadius = radius;
    image->raycastTarget = raycast;
    return image;
}

// Two rings of translucent dark, offset downwards: reads as a soft shadow without a blur.
void AddShadow(Transform* parent, float radius)
{
    const float grow = UiTheme::SHADOW_GROW;
    const glm::vec2 off = UiTheme::SHADOW_OFFSET;
    glm::vec4 soft = UiTheme::SHADOW;
    soft.a *= SOFT_SHADOW_ALPHA;
    GameObject* outer = UiObject("ShadowSoft", parent);
    // Negative insets reach outside the parent. With a grow of 6 and an offset of (0, -12) they
    // come to (-12, -24, -12, 0): the ring is 24 larger each way and its centre sits 12 lower.
    Fill(outer, {-2 * grow - off.x, -2 * grow + off.y, -2 * grow + off.x, -2 * grow - off.y});
    // The radius grows by as much as the ring does, which keeps its corners parallel to the box's.
    AddImage(outer, soft, radius + 2 * grow, false);
    GameObject* inner = UiObject("Shadow", parent);
    Fill(inner, {-grow - off.x, -grow + off.y, -grow + off.x, -grow - off.y});
    // Drawn over the soft ring, so the two alphas build up: about 0.135 at the rim and 0.39 where
    // both overlap.
    AddImage(inner, UiTheme::SHADOW, radius + grow, false);
}

// Needs parts.popup to be set already, and fills in parts.title.
void BuildTitleBand(UiKit::PanelParts& parts, const std::string& titleId)
{
    GameObject* lip = UiObject("TitleBandLip", &parts.popup->transform());
    auto* lipRect = lip->AddComponent<RectTransform>();
    lipRect->anchorMin = {0.0f, 1.0f};
    lipRect->anchorMax = {1.0f, 1.0f};
    lipRect->pivot = {0.5f, 1.0f};
    // The width is relative to the box, the height absolute: a box 600 wide gets a band of 556 x
    // 96.
    lipRect->sizeDelta = {-2 * BAND_INSET, BAND_HEIGHT};
    // Same size as the band but 6 units lower, so just a thin strip of it shows below the band
    // drawn over it.
    lipRect->anchoredPosition = {0.0f, -BAND_INSET - BAND_LIP};
    AddImage(lip, UiTheme::TITLE_BAND_LIP, UiTheme::BAND_RADIUS, false);

    GameObject* band = UiObject("TitleBand", &parts.popup->transform());
    auto* bandRect = band->AddComponent<RectTransform>();
    bandRect->anchorMin = lipRect->anchorMin;
    bandRect->anchorMax = lipRect->anchorMax;
    bandRect->pivot = lipRect->pivot;
    bandRect->sizeDelta = lipRect->sizeDelta;
    bandRect->anchoredPosition = {0.0f, -BAND_INSET};
    AddImage(band, UiTheme::TITLE_BAND, UiTheme::BAND_RADIUS, false);

    parts.title = UiKit::Label("Title", &band->transform(), UiTheme::TextStyle::Title, {0.0f, 0.0f},
                               {0.0f, BAND_HEIGHT - 16.0f}, titleId);
    auto* titleRect = parts.title->gameObject()->GetComponent<RectTransform>();
    // Label places its text by a centre point; stretching the anchors across the band makes the
    // title follow the band's width. sizeDelta.x then becomes a margin: a band of 556 leaves 416
    // for the title. The height of 80 is kept, as the anchors still meet vertically.
    titleRect->anchorMin = {0.0f, 0.5f};
    titleRect->anchorMax = {1.0f, 0.5f};
    titleRect->sizeDelta.x = -2 * TITLE_SIDE_ROOM;
}
}  // namespace

GameObject* UiKit::Canvas(const std::string& name, int sortingOrder)
{
    GameObject* object = UiObject(name, nullptr);
    object->AddComponent<RectTransform>();
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return object;
}

// Builds from the back to the front: canvas, dimmer, popup, shadow, frame, title band. The popup
// hangs under the dimmer, so the dimmer's CanvasGroup fades both and deactivating the dimmer hides
// both, while the root stays active for the screen's behaviour.
UiKit::PanelParts UiKit::Panel(const std::string& name, int sortingOrder, glm::vec2 boxSize,
                               const std::optional<std::string>& titleId)
{
    PanelParts parts;
    parts.root = Canvas(name, sortingOrder);

    // The dimmer catches every touch while the panel is shown, so nothing behind it reacts.
    parts.bgImage = UiObject("bgImage", &parts.root->transform());
    Fill(parts.bgImage);
    AddImage(parts.bgImage, UiTheme::DIMMER, 0.0f, true);
    parts.bgImage->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;

    parts.popup = UiObject("Popup", &parts.bgImage->transform());
    parts.popup->AddComponent<RectTransform>()->sizeDelta = boxSize;
    // The box starts at scale zero under a dimmer of alpha zero, so activating bgImage alone does
    // not make the panel visible; its scale, alpha and position have to be set as well.
    parts.popup->transform().SetLocalScale(glm::vec3(0.0f));
    AddShadow(&parts.popup->transform(), UiTheme::PANEL_RADIUS);
    GameObject* frame = UiObject("Frame", &parts.popup->transform());
    Fill(frame);
    // Takes raycasts so that a touch on the box lands on the frame and not on the dimmer behind
    // it.
    AddImage(frame, UiTheme::PANEL, UiTheme::PANEL_RADIUS, true);
    // Tests whether there is a title id, not whether it has text: an empty string still builds the
    // band, with a label that code fills.
    if (titleId) BuildTitleBand(parts, *titleId);

    // Hidden as a closed panel is, so that nothing shows before the screen's first frame closes it.
    parts.bgImage->GetComponent<RectTransform>()->anchoredPosition = {PanelPanelController::HIDDEN_X,
                                                                      PanelPanelController::HIDDEN_Y};
    parts.bgImage->SetActive(false);
    return parts;
}

// The layers go lip, face, shine, icon, label, each drawn over the one before. Size is that of the
// face; the lip shows below it.
engine::Button* UiKit::Button(const std::string& name, Transform* parent, UiTheme::ButtonStyle style,
                              glm::vec2 position, glm::vec2 size, const std::string& textId, const std::string& icon)
{
    const UiTheme::ButtonColors colors = UiTheme::Colors(style);
    // Capped at half the height, where the ends become half circles: a button 50 high gets 25
    // instead of 30.
    const float radius = std::min(UiTheme::BUTTON_RADIUS, 0.5f * size.y);

    // The button's own image is the touch area over face and lip; it draws nothing itself.
    GameObject* root = Rect(name, parent, position, size)->gameObject();
    AddImage(root, UiTheme::INVISIBLE, radius, true);
    auto* button = root->AddComponent<engine::Button>();
    root->AddComponent<ButtonActionController>();

    GameObject* lip = UiObject("Lip", &root->transform());
    // Opposite insets at the bottom and top cancel out in the size and leave a pure shift: the lip
    // is as large as the face and 8 units lower.
    Fill(lip, {0.0f, -UiTheme::LIP_DEPTH, 0.0f, UiTheme::LIP_DEPTH});
    AddImage(lip, colors.lip, radius, false);
    GameObject* face = UiObject("Face", &root->transform());
    Fill(face);
    AddImage(face, colors.face, radius, false);
    GameObject* shine = UiObject("Shine", &root->transform());
    // Covers the face from 58% of its height to 6 units below the top. Its radius shrinks by the
    // side inset to follow the face's corners, and is held at zero for small buttons.
    Fill(shine, {SHINE_INSET, 0.58f * size.y, SHINE_INSET, SHINE_INSET * 0.6f});
    AddImage(shine, colors.shine, std::max(0.0f, radius - SHINE_INSET), false);

    // An icon stands before the label; the label takes the rest of the face.
    float textLeft = UiTheme::PADDING * 0.6f;
    if (!icon.empty()) {
        const float iconSize = size.y * ICON_SHARE;
        // Positions count from the button's centre, hence the half width. For 300 x 100 the icon
        // is 66 wide with its centre at -100.2, and the text starts 94.8 from the left edge.
        const float iconX = -0.5f * size.x + UiTheme::PADDING * 0.6f + 0.5f * iconSize;
        Icon("Icon", &root->transform(), icon, {iconX, 0.0f}, iconSize);
        textLeft = UiTheme::PADDING * 0.6f + iconSize + UiTheme::ICON_TEXT_GAP;
    }
    const float textRight = UiTheme::PADDING * 0.6f;
    const glm::vec2 textSize(size.x - textLeft - textRight, size.y - 16.0f);
    // Half the difference of the margins centres the label in the space left over: with 94.8 on
    // the left and 16.8 on the right it is 188.4 wide and 39 right of the centre.
    Label("Text", &root->transform(), UiTheme::TextStyle::Button, {0.5f * (textLeft - textRight), 2.0f}, textSize,
          textId);
    return button;
}

engine::Button* UiKit::CornerClose(const std::string& name, Transform* box, glm::vec2 boxSize)
{
    // Half the box's size is its top right corner as seen from the centre, so boxSize must match
    // the real size of the box. A 600 x 800 box puts the button at (290, 390); with its radius of
    // 42 it overhangs both edges by 32.
    const glm::vec2 position{0.5f * boxSize.x - CORNER_CLOSE_INSET, 0.5f * boxSize.y - CORNER_CLOSE_INSET};
    return IconButton(name, box, UiTheme::ButtonStyle::Danger, position, CORNER_CLOSE_DIAMETER, UiIcon::CLOSE);
}

// Built like Button, without shine and label, and with a shallower lip of 6 units.
engine::Button* UiKit::IconButton(const std::string& name, Transform* parent, UiTheme::ButtonStyle style,
                                  glm::vec2 position, float diameter, const std::string& icon)
{
    const UiTheme::ButtonColors colors = UiTheme::Colors(style);
    const float radius = 0.5f * diameter;
    GameObject* root = Rect(name, parent, position, glm::vec2(diameter))->gameObject();
    AddImage(root, UiTheme::INVISIBLE, radius, true);
    auto* button = root->AddComponent<engine::Button>();
    root->AddComponent<ButtonActionController>();

    GameObject* lip = UiObject("Lip", &root->transform());
    Fill(lip, {0.0f, -UiTheme::LIP_DEPTH * 0.75f, 0.0f, UiTheme::LIP_DEPTH * 0.75f});
    AddImage(lip, colors.lip, radius, false);
    GameObject* face = UiObject("Face", &root->transform());
    Fill(face);
    AddImage(face, colors.face, radius, false);
    if (!icon.empty()) {
        GameObject* glyph = UiObject("Icon", &root->transform());
        // The inset scales with the diameter: 84 leaves about 14.3 on each side and a glyph of
        // some 55.4.
        Fill(glyph, glm::vec4(diameter * GLYPH_INSET));
        AddImage(glyph, UiTheme::TEXT_ON_COLOR, 0.0f, false)->sprite = icon;
    }
    return button;
}

engine::Label* UiKit::Label(const std::string& name, Transform* parent, UiTheme::TextStyle style, glm::vec2 position,
                            glm::vec2 size, const std::string& textId)
{
    const UiTheme::TextLook look = UiTheme::Look(style);
    GameObject* object = Rect(name, parent, position, size)->gameObject();
    auto* label = object->AddComponent<engine::Label>();
    label->font = UiTheme::Font();
    label->fontSize = look.size;
    label->color = look.color;
    auto* fitter = object->AddComponent<LabelFitter>();
    fitter->_maxFontSize = look.size;
    // Keeps the minimum from exceeding the maximum if a style is ever smaller than MIN_TEXT_SIZE.
    fitter->_minFontSize = std::min(look.size, UiTheme::MIN_TEXT_SIZE);
    fitter->_maxLines = look.maxLines;
    // Without an id no localization component is added, and the text is left to the caller.
    if (!textId.empty()) {
        auto* localized = object->AddComponent<TextLocalizationController>();
        localized->_localizationId = textId;
        localized->_isRegular = true;
    }
    return label;
}

engine::Image* UiKit::Icon(const std::string& name, Transform* parent, const std::string& icon, glm::vec2 position,
                           float size)
{
    GameObject* object = Rect(name, parent, position, glm::vec2(size))->gameObject();
    // White leaves the picture in its own colours; a caller can tint a glyph through the returned
    // image.
    engine::Image* image = AddImage(object, glm::vec4(1.0f), 0.0f, false);
    image->sprite = icon;
    return image;
}

// With a shadow the returned image belongs to the child, so RectOf on it gives the stretched face.
// To move or resize the whole box, use the rect of the face's parent.
engine::Image* UiKit::Box(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size,
                          glm::vec4 color, float radius, bool shadow)
{
    GameObject* object = Rect(name, parent, position, size)->gameObject();
    if (shadow) AddShadow(&object->transform(), radius);
    // The box's colour is on a child when it has a shadow, so that the shadow is drawn first.
    GameObject* face = object;
    if (shadow) {
        face = UiObject("Face", &object->transform());
        Fill(face);
    }
    return AddImage(face, color, radius, false);
}

// Leaves the anchors at their defaults; use Pin afterwards to measure from another point of the
// parent.
RectTransform* UiKit::Rect(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size)
{
    GameObject* object = UiObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

// The widget is dereferenced unchecked, so it must not be null.
RectTransform* UiKit::RectOf(engine::Component* widget) { return widget->gameObject()->GetComponent<RectTransform>(); }

// Both anchors meet in one point, so sizeDelta, which is left alone, is the element's actual size.
// Anchor (1, 1) with position (-50, -50) puts it 50 in from the parent's top right corner.
RectTransform* UiKit::Pin(RectTransform* rect, glm::vec2 anchor, glm::vec2 position)
{
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    return rect;
}
