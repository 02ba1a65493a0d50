#include "scenes/play_ui/hud_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "locale/text_localization_controller.h"
#include "play_ui/play_scene_ui_controller.h"
#include "scenes/board_prefabs.h"
#include "scenes/play_ui/small_screens_layout.h"
#include "ui/button_action_controller.h"
#include "ui/label_fitter.h"
#include "ui/sprite_change_controller.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using Style = UiTheme::ButtonStyle;
using Text = UiTheme::TextStyle;

namespace {
// Over the scene's touch area and block numbers.
constexpr int HUD_SORTING_ORDER = UiTheme::HUD_ORDER + 1;

// --- corners of the screen, for Pin
const glm::vec2 TOP_LEFT{0.0f, 1.0f};
const glm::vec2 TOP_RIGHT{1.0f, 1.0f};
const glm::vec2 BOTTOM{0.5f, 0.0f};

// --- the three groups that slide away: bands across the screen, from its top or bottom edge
constexpr float TOP_GROUP_HEIGHT = 270.0f;
constexpr float CENTER_GROUP_TOP = 258.0f;  // the tier strip, between the top group and the board
constexpr float CENTER_GROUP_HEIGHT = 132.0f;
constexpr float BOTTOM_GROUP_HEIGHT = 300.0f;

// --- building info, from the top-left corner: the best building found and the next one to find
const glm::vec2 INFO_POSITION{200.0f, -132.0f};
const glm::vec2 INFO_SIZE{368.0f, 232.0f};
const glm::vec2 CURRENT_STAGE{-94.0f, 20.0f};  // centres of the two building stages, from the info centre
const glm::vec2 NEXT_STAGE{94.0f, 20.0f};
const glm::vec2 BLOCK_VIEW_SIZE{160.0f, 150.0f};
constexpr float CAPTION_Y = -86.0f;  // the "Best" and "Next" pills under the buildings
const glm::vec2 CAPTION_SIZE{160.0f, 46.0f};
constexpr float CAPTION_TEXT_SIZE = 25.0f;  // both pills alike unless one must shrink
const glm::vec2 ARROW_POSITION{0.0f, 10.0f};
constexpr float ARROW_SIZE = 44.0f;
const glm::vec2 REWARD_POSITION{CURRENT_STAGE.x + 70.0f, 78.0f};  // on the best building's corner
constexpr float REWARD_SIZE = 58.0f;
constexpr float CHECK_SIZE = 96.0f;
const glm::vec4 CAPTION_COLOR{0.10f, 0.30f, 0.40f, 0.92f};
const glm::vec4 CAPTION_LANDMARK_COLOR{0.84f, 0.41f, 0.05f, 0.95f};
const glm::vec4 ARROW_COLOR{1.0f, 1.0f, 1.0f, 0.95f};

// --- round buttons, from the top-right corner
constexpr float ROUND_DIAMETER = 92.0f;
const glm::vec2 SETTING_POSITION{-62.0f, -62.0f};
const glm::vec2 MISSION_POSITION{-168.0f, -62.0f};
const glm::vec2 SHARE_POSITION{-274.0f, -62.0f};
const glm::vec2 TOGGLE_POSITION{-62.0f, -172.0f};
const glm::vec2 NOTICE_POSITION{34.0f, 34.0f};  // the mission badge, from the button's centre
constexpr float NOTICE_SIZE = 48.0f;
constexpr float TOGGLE_OFF_GLYPH_ALPHA = 0.45f;

// --- the item tray, from the bottom edge's centre
const glm::vec2 TRAY_POSITION{0.0f, 116.0f};
const glm::vec2 TRAY_SIZE{722.0f, 196.0f};
const glm::vec2 TILE_SIZE{132.0f, 164.0f};
constexpr float TILE_STEP = 140.0f;  // between tile centres: four items, then the shop
constexpr float TILE_Y = 120.0f;
constexpr float TILE_ICON_SIZE = 86.0f;
constexpr float TILE_ICON_Y = 22.0f;  // from the tile's centre
constexpr float TILE_CAPTION_Y = -52.0f;
constexpr float TILE_CAPTION_MAX_SIZE = 23.0f;  // one size for every tile unless a caption must shrink
constexpr float TILE_CAPTION_MIN_SIZE = 15.0f;
// Two-word captions ("Волшебная палочка", "Varita mágica") wrap onto two lines of 20 between the picture and the
// tile's foot, in a box as wide as the longest Russian word at that size; English keeps its one line.
const glm::vec2 TILE_CAPTION_SIZE{126.0f, LabelFitter::TwoLineHeight(20.0f)};
constexpr float SHOP_ICON_SIZE = 108.0f;  // the shop's tile has its bag alone
constexpr float SHOP_ICON_Y = 6.0f;
const glm::vec2 COUNT_POSITION{50.0f, 70.0f};  // the count badge, from the tile's centre
constexpr float COUNT_SIZE = 52.0f;
const glm::vec4 COUNT_COLOR{0.17f, 0.22f, 0.32f, 1.0f};
const glm::vec2 FREE_SHOP_POSITION{2.0f * TILE_STEP + 36.0f, 262.0f};
constexpr float FREE_SHOP_DIAMETER = 84.0f;

// --- the hint bar of an armed item, from the bottom edge's centre
const glm::vec2 HINT_POSITION{0.0f, 150.0f};
const glm::vec2 HINT_SIZE{700.0f, 248.0f};
const glm::vec2 HINT_TEXT_POSITION{0.0f, 42.0f};
const glm::vec2 HINT_TEXT_SIZE{620.0f, 110.0f};
const glm::vec2 CANCEL_POSITION{0.0f, -62.0f};
const glm::vec2 CANCEL_SIZE{280.0f, 92.0f};

struct ItemTile {
    const char* name;
    const char* icon;
    const char* captionId;
};
const ItemTile ITEM_TILES[4] = {{"Undo", UiIcon::UNDO, "Item_Undo"},
                                {"Hammer", UiIcon::HAMMER, "Item_Hammer"},
                                {"Broom", UiIcon::BROOM, "Item_Broom"},
                                {"MagicStick", UiIcon::MAGIC_WAND, "Item_Magic"}};

// A group that slides away: it fills a band across the parent, whose top (or bottom) edge is on the parent's
// edge, offset inwards, so that the group rests at anchored (0, 0).
RectTransform* SlideGroup(const std::string& name, Transform* parent, bool fromTop, float offset, float height)
{
    RectTransform* area = UiKit::Rect(name + "Area", parent, {0.0f, fromTop ? -offset : offset}, {0.0f, height});
    area->anchorMin = {0.0f, fromTop ? 1.0f : 0.0f};
    area->anchorMax = {1.0f, fromTop ? 1.0f : 0.0f};
    area->pivot = {0.5f, fromTop ? 1.0f : 0.0f};
    RectTransform* group = UiKit::Rect(name, area->transform(), {}, {});
    group->Stretch();
    return group;
}

// A caption on a coloured pill.
void Pill(const std::string& name, Transform* parent, glm::vec2 position, glm::vec4 color, const std::string& textId)
{
    UiKit::Box(name, parent, position, CAPTION_SIZE, color, 0.5f * CAPTION_SIZE.y);
    engine::Label* label = UiKit::Label(name + "Text", parent, Text::Count, position + glm::vec2(0.0f, 1.0f),
                                        CAPTION_SIZE - glm::vec2(20.0f, 6.0f), textId);
    label->gameObject()->GetComponent<LabelFitter>()->_maxFontSize = CAPTION_TEXT_SIZE;
}

// The touch area of a building info variant: it draws nothing, so the 3D buildings show through.
engine::Button* InfoButton(const std::string& name, Transform* parent)
{
    RectTransform* rect = UiKit::Rect(name, parent, {0.0f, 0.0f}, INFO_SIZE);
    rect->gameObject()->AddComponent<engine::Image>()->color = UiTheme::INVISIBLE;
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    rect->gameObject()->AddComponent<ButtonActionController>();
    return button;
}

GameObject* RewardBadge(const std::string& name, Transform* parent)
{
    return UiKit::Icon(name, parent, UiIcon::GIFT, REWARD_POSITION, REWARD_SIZE)->gameObject();
}

// The building-info buttons: one for a new find, one for the cleared landmark.
void BuildBuildingInfo(PlaySceneUIController* hud, Transform* top)
{
    RectTransform* area = UiKit::Pin(UiKit::Rect("BuildingInfo", top, {}, INFO_SIZE), TOP_LEFT, INFO_POSITION);
    Transform* info = area->transform();

    // Before the landmark: the best building, an arrow, and the next one as a silhouette.
    engine::Button* next = InfoButton("_newBuildingInfoButton", info);
    Transform* nextRoot = next->transform();
    Pill("BestCaption", nextRoot, {CURRENT_STAGE.x, CAPTION_Y}, CAPTION_COLOR, "Ingame_Best");
    Pill("NextCaption", nextRoot, {NEXT_STAGE.x, CAPTION_Y}, CAPTION_COLOR, "Ingame_Next");
    UiKit::Icon("Arrow", nextRoot, UiIcon::ARROW_RIGHT, ARROW_POSITION, ARROW_SIZE)->color = ARROW_COLOR;
    hud->_nextBlockAnchor = UiKit::Rect("_nextBlockAnchor", nextRoot, NEXT_STAGE, BLOCK_VIEW_SIZE);
    hud->_newBuildingRewardObject = RewardBadge("_newBuildingRewardObject", nextRoot);
    hud->_newBuildingInfoButton = next;

    // Once the landmark is found: the landmark, and a check mark where the next building stood.
    engine::Button* clear = InfoButton("_clearBuildingInfoButton", info);
    Transform* clearRoot = clear->transform();
    Pill("BestCaption", clearRoot, {CURRENT_STAGE.x, CAPTION_Y}, CAPTION_LANDMARK_COLOR, "Ingame_Best");
    Pill("ClearedCaption", clearRoot, {NEXT_STAGE.x, CAPTION_Y}, CAPTION_LANDMARK_COLOR, "Difficulty_Cleared");
    UiKit::Icon("Check", clearRoot, UiIcon::CHECK, NEXT_STAGE, CHECK_SIZE);
    hud->_clearBuildingRewardObject = RewardBadge("_clearBuildingRewardObject", clearRoot);
    hud->_clearBuildingInfoButton = clear;
    clear->gameObject()->SetActive(false);

    // Shared by both variants, drawn over them.
    hud->_currentBlockAnchor = UiKit::Rect("_currentBlockAnchor", info, CURRENT_STAGE, BLOCK_VIEW_SIZE);
}

// A round two-state button: the on look in the play colour, the off look greyed.
void BuildNumberToggle(PlaySceneUIController* hud, Transform* top)
{
    RectTransform* rect =
        UiKit::Pin(UiKit::Rect("_toggleNumixButton", top, {}, glm::vec2(ROUND_DIAMETER)), TOP_RIGHT, TOGGLE_POSITION);
    GameObject* root = rect->gameObject();
    auto* touch = root->AddComponent<engine::Image>();
    touch->color = UiTheme::INVISIBLE;
    touch->cornerRadius = 0.5f * ROUND_DIAMETER;
    hud->_toggleNumixButton = root->AddComponent<engine::Button>();
    root->AddComponent<ButtonActionController>();

    const auto look = [root](const std::string& name, Style style, float glyphAlpha) {
        const UiTheme::ButtonColors colors = UiTheme::Colors(style);
        GameObject* state = UiKit::Rect(name, &root->transform(), {}, glm::vec2(ROUND_DIAMETER))->gameObject();
        const float r = 0.5f * ROUND_DIAMETER;
        UiKit::Box("Lip", &state->transform(), {0.0f, -0.75f * UiTheme::LIP_DEPTH}, glm::vec2(ROUND_DIAMETER),
                   colors.lip, r);
        UiKit::Box("Face", &state->transform(), {}, glm::vec2(ROUND_DIAMETER), colors.face, r);
        UiKit::Icon("Icon", &state->transform(), UiIcon::NUMBER_TOGGLE, {}, 0.66f * ROUND_DIAMETER)->color.a =
            glyphAlpha;
        return state;
    };
    hud->_toggleOn = look("_toggleOn", Style::Secondary, 1.0f);
    hud->_toggleOff = look("_toggleOff", Style::Neutral, TOGGLE_OFF_GLYPH_ALPHA);
}

// The top bar's round buttons: settings, missions (with its badge) and share.
void BuildRoundButtons(PlaySceneUIController* hud, Transform* top)
{
    const auto round = [top](const char* name, Style style, glm::vec2 position, const char* icon) {
        engine::Button* button = UiKit::IconButton(name, top, style, position, ROUND_DIAMETER, icon);
        UiKit::Pin(UiKit::RectOf(button), TOP_RIGHT, position);
        return button;
    };
    hud->_settingButton = round("_settingButton", Style::Neutral, SETTING_POSITION, UiIcon::SETTINGS);
    hud->_missionButton = round("_missionButton", Style::Primary, MISSION_POSITION, UiIcon::MISSION_FLAG);
    hud->_shareButton = round("_shareButton", Style::Secondary, SHARE_POSITION, UiIcon::SHARE);
    BuildNumberToggle(hud, top);

    // The mission badge: a count of active missions, or a check mark once one is complete.
    Transform* mission = hud->_missionButton->transform();
    GameObject* notice = UiKit::Rect("Notice", mission, NOTICE_POSITION, glm::vec2(NOTICE_SIZE))->gameObject();
    notice->AddComponent<engine::Image>()->raycastTarget = false;
    auto* sprites = notice->AddComponent<SpriteChangeController>();
    sprites->_sprite = {UiIcon::BADGE_COUNT, UiIcon::BADGE_CHECK};
    hud->_notiImage = sprites;
    hud->_notiCountText = SmallScreensLayout::NumberLabel("_notiCountText", &notice->transform(), {0.0f, 1.0f},
                                                          glm::vec2(NOTICE_SIZE - 8.0f));
}

// Where the count stands while an item has run out: a "+" in the shop's colour, as the press opens the shop.
GameObject* EmptyBadge(Transform* button)
{
    const UiTheme::ButtonColors shop = UiTheme::Colors(Style::Primary);
    engine::Image* badge =
        UiKit::Box("EmptyBadge", button, COUNT_POSITION, glm::vec2(COUNT_SIZE), shop.face, 0.5f * COUNT_SIZE);
    engine::Label* plus =
        SmallScreensLayout::NumberLabel("Plus", badge->transform(), {0.0f, 2.0f}, glm::vec2(COUNT_SIZE - 10.0f));
    plus->text.push_back('+');  // appended: GCC 12 warns falsely (-Wrestrict) on assigning "+"
    plus->color = UiTheme::TEXT_ON_COLOR;
    badge->gameObject()->SetActive(false);
    return badge->gameObject();
}

// The four item buttons with their counts, along the bottom.
void BuildItemTray(PlaySceneUIController* hud, Transform* bottom)
{
    RectTransform* tray = UiKit::Pin(UiKit::Rect("Tray", bottom, {}, TRAY_SIZE), BOTTOM, TRAY_POSITION);
    UiKit::Box("Frame", tray->transform(), {}, TRAY_SIZE, UiTheme::PANEL, UiTheme::PANEL_RADIUS, true);

    const auto face = [bottom](const std::string& name, Style style, int slot, const std::string& captionId) {
        const glm::vec2 position{(static_cast<float>(slot) - 2.0f) * TILE_STEP, TILE_Y};
        engine::Button* button = UiKit::Button(name, bottom, style, position, TILE_SIZE, captionId);
        UiKit::Pin(UiKit::RectOf(button), BOTTOM, position);
        return button;
    };
    const auto tile = [&face](const std::string& name, int slot, const char* icon, const char* captionId) {
        engine::Button* button = face(name, Style::Secondary, slot, captionId);
        UiKit::Icon("Icon", button->transform(), icon, {0.0f, TILE_ICON_Y}, TILE_ICON_SIZE);
        // The kit's label fills the face; on a tile it is the caption under the picture.
        RectTransform* caption = UiKit::RectOf(button->gameObject()->FindChild("Text")->GetComponent<engine::Label>());
        caption->anchoredPosition = {0.0f, TILE_CAPTION_Y};
        caption->sizeDelta = TILE_CAPTION_SIZE;
        auto* fitter = caption->gameObject()->GetComponent<LabelFitter>();
        fitter->_maxFontSize = TILE_CAPTION_MAX_SIZE;
        fitter->_minFontSize = TILE_CAPTION_MIN_SIZE;
        fitter->_maxLines =
            LabelFitter::LinesBetweenWords(LocalizationManager::GetSharedInstance()->GetLocalizedString(captionId));
        return button;
    };
    for (size_t i = 0; i < 4; ++i) {
        const ItemTile& item = ITEM_TILES[i];
        engine::Button* button =
            tile(std::string("_itemButtons_") + item.name, static_cast<int>(i), item.icon, item.captionId);
        Transform* root = button->transform();
        engine::Image* badge =
            UiKit::Box("CountBadge", root, COUNT_POSITION, glm::vec2(COUNT_SIZE), COUNT_COLOR, 0.5f * COUNT_SIZE);
        hud->_itemButtons[i] = button;
        hud->_itemCountText[i] = SmallScreensLayout::NumberLabel("_itemCountText", badge->transform(), {0.0f, 1.0f},
                                                                 glm::vec2(COUNT_SIZE - 10.0f));
        hud->_itemIcons[i] = button->gameObject()->FindChild("Icon")->GetComponent<engine::Image>();
        hud->_itemCountBadges[i] = badge->gameObject();
        hud->_itemEmptyBadges[i] = EmptyBadge(root);
    }
    LabelFitter::FitAsRow({hud->_itemButtons.begin(), hud->_itemButtons.end()});  // one caption size in the bar
    hud->_shopButton = face("_shopButton", Style::Primary, 4, {});
    UiKit::Icon("Icon", hud->_shopButton->transform(), UiIcon::SHOP_BAG, {0.0f, SHOP_ICON_Y}, SHOP_ICON_SIZE);

    // The free item of the shop, offered over the shop's tile while it can be taken.
    hud->_shopButton2 =
        UiKit::IconButton("_shopButton2", bottom, Style::Primary, FREE_SHOP_POSITION, FREE_SHOP_DIAMETER, UiIcon::GIFT);
    UiKit::Pin(UiKit::RectOf(hud->_shopButton2), BOTTOM, FREE_SHOP_POSITION);
    hud->_shopButton2->gameObject()->SetActive(false);
}

// The hint shown while an item waits for a block to be picked, with its cancel button.
void BuildSkillInfo(PlaySceneUIController* hud, Transform* canvas)
{
    // The bar is shown at anchored (0, 0): its place is its area's.
    RectTransform* area = UiKit::Pin(UiKit::Rect("SkillInfoArea", canvas, {}, HINT_SIZE), BOTTOM, HINT_POSITION);
    RectTransform* bar = UiKit::Rect("_skillInfoUIAnchor", area->transform(), {}, HINT_SIZE);
    Transform* root = bar->transform();
    UiKit::Box("Frame", root, {}, HINT_SIZE, UiTheme::PANEL, UiTheme::PANEL_RADIUS, true);
    engine::Label* text =
        UiKit::Label("_skillInfoText", root, Text::Body, HINT_TEXT_POSITION, HINT_TEXT_SIZE, "Item_Hammer_Use");
    hud->_skillInfoText = text->gameObject()->GetComponent<TextLocalizationController>();
    hud->_skillCancelButton = UiKit::Button("_skillCancelButton", root, Style::Danger, CANCEL_POSITION, CANCEL_SIZE,
                                            "Button_Cancel", UiIcon::CLOSE);
    hud->_skillInfoUIAnchor = bar->gameObject();
    bar->anchoredPosition = PlaySceneUIController::SKILL_INFO_HIDDEN;
    bar->gameObject()->SetActive(false);
}
}  // namespace

