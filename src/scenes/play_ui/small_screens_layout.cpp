#include "scenes/play_ui/small_screens_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/flash_ui_controller.h"
#include "play_ui/minimap_object.h"
#include "play_ui/minimap_ui_controller.h"
#include "play_ui/mission_toast_ui_controller.h"
#include "play_ui/ui_particle_effect.h"
#include "ui/label_fitter.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using Text = UiTheme::TextStyle;

namespace {
// --- tier strip, from the centre of its band; the builder hops 344 units from icon to icon
const glm::vec2 SLOT_POSITIONS[3] = {{-344.0f, -24.0f}, {0.0f, -24.0f}, {344.0f, -24.0f}};
constexpr float ICON_SIZE = 56.0f;
// A numbered icon is a little wider than tall: six digits (the Master strip's 262144) still fit at the smallest
// size, while the outer icons end at the screen's edges.
const glm::vec2 ICON_PILL{62.0f, ICON_SIZE};
const glm::vec2 ICON_TEXT_SIZE{56.0f, 36.0f};
constexpr float ICON_TEXT_MIN_SIZE = 14.0f;
constexpr float ICON_LIP = 6.0f;
const glm::vec2 ROAD_POSITION{0.0f, -24.0f};
const glm::vec2 ROAD_SIZE{700.0f, 14.0f};
constexpr float RIBBON_Y = -24.0f;  // a band across the whole screen: the outer icons sit at its edges
constexpr float RIBBON_HEIGHT = 76.0f;
const glm::vec2 CHARACTER_ROOT{0.0f, 34.0f};  // the builder stands on the icons
const glm::vec2 CHARACTER_SIZE{64.0f, 72.0f};
const glm::vec4 ROAD_COLOR{0.10f, 0.30f, 0.40f, 0.55f};
const glm::vec4 RIBBON_COLOR{1.0f, 0.965f, 0.905f, 0.55f};
const glm::vec4 ICON_LIP_COLOR{0.06f, 0.19f, 0.27f, 0.85f};
const glm::vec4 CLEAR_POINT_COLOR{1.0f, 0.74f, 0.20f, 1.0f};
const glm::vec4 SKIN{0.98f, 0.80f, 0.64f, 1.0f};
const glm::vec4 OVERALLS{0.93f, 0.45f, 0.15f, 1.0f};
const glm::vec4 TROUSERS{0.17f, 0.22f, 0.32f, 1.0f};
const glm::vec4 HARD_HAT{1.0f, 0.84f, 0.20f, 1.0f};

// --- toast, from the top edge's centre; it rests off screen to the right and leaves to the left. It lies over
// the tier strip, below the top bar's buttons and, shadow included, clear of the board's far corner (about 378
// units down).
constexpr float TOAST_TOP = 236.0f;
const glm::vec2 TOAST_SIZE{600.0f, 110.0f};
const glm::vec2 TOAST_REST{1300.0f, 0.0f};
const glm::vec2 FLAG_POSITION{-236.0f, 0.0f};
constexpr float FLAG_SIZE = 84.0f;
const glm::vec2 CAPTION_POSITION{-6.0f, 22.0f};
const glm::vec2 CAPTION_SIZE{340.0f, 36.0f};
const glm::vec2 TITLE_POSITION{-6.0f, -16.0f};
const glm::vec2 TITLE_SIZE{340.0f, 46.0f};
const glm::vec2 GIFT_POSITION{238.0f, 0.0f};
constexpr float GIFT_SIZE = 80.0f;
const glm::vec4 CAPTION_COLOR{0.08f, 0.48f, 0.50f, 1.0f};

constexpr const char* DIGITS_FONT = "Fonts/Roboto-Regular_0";

constexpr int FLASH_SORTING_ORDER = UiTheme::LOADING_ORDER + 1;  // over every screen
constexpr int TOAST_SORTING_ORDER = UiTheme::PANEL_ORDER + 1;    // over the screens, under the message popup

RectTransform* Stretched(const std::string& name, Transform* parent)
{
    RectTransform* rect = UiKit::Rect(name, parent, {}, {});
    rect->Stretch();
    return rect;
}

// One icon of the strip: its picture over a darker lip, and its number.
GameObject* BuildMinimapIcon(Transform* parent)
{
    GameObject* root = UiKit::Rect("MinimapObject", parent, {}, ICON_PILL)->gameObject();
    UiKit::Box("Lip", &root->transform(), {0.0f, -ICON_LIP}, ICON_PILL, ICON_LIP_COLOR, 18.0f);
    engine::Image* picture = UiKit::Box("_iconImage", &root->transform(), {}, ICON_PILL, glm::vec4(1.0f), 18.0f);
    engine::Label* number =
        SmallScreensLayout::NumberLabel("_iconText", &root->transform(), {0.0f, 1.0f}, ICON_TEXT_SIZE);
    number->gameObject()->GetComponent<LabelFitter>()->_minFontSize = ICON_TEXT_MIN_SIZE;
    auto* icon = root->AddComponent<MinimapObject>();
    icon->_iconImage = picture;
    icon->_iconText = number;
    return root;
}

// The pictures of the icon types, kept hidden: an icon copies the look of its type.
void BuildIconLooks(MinimapUIController* minimap, Transform* parent)
{
    GameObject* looks = UiKit::Rect("IconLooks", parent, {}, {})->gameObject();
    const UiTheme::ButtonColors normal = UiTheme::Colors(UiTheme::ButtonStyle::Secondary);
    minimap->_imageList = {
        UiKit::Box("NORMAL", &looks->transform(), {}, ICON_PILL, normal.face, 18.0f),
        UiKit::Icon("ITEM", &looks->transform(), UiIcon::GIFT, {}, ICON_SIZE),
        UiKit::Box("CLEAR_POINT", &looks->transform(), {}, ICON_PILL, CLEAR_POINT_COLOR, 18.0f),
    };
    looks->SetActive(false);
}

// The little builder in a hard hat who walks the strip.
GameObject* BuildCharacter(Transform* parent)
{
    GameObject* character =
        UiKit::Rect("_character", parent, {SLOT_POSITIONS[0].x, 0.0f}, CHARACTER_SIZE)->gameObject();
    Transform* t = &character->transform();
    UiKit::Box("Legs", t, {0.0f, -26.0f}, {30.0f, 18.0f}, TROUSERS, 6.0f);
    UiKit::Box("Body", t, {0.0f, -8.0f}, {40.0f, 30.0f}, OVERALLS, 12.0f);
    UiKit::Box("Head", t, {0.0f, 16.0f}, {30.0f, 30.0f}, SKIN, 15.0f);
    UiKit::Box("EyeLeft", t, {-6.0f, 16.0f}, {5.0f, 5.0f}, TROUSERS, 2.5f);
    UiKit::Box("EyeRight", t, {6.0f, 16.0f}, {5.0f, 5.0f}, TROUSERS, 2.5f);
    UiKit::Box("HardHat", t, {0.0f, 30.0f}, {38.0f, 16.0f}, HARD_HAT, 8.0f);
    return character;
}
}  // namespace

