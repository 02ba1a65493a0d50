/*
 * Builds the two share screens around one common panel. Each builder makes its own canvas, puts
 * its controller on it and passes that controller to BuildPanel as a SharePanel; BuildPanel lays
 * out the dimmer, card, framed photo, close button and message line and stores the parts the
 * controller works with in its fields. The builder then adds the share button and keeps it in a
 * field of its own controller. No click handlers are set here, only pointers handed over.
 */
#include "scenes/share_ui/share_layout.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "share/share_ui_controller.h"
#include "share/share_while_playing_ui_controller.h"
#include "ui/label_fitter.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using Style = UiTheme::ButtonStyle;

namespace {
// --- from the screen's centre, canvas units
const glm::vec2 CARD_POSITION{0.0f, 20.0f};
// Centred at y 20, the card runs from 630 down to -590, so the message line's box, which ends at
// -575, still lies on it.
const glm::vec2 CARD_SIZE{660.0f, 1220.0f};
// The photo keeps the captured image's shape (1 : 1.6163); the frame covers its edges, so the shared picture is
// the framed photo.
const glm::vec2 PHOTO_POSITION{0.0f, 90.0f};
// 557 x 1.6163 is about 900, so width and height have to change together. Half the height, 450,
// puts the lower edge at -360, which leaves 30 units above the share button's top at -390.
const glm::vec2 PHOTO_SIZE{557.0f, 900.0f};
const glm::vec2 CLOSE_POSITION{300.0f, 600.0f};  // on the card's corner, clear of the photo
constexpr float CLOSE_DIAMETER = 72.0f;
const glm::vec2 SHARE_POSITION{0.0f, -440.0f};
const glm::vec2 SHARE_SIZE{420.0f, 100.0f};
const glm::vec2 TWITTER_IMAGE_POSITION{-160.0f, 0.0f};
constexpr float TWITTER_IMAGE_SIZE = 52.0f;
const glm::vec2 TOAST_POSITION{0.0f, -535.0f};
const glm::vec2 TOAST_SIZE{620.0f, 80.0f};

// --- the polaroid frame, from the photo's centre
constexpr float FRAME_SIDE = 24.0f;
// Measured from the photo's centre this bar spans -450 to -310, and both texts have to fit inside
// it: the name takes -335 to -395, the tag -397 to -433.
constexpr float FRAME_BOTTOM = 140.0f;
const glm::vec4 FRAME_WHITE{0.99f, 0.985f, 0.965f, 1.0f};
const glm::vec2 NAME_POSITION{0.0f, -365.0f};
const glm::vec2 NAME_SIZE{500.0f, 60.0f};
const glm::vec2 TAG_POSITION{0.0f, -415.0f};
const glm::vec2 TAG_SIZE{500.0f, 36.0f};
constexpr const char* GAME_NAME = "Brickmere World";  // the product's name, the same in every language
constexpr const char* GAME_TAG = "#brickmere";

void FrameBar(const char* name, Transform* photo, glm::vec2 position, glm::vec2 size)
{
    auto* bar = UiKit::Rect(name, photo, position, size)->gameObject()->AddComponent<engine::Image>();
    bar->color = FRAME_WHITE;
    bar->raycastTarget = false;
}

// The string is written straight into the label and no text id is passed, because these two texts
// are not translated.
engine::Label* FrameText(const char* name, Transform* photo, UiTheme::TextStyle style, glm::vec2 position,
                         glm::vec2 size, const char* text)
{
    engine::Label* label = UiKit::Label(name, photo, style, position, size);
    label->text = text;
    label->color = UiTheme::TEXT_ON_PANEL;
    label->raycastTarget = false;
    return label;
}

// Everything but the share button, which each screen names after its own field.
void BuildPanel(SharePanel* panel, GameObject* canvas)
{
    Transform* root = &canvas->transform();
    // The canvas object must already carry its engine::Canvas when the panel is built.
    panel->_canvas = canvas->GetComponent<engine::Canvas>();
    RectTransform* dim = UiKit::Rect("bgImage", root, {}, {});
    dim->Stretch();
    dim->gameObject()->AddComponent<engine::Image>()->color = UiTheme::DIMMER;  // takes every touch behind it
    UiKit::Box("Card", root, CARD_POSITION, CARD_SIZE, UiTheme::PANEL, UiTheme::PANEL_RADIUS, true);

    RectTransform* photoRect = UiKit::Rect("_rawImage", root, PHOTO_POSITION, PHOTO_SIZE);
    panel->_rawImage = photoRect->gameObject()->AddComponent<engine::Image>();
    panel->_rawImage->color = UiTheme::PANEL_INSET;  // until the photo is there
    panel->_rawImage->raycastTarget = false;
    Transform* photo = photoRect->transform();
    const glm::vec2 half = 0.5f * PHOTO_SIZE;
    // Each bar's centre is pulled in by half its thickness so that its outer edge meets the
    // photo's: for the top one, 450 - 12 = 438, covering 426 to 450. The bars overlap at the
    // corners, which does not show because FRAME_WHITE is opaque. A window of 509 by 736 stays
    // uncovered.
    FrameBar("FrameTop", photo, {0.0f, half.y - 0.5f * FRAME_SIDE}, {PHOTO_SIZE.x, FRAME_SIDE});
    FrameBar("FrameLeft", photo, {-half.x + 0.5f * FRAME_SIDE, 0.0f}, {FRAME_SIDE, PHOTO_SIZE.y});
    FrameBar("FrameRight", photo, {half.x - 0.5f * FRAME_SIDE, 0.0f}, {FRAME_SIDE, PHOTO_SIZE.y});
    FrameBar("FrameBottom", photo, {0.0f, -half.y + 0.5f * FRAME_BOTTOM}, {PHOTO_SIZE.x, FRAME_BOTTOM});
    FrameText("GameName", photo, UiTheme::TextStyle::Title, NAME_POSITION, NAME_SIZE, GAME_NAME);
    FrameText("GameTag", photo, UiTheme::TextStyle::Caption, TAG_POSITION, TAG_SIZE, GAME_TAG);

    panel->_closeButton =
        UiKit::IconButton("_closeButton", root, Style::Neutral, CLOSE_POSITION, CLOSE_DIAMETER, UiIcon::CLOSE);
    panel->_toastLabel = UiKit::Label("_toastLabel", root, UiTheme::TextStyle::Caption, TOAST_POSITION, TOAST_SIZE);
    panel->_toastLabel->color = UiTheme::TEXT_ON_PANEL;
    panel->_toastLabel->raycastTarget = false;
    // Relies on UiKit::Label having put a LabelFitter on the label's own object.
    panel->_toastLabel->gameObject()->GetComponent<LabelFitter>()->_maxLines = 2;  // a long folder name wraps
}

engine::Button* ShareButton(const char* name, GameObject* canvas)
{
    return UiKit::Button(name, &canvas->transform(), Style::Primary, SHARE_POSITION, SHARE_SIZE, "Button_Share",
                         UiIcon::SHARE);
}
}  // namespace

ShareUIController* ShareLayout::BuildShare()
{
    GameObject* canvas = UiKit::Canvas("ShareUI", UiTheme::PANEL_ORDER);
    // The controller has to exist before BuildPanel runs, since that writes into its fields.
    auto* share = canvas->AddComponent<ShareUIController>();
    BuildPanel(share, canvas);
    share->_instaButton = ShareButton("_instaButton", canvas);
    return share;
}

ShareWhilePlayingUIController* ShareLayout::BuildShareWhilePlaying()
{
    GameObject* canvas = UiKit::Canvas("ShareWhilePlayingUI", UiTheme::PANEL_ORDER);
    auto* share = canvas->AddComponent<ShareWhilePlayingUIController>();
    BuildPanel(share, canvas);
    share->_twitterButton = ShareButton("_twitterButton", canvas);
    // As a child of the button, the icon is placed from the button's centre: it spans x -186 to
    // -134, inside the left edge at -210.
    share->_twitterImage = UiKit::Icon("_twitterImage", share->_twitterButton->transform(), UiIcon::SHARE,
                                       TWITTER_IMAGE_POSITION, TWITTER_IMAGE_SIZE);
    return share;
}