// The play scene's HUD in three groups that slide away for camera moves.
PlaySceneUIController* HudLayout::Build()
{
    GameObject* canvas = UiKit::Canvas("PlaySceneUI", HUD_SORTING_ORDER);
    Transform* root = &canvas->transform();
    auto* hud = canvas->AddComponent<PlaySceneUIController>();
    for (int32_t c = 0; c < 8; ++c) {
        hud->_blockPrefabs[static_cast<size_t>(c)] = BoardPrefabs::Block(static_cast<WorldManager::Country>(c));
    }

    hud->_topUIAnchor = SlideGroup("_topUIAnchor", root, true, 0.0f, TOP_GROUP_HEIGHT);
    hud->_centerUIAnchor = SlideGroup("_centerUIAnchor", root, true, CENTER_GROUP_TOP, CENTER_GROUP_HEIGHT);
    hud->_bottomUIAnchor = SlideGroup("_bottomUIAnchor", root, false, 0.0f, BOTTOM_GROUP_HEIGHT);

    Transform* top = hud->_topUIAnchor->transform();
    BuildBuildingInfo(hud, top);
    BuildRoundButtons(hud, top);
    SmallScreensLayout::BuildMinimap(hud->_centerUIAnchor->transform());
    BuildItemTray(hud, hud->_bottomUIAnchor->transform());
    BuildSkillInfo(hud, root);
    return hud;
}
