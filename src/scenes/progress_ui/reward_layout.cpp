/*
 * Builds the canvases that hand items to the player and wires each to its controller.
 * RewardLayout::Build runs one builder per screen; a builder makes a panel, adds the controller to
 * the panel's root and stores the buttons, labels and objects it creates in the controller's
 * fields. Three builders take their panel from PlainPanel, which leaves the box shown; the item
 * offer keeps the kit's panel as it comes. The item pictures of the reward and item count screens
 * come from BuildItem, whose child names matter, since BuildReward finds one of them by name.
 */
#include "scenes/progress_ui/reward_layout.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/ui_particle_effect.h"
#include "progress/ad_reward_ui_controller.h"
#include "progress/gift_ui_controller.h"
#include "progress/item_count_ui_controller.h"
#include "progress/reward_ui_controller.h"
#include "scenes/play_ui/small_screens_layout.h"
#include "ui/label_fitter.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

using engine::GameObject;
using engine::Transform;
using Style = UiTheme::ButtonStyle;
using Text = UiTheme::TextStyle;

namespace {
// Over the screens that hand out items (shop, missions, gifts) and the mission toast; under the message popup.
constexpr int OFFER_ORDER = UiTheme::PANEL_ORDER + 2;
// One above OFFER_ORDER, so the items just received show over an offer that is still open.
constexpr int ITEM_COUNT_ORDER = UiTheme::PANEL_ORDER + 3;

// The position in this array is the item's index: BuildItemCount puts entry i into the
// controller's _itemObj[i], so a reorder here changes which item each slot shows.
const std::array<const char*, 4> ITEM_ICONS = {UiIcon::UNDO, UiIcon::HAMMER, UiIcon::BROOM, UiIcon::MAGIC_WAND};

// --- an item on show, from its centre: the picture in a round well, the count on a pill below it
constexpr float ITEM_WELL = 136.0f;
constexpr float ITEM_ICON = 104.0f;
// The pill spans y from -55 to -101 while the well ends at -68, so it overlaps the well's lower
// edge by 13.
const glm::vec2 COUNT_POSITION{0.0f, -78.0f};
const glm::vec2 COUNT_SIZE{104.0f, 46.0f};
const glm::vec2 COUNT_INSET{16.0f, 6.0f};
constexpr float SPARK_RADIUS = 110.0f;

// --- "ItemCountUI", from the box's centre
const glm::vec2 COUNT_BOX{660.0f, 520.0f};
constexpr float COUNT_ROW_Y = 40.0f;
const glm::vec2 COUNT_CLOSE_POSITION{0.0f, -178.0f};
const glm::vec2 COUNT_CLOSE_SIZE{300.0f, 96.0f};

// --- "RewardUI", from the box's centre
const glm::vec2 REWARD_BOX{640.0f, 680.0f};
const glm::vec2 REWARD_TEXT_POSITION{0.0f, 164.0f};
const glm::vec2 REWARD_TEXT_SIZE{560.0f, 110.0f};
const glm::vec2 REWARD_ITEM_POSITION{0.0f, 30.0f};
const glm::vec2 REWARD_NAME_POSITION{0.0f, -72.0f};
const glm::vec2 REWARD_NAME_SIZE{360.0f, 48.0f};
// The video button spans -130 to -222 and the free one -234 to -326, which leaves 12 between them
// and 14 to the box's edge at -340. Another row needs a taller box.
const glm::vec2 REWARD_VIDEO_POSITION{0.0f, -176.0f};
const glm::vec2 REWARD_FREE_POSITION{0.0f, -280.0f};
const glm::vec2 REWARD_BUTTON_SIZE{420.0f, 92.0f};

// --- "GiftUI", from the box's centre
const glm::vec2 GIFT_BOX{640.0f, 600.0f};
const glm::vec2 GIFT_SHELF_POSITION{0.0f, 60.0f};
const glm::vec2 GIFT_SHELF_SIZE{568.0f, 236.0f};
// With buttons 160 wide, a step of 182 leaves 22 between them. The outer edges fall at 262, again
// 22 short of the shelf's edge at 284.
constexpr float GIFT_STEP = 182.0f;
const glm::vec2 GIFT_BUTTON_SIZE{160.0f, 180.0f};
constexpr float GIFT_ICON = 124.0f;
constexpr int GIFT_COUNT = 3;
const glm::vec2 GIFT_STATE_POSITION{0.0f, -160.0f};
const glm::vec2 GIFT_STATE_SIZE{560.0f, 100.0f};
// The plate spans y from -112 to -248 and the state line from -110 to -210. They share one place,
// so just one of them can be readable at a time.
const glm::vec2 GIFT_TIMER_POSITION{0.0f, -180.0f};
const glm::vec2 GIFT_TIMER_SIZE{440.0f, 136.0f};
const glm::vec2 TIMER_CAPTION_POSITION{0.0f, 36.0f};
const glm::vec2 TIMER_CAPTION_SIZE{400.0f, 40.0f};
const glm::vec2 TIMER_TEXT_POSITION{0.0f, -18.0f};
const glm::vec2 TIMER_TEXT_SIZE{260.0f, 70.0f};
const glm::vec4 TIMER_TEXT_COLOR{0.93f, 0.45f, 0.15f, 1.0f};

// --- "AdRewardUI", from the box's centre
const glm::vec2 OFFER_BOX{600.0f, 560.0f};
const glm::vec2 OFFER_ICON_POSITION{0.0f, 84.0f};
constexpr float OFFER_ICON = 130.0f;
const glm::vec2 OFFER_TEXT_POSITION{0.0f, -60.0f};
const glm::vec2 OFFER_TEXT_SIZE{520.0f, 110.0f};
const glm::vec2 OFFER_OK_POSITION{0.0f, -194.0f};
const glm::vec2 OFFER_OK_SIZE{380.0f, 96.0f};

// A plain panel shows and hides its whole canvas: the kit's box is set up shown, as it stays under it.
UiKit::PanelParts PlainPanel(const std::string& name, int sortingOrder, glm::vec2 boxSize, const std::string& titleId)
{
    UiKit::PanelParts parts = UiKit::Panel(name, sortingOrder, boxSize, titleId);
    // Whether the box can be seen hangs on four values: its active flag, its position, the group's
    // alpha and the popup's scale. All are set here; with one left at a hidden value, such as a
    // scale of 0, the canvas would be on and the box still out of sight.
    parts.bgImage->SetActive(true);
    parts.bgImage->GetComponent<engine::RectTransform>()->anchoredPosition = {0.0f, 0.0f};
    parts.bgImage->GetComponent<engine::CanvasGroup>()->alpha = 1.0f;
    parts.popup->transform().SetLocalScale(glm::vec3(1.0f));
    return parts;
}

// One item on show: its picture, its "CountBgImage/Text" and its "ItemGetEffect".
GameObject* BuildItem(const std::string& name, Transform* parent, const char* icon, glm::vec2 position)
{
    engine::RectTransform* root = UiKit::Rect(name, parent, position, glm::vec2(ITEM_WELL));
    Transform* t = root->transform();
    // The effect is the first child, so the well, the icon and the pill are drawn after it. Its
    // name is the controller's own constant, which keeps the two in step.
    GameObject* effect = UiKit::Rect(ItemCountUIController::GET_EFFECT, t, {}, glm::vec2(ITEM_WELL))->gameObject();
    // The well's radius is 68, so a radius of 110 carries the sparks 42 past its rim.
    effect->AddComponent<UIParticleEffect>()->_radius = SPARK_RADIUS;
    // A corner radius of half the side turns the square into a circle. The well and the icon take
    // no touches, as an item is a picture and not a button.
    UiKit::Box("Well", t, {}, glm::vec2(ITEM_WELL), UiTheme::PANEL_INSET, 0.5f * ITEM_WELL)->raycastTarget = false;
    UiKit::Icon("Icon", t, icon, {}, ITEM_ICON)->raycastTarget = false;
    Transform* pill =
        UiKit::Box("CountBgImage", t, COUNT_POSITION, COUNT_SIZE, UiTheme::TITLE_BAND, 0.5f * COUNT_SIZE.y)
            ->transform();
    // The inset keeps the number off the pill's round ends: 104 by 46 less 16 by 6 leaves 88 by
    // 40.
    SmallScreensLayout::NumberLabel("Text", pill, {}, COUNT_SIZE - COUNT_INSET)->text = "+1";
    return root->gameObject();
}

// The screen that shows what was just won.
void BuildItemCount()
{
    const UiKit::PanelParts parts = PlainPanel("ItemCountUI", ITEM_COUNT_ORDER, COUNT_BOX, "ItemCount_Title");
    Transform* box = &parts.popup->transform();
    auto* screen = parts.root->AddComponent<ItemCountUIController>();
    for (size_t i = 0; i < ITEM_ICONS.size(); ++i) {
        // Centres the row on the box: indices 0 to 3 give -1.5, -0.5, 0.5 and 1.5 gaps. The 1.5 is
        // half of (4 - 1), so it has to change with the number of icons.
        const float x = (static_cast<float>(i) - 1.5f) * ItemCountUIController::ITEM_GAP;
        screen->_itemObj[i] = BuildItem("Item_" + std::to_string(i), box, ITEM_ICONS[i], {x, COUNT_ROW_Y});
    }
    screen->_closeButton = UiKit::Button("_closeButton", box, Style::Primary, COUNT_CLOSE_POSITION, COUNT_CLOSE_SIZE,
                                         "Button_Ok", UiIcon::CHECK);
}

// The found-tier reward: two prizes (by tier parity) and the video that doubles them.
void BuildReward()
{
    const UiKit::PanelParts parts = PlainPanel("RewardUI", UiTheme::PANEL_ORDER, REWARD_BOX, "Reward_Title");
    Transform* box = &parts.popup->transform();
    auto* screen = parts.root->AddComponent<RewardUIController>();
    UiKit::Label("Text", box, Text::Body, REWARD_TEXT_POSITION, REWARD_TEXT_SIZE, "Reward_Text");
    // Entry 0 shows the Broom (ClearLowTier), entry 1 the Magic Wand (TierUp), one at a time in the same place.
    const std::array<const char*, 2> icons = {UiIcon::BROOM, UiIcon::MAGIC_WAND};
    const std::array<const char*, 2> names = {"Item_Broom", "Item_Magic"};
    for (size_t i = 0; i < icons.size(); ++i) {
        GameObject* item = BuildItem("_itemObj" + std::to_string(i), box, icons[i], REWARD_ITEM_POSITION);
        // The pill is found by the name BuildItem gives it, so the two have to change together.
        // Hidden, it also leaves its place to the name below, which would otherwise overlap it.
        item->FindChild("CountBgImage")->SetActive(false);  // one or two: the buttons say which
        // The name is a child of the item, so it shows and hides with it. Its position is
        // therefore taken from the item's centre: -72 less 30 gives -102.
        UiKit::Label("Name", &item->transform(), Text::Body, REWARD_NAME_POSITION - REWARD_ITEM_POSITION,
                     REWARD_NAME_SIZE, names[i])
            ->gameObject()
            ->GetComponent<LabelFitter>()
            ->_maxLines = 1;
        screen->_itemObj[i] = item;
    }
    screen->_rewardVideoButton = UiKit::Button("_rewardVideoButton", box, Style::Primary, REWARD_VIDEO_POSITION,
                                               REWARD_BUTTON_SIZE, "Reward_Video", UiIcon::GIFT);
    screen->_rewardButton = UiKit::Button("_rewardButton", box, Style::Secondary, REWARD_FREE_POSITION,
                                          REWARD_BUTTON_SIZE, "Reward_Get", UiIcon::CHECK);
}

// The gift screen: the gift shelf, its state line and the time until the next gift.
void BuildGift()
{
    const UiKit::PanelParts parts = PlainPanel("GiftUI", UiTheme::PANEL_ORDER, GIFT_BOX, "Gift_Title");
    Transform* box = &parts.popup->transform();
    auto* screen = parts.root->AddComponent<GiftUIController>();

    Transform* shelf =
        UiKit::Box("GiftShelf", box, GIFT_SHELF_POSITION, GIFT_SHELF_SIZE, UiTheme::PANEL_INSET, UiTheme::BAND_RADIUS)
            ->transform();
    for (int i = 0; i < GIFT_COUNT; ++i) {
        // Indices 0, 1 and 2 give x of -182, 0 and 182. The 1 is the middle index of three gifts.
        const float x = static_cast<float>(i - 1) * GIFT_STEP;
        engine::Button* gift =
            UiKit::Button("_giftButton" + std::to_string(i), shelf, Style::Neutral, {x, 0.0f}, GIFT_BUTTON_SIZE, "");
        UiKit::Icon("Icon", gift->transform(), UiIcon::GIFT, {}, GIFT_ICON)->raycastTarget = false;
        // The button has no caption, so its text object is switched off and the gift icon has the
        // face to itself.
        if (GameObject* text = gift->gameObject()->FindChild("Text")) text->SetActive(false);
        // The buttons are appended from left to right, so a button's place in the list is its
        // gift's index.
        screen->_giftButton.push_back(gift);
    }
    // The gift buttons are children of the shelf, so switching this one object hides or shows all
    // three.
    screen->_iconImageObj = shelf->gameObject();

    engine::Label* state =
        UiKit::Label("_giftStateText", box, Text::Body, GIFT_STATE_POSITION, GIFT_STATE_SIZE, "Gift_Text01");
    screen->_giftStateText = state->gameObject();

    engine::Image* plate = UiKit::Box("_remainTimeObj", box, GIFT_TIMER_POSITION, GIFT_TIMER_SIZE, UiTheme::PANEL_INSET,
                                      UiTheme::BUTTON_RADIUS);
    plate->raycastTarget = false;
    Transform* t = plate->transform();
    UiKit::Label("Caption", t, Text::Caption, TIMER_CAPTION_POSITION, TIMER_CAPTION_SIZE, "Gift_NextIn")
        ->gameObject()
        ->GetComponent<LabelFitter>()
        ->_maxLines = 1;
    screen->_remainTime = SmallScreensLayout::NumberLabel("_remainTime", t, TIMER_TEXT_POSITION, TIMER_TEXT_SIZE);
    screen->_remainTime->color = TIMER_TEXT_COLOR;
    screen->_remainTime->text = "00:00:00";
    screen->_remainTimeObj = plate->gameObject();
    // Starts hidden because the state line, which starts shown, lies in the same place.
    screen->_remainTimeObj->SetActive(false);

    screen->_closeButton = UiKit::CornerClose("_closeButton", box, GIFT_BOX);
}

// The popup that offers an item for a video.
void BuildItemOffer()
{
    // With no title id, the title has no fixed text; its label goes to the controller instead, as
    // do the text and the action button, whose caption is also left empty here.
    const UiKit::PanelParts parts = UiKit::Panel("AdRewardUI", OFFER_ORDER, OFFER_BOX, std::string());
    Transform* box = &parts.popup->transform();
    auto* offer = parts.root->AddComponent<AdRewardUIController>();
    offer->_titleText = parts.title;
    UiKit::Icon("Icon", box, UiIcon::GIFT, OFFER_ICON_POSITION, OFFER_ICON)->raycastTarget = false;
    offer->_itemScriptText = UiKit::Label("_itemScriptText", box, Text::Body, OFFER_TEXT_POSITION, OFFER_TEXT_SIZE);
    offer->_okButton =
        UiKit::Button("_okButton", box, Style::Primary, OFFER_OK_POSITION, OFFER_OK_SIZE, "", UiIcon::GIFT);
    offer->_closeButton = UiKit::CornerClose("_closeButton", box, OFFER_BOX);
}
}  // namespace

// The order of these calls does not decide what covers what, as each canvas carries its own
// sorting order. Outside the play scene no RewardUI object exists, so a lookup for it there has to
// expect none.
void RewardLayout::Build(bool isPlayScene)
{
    if (isPlayScene) BuildReward();
    BuildGift();
    BuildItemOffer();
    BuildItemCount();
}