// The minimap strip: icon slots, the icon template and the character that hops along them.
MinimapUIController* SmallScreensLayout::BuildMinimap(Transform* parent)
{
    RectTransform* strip = Stretched("Minimap", parent);
    Transform* root = strip->transform();
    auto* minimap = strip->gameObject()->AddComponent<MinimapUIController>();
    BuildIconLooks(minimap, root);

    engine::Image* ribbon = UiKit::Box("Ribbon", root, {}, {}, RIBBON_COLOR, 0.0f);
    RectTransform* ribbonRect = ribbon->gameObject()->GetComponent<RectTransform>();
    ribbonRect->anchorMin = {0.0f, 0.5f};
    ribbonRect->anchorMax = {1.0f, 0.5f};
    ribbonRect->anchoredPosition = {0.0f, RIBBON_Y};
    ribbonRect->sizeDelta = {0.0f, RIBBON_HEIGHT};
    UiKit::Box("Road", root, ROAD_POSITION, ROAD_SIZE, ROAD_COLOR, 0.5f * ROAD_SIZE.y);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Slot" + std::to_string(i);
        minimap->_minimapPosList.push_back(UiKit::Rect(name, root, SLOT_POSITIONS[i], ICON_PILL));
    }
    minimap->_iconParent = Stretched("Icons", root);
    minimap->_iconPrefab = &BuildMinimapIcon;

    RectTransform* walkRect = Stretched("CharacterRoot", root);
    walkRect->anchoredPosition = CHARACTER_ROOT;
    Transform* walk = walkRect->transform();
    minimap->_characterPos = UiKit::Rect("_characterPos", walk, {SLOT_POSITIONS[0].x, 0.0f}, CHARACTER_SIZE);
    minimap->_character = BuildCharacter(walk);
    return minimap;
}

// The screenshot flash: a white sheet over everything, hidden until used.
FlashUIController* SmallScreensLayout::BuildFlash()
{
    GameObject* canvas = UiKit::Canvas("FlashUI", FLASH_SORTING_ORDER);
    auto* flash = canvas->AddComponent<FlashUIController>();
    GameObject* image = Stretched("_flashImage", &canvas->transform())->gameObject();
    flash->_flashImage = image->AddComponent<engine::Image>();
    flash->_flashImage->raycastTarget = false;  // the share screen under it takes the touches
    return flash;
}

// The mission toast, flying its gift to the given target.
MissionToastUIController* SmallScreensLayout::BuildMissionToast(RectTransform* target)
{
    GameObject* canvas = UiKit::Canvas("MissionToastUI", TOAST_SORTING_ORDER);
    canvas->AddComponent<engine::CanvasGroup>();  // the toast fades out of sight under an open screen
    auto* toast = canvas->AddComponent<MissionToastUIController>();

    RectTransform* area = UiKit::Rect("ToastArea", &canvas->transform(), {0.0f, -TOAST_TOP}, TOAST_SIZE);
    area->anchorMin = area->anchorMax = {0.5f, 1.0f};
    area->pivot = {0.5f, 1.0f};
    RectTransform* card = UiKit::Rect("Toast", area->transform(), TOAST_REST, TOAST_SIZE);
    Transform* box = card->transform();
    UiKit::Box("Frame", box, {}, TOAST_SIZE, UiTheme::PANEL, UiTheme::PANEL_RADIUS, true);
    UiKit::Icon("Flag", box, UiIcon::MISSION_FLAG, FLAG_POSITION, FLAG_SIZE);
    engine::Label* caption =
        UiKit::Label("Caption", box, Text::Caption, CAPTION_POSITION, CAPTION_SIZE, "Mission_Complete");
    caption->alignment = engine::Label::Alignment::Left;
    caption->color = CAPTION_COLOR;
    caption->gameObject()->GetComponent<LabelFitter>()->_maxLines = 1;
    engine::Label* title = UiKit::Label("_missionText", box, Text::Body, TITLE_POSITION, TITLE_SIZE, "Mission_Title00");
    title->alignment = engine::Label::Alignment::Left;
    title->gameObject()->GetComponent<LabelFitter>()->_maxLines = 1;
    toast->_giftIconObj = UiKit::Icon("_giftIconObj", box, UiIcon::GIFT, GIFT_POSITION, GIFT_SIZE)->gameObject();
    toast->_missionText = title;
    toast->_localRectTransform = card;
    toast->_targetTransform = target;

    GameObject* effect = UiKit::Rect("_giftEffect", &canvas->transform(), {}, glm::vec2(GIFT_SIZE))->gameObject();
    toast->_giftEffect = effect->AddComponent<UIParticleEffect>();
    return toast;
}

engine::Label* SmallScreensLayout::NumberLabel(const char* name, Transform* parent, glm::vec2 position, glm::vec2 size)
{
    engine::Label* label = UiKit::Label(name, parent, Text::Count, position, size);
    label->font = DIGITS_FONT;
    return label;
}
