/*
 * Builds the shop and the start offer in code and hands the created widgets to their controllers.
 * Both builders begin with a UiKit panel, add the controller to its root and place the visible
 * pieces under its popup. Positions are offsets from the centre of the parent with y pointing up,
 * so the constants have to be changed together where pieces meet or share a place. Wherever a
 * LabelFitter is fetched here it is used without a null check, which relies on the label helpers
 * to attach one.
 */
#include "scenes/ads_ui/ads_layout.h"

#include <array>
#include <string>
#include <vector>

#include "ads/shop_ui_controller.h"
#include "ads/start_ad_ui_controller.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "scenes/board_prefabs.h"
#include "scenes/play_ui/small_screens_layout.h"
#include "ui/label_fitter.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

using engine::GameObject;
using engine::Transform;
using Style = UiTheme::ButtonStyle;
using Text = UiTheme::TextStyle;

namespace {
// --- "ShopUI", from the box's centre
const glm::vec2 SHOP_BOX{640.0f, 700.0f};
// Derived from the box size, so the button keeps to the upper left corner when the box changes:
// -320 + 62 = -258 and 350 - 70 = 280.
const glm::vec2 INFO_POSITION{-0.5f * SHOP_BOX.x + 62.0f, 0.5f * SHOP_BOX.y - 70.0f};
constexpr float INFO_DIAMETER = 64.0f;
// The shop is stacked downwards without overlap: the showcase spans y 210 to 22, the offer text 0
// to -100 and the watch button -140 to -252.
const glm::vec2 SHOWCASE_POSITION{0.0f, 116.0f};
const glm::vec2 SHOWCASE_SIZE{568.0f, 188.0f};
// Slightly more than the 134 width of a name, which leaves a gap of 4 between neighbours.
constexpr float SHOWCASE_STEP = 138.0f;
constexpr float ITEM_ICON_SIZE = 100.0f;
constexpr float ITEM_ICON_Y = 22.0f;
// Two-word names wrap onto two lines of 20 rather than shrink the row; one-word names keep one line.
const glm::vec2 ITEM_NAME_SIZE{134.0f, LabelFitter::TwoLineHeight(20.0f)};
constexpr float ITEM_NAME_Y = -62.0f;
constexpr float ITEM_NAME_MIN_SIZE = 15.0f;  // a long one-word name ("魔法のステッキ") shrinks rather than split
const glm::vec2 OFFER_TEXT_POSITION{0.0f, -50.0f};
const glm::vec2 OFFER_TEXT_SIZE{560.0f, 100.0f};
const glm::vec2 WATCH_POSITION{0.0f, -196.0f};
const glm::vec2 WATCH_SIZE{440.0f, 112.0f};
// Centred on WATCH_POSITION like the button it replaces, but 24 taller, so it reaches 12 further
// up and down, to -128 and -264.
const glm::vec2 TIMER_SIZE{440.0f, 136.0f};
const glm::vec2 TIMER_CAPTION_POSITION{0.0f, 36.0f};
const glm::vec2 TIMER_CAPTION_SIZE{400.0f, 40.0f};
const glm::vec2 TIMER_TEXT_POSITION{0.0f, -18.0f};
const glm::vec2 TIMER_TEXT_SIZE{240.0f, 70.0f};
constexpr float TIMER_TEXT_PT = 56.0f;
const glm::vec4 TIMER_TEXT_COLOR{0.93f, 0.45f, 0.15f, 1.0f};
// Entry i pairs with entry i of ITEM_NAMES. The showcase loop takes its length from this array and
// indexes both, so they must stay equally long and in the same order.
const std::array<const char*, 4> ITEM_ICONS = {UiIcon::UNDO, UiIcon::HAMMER, UiIcon::BROOM, UiIcon::MAGIC_WAND};
const std::array<const char*, 4> ITEM_NAMES = {"Item_Undo", "Item_Hammer", "Item_Broom", "Item_Magic"};

// --- "StartAdUI", from the screen's centre: a top card, a window where the building stands, a bottom card
const glm::vec4 OFFER_DIMMER{0.03f, 0.06f, 0.13f, 0.22f};  // light: the building stands under it
constexpr float OFFER_WIDTH = 640.0f;
// The three parts of the offer meet edge to edge: the top card spans y 480 to 180, the window 180
// to -200 and the bottom card -200 to -380. A new height for one means moving the others.
const glm::vec2 TOP_CARD_POSITION{0.0f, 330.0f};
const glm::vec2 TOP_CARD_SIZE{OFFER_WIDTH, 300.0f};
const glm::vec2 BAND_POSITION{0.0f, 78.0f};
const glm::vec2 BAND_SIZE{596.0f, 96.0f};
const glm::vec2 CONTENTS_POSITION{0.0f, -50.0f};
const glm::vec2 CONTENTS_SIZE{570.0f, 150.0f};
const glm::vec2 WINDOW_POSITION{0.0f, -10.0f};
const glm::vec2 WINDOW_SIZE{OFFER_WIDTH, 380.0f};
constexpr float WINDOW_EDGE = 22.0f;
// As tall as the window but narrower than the 596 left between its two side strips, so the anchor
// stays clear of them.
const glm::vec2 BLOCK_ANCHOR_SIZE{420.0f, 380.0f};
const glm::vec2 BOTTOM_CARD_POSITION{0.0f, -290.0f};
const glm::vec2 BOTTOM_CARD_SIZE{OFFER_WIDTH, 180.0f};
const glm::vec2 ANSWER_SIZE{265.0f, 104.0f};
// Used with both signs. Half a button is 132.5, so 10.5 remains on each side of the middle, a gap
// of 21 between the answers.
constexpr float ANSWER_X = 143.0f;
constexpr float ANSWER_Y = 6.0f;

// A cream card with its drop shadow; its content goes under the returned transform.
Transform* Card(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size)
{
    // With the shadow flag set, Box returns the face, which lies under the root of the piece; the
    // step to the parent reaches that root. BuildInfoBubble climbs the same way, while BuildTimer
    // asks for no shadow and uses the image's own object.
    return UiKit::Box(name, parent, position, size, UiTheme::PANEL, UiTheme::PANEL_RADIUS, true)->transform()->parent();
}

// The box of the kit stays hidden where a screen draws its own pieces.
void HideDefaultBox(const UiKit::PanelParts& parts)
{
    // Pieces are found by name and a missing one is skipped silently, so these names must match
    // those the kit gives.
    for (const char* piece : {"Frame", "Shadow", "ShadowSoft"}) {
        if (GameObject* object = parts.popup->FindChild(piece)) object->SetActive(false);
    }
}

// The items the shop sells, each with its picture.
void BuildShowcase(Transform* box)
{
    Transform* well =
        UiKit::Box("Showcase", box, SHOWCASE_POSITION, SHOWCASE_SIZE, UiTheme::PANEL_INSET, UiTheme::BAND_RADIUS)
            ->transform();
    std::vector<engine::Component*> names;
    for (size_t i = 0; i < ITEM_ICONS.size(); ++i) {
        // Centres the row: 1.5 is half of the three steps between four items, giving x = -207,
        // -69, 69 and 207. Another number of items needs another offset.
        const float x = (static_cast<float>(i) - 1.5f) * SHOWCASE_STEP;
        UiKit::Icon(std::string("Item_") + std::to_string(i), well, ITEM_ICONS[i], {x, ITEM_ICON_Y}, ITEM_ICON_SIZE)
            ->raycastTarget = false;
        engine::Label* name = UiKit::Label(std::string("Name_") + std::to_string(i), well, Text::Caption,
                                           {x, ITEM_NAME_Y}, ITEM_NAME_SIZE, ITEM_NAMES[i]);
        auto* fitter = name->gameObject()->GetComponent<LabelFitter>();
        fitter->_minFontSize = ITEM_NAME_MIN_SIZE;
        // The line count comes from the translated name, not from its key, so it depends on the
        // language in use when the shop is built.
        fitter->_maxLines =
            LabelFitter::LinesBetweenWords(LocalizationManager::GetSharedInstance()->GetLocalizedString(ITEM_NAMES[i]));
        names.push_back(name);
    }
    // Runs after the loop because the names are fitted together, with the size and line limits of
    // each already set.
    LabelFitter::FitAsRow(names);
}

// The free item's countdown, shown in place of its button while the wait runs.
void BuildTimer(ShopUIController* shop, Transform* box)
{
    engine::Image* plate =
        UiKit::Box("_adTimerObject", box, WATCH_POSITION, TIMER_SIZE, UiTheme::PANEL_INSET, UiTheme::BUTTON_RADIUS);
    plate->raycastTarget = false;
    Transform* t = plate->transform();
    UiKit::Label("Caption", t, Text::Caption, TIMER_CAPTION_POSITION, TIMER_CAPTION_SIZE, "Shop_NextFree")
        ->gameObject()
        ->GetComponent<LabelFitter>()
        ->_maxLines = 1;
    engine::Label* time = SmallScreensLayout::NumberLabel("_adTimeText", t, TIMER_TEXT_POSITION, TIMER_TEXT_SIZE);
    time->color = TIMER_TEXT_COLOR;
    // The size is set on the label and, below, as the upper limit of its fitter, so that the two
    // agree.
    time->fontSize = TIMER_TEXT_PT;
    time->gameObject()->GetComponent<LabelFitter>()->_maxFontSize = TIMER_TEXT_PT;
    // Starts with the full wait, written by the controller's own formatter, so the label is filled
    // before a countdown runs.
    time->text = ShopUIController::FormatWait(ShopUIController::AD_ITEM_WAIT_SECONDS);
    shop->_adTimerObject = plate->gameObject();
    shop->_adTimeText = time;
    // Hidden at first, which leaves the watch button alone in this place; the controller already
    // holds the object it needs to show it.
    plate->gameObject()->SetActive(false);
}

// The bubble covers the showcase; a tap on it folds it away again.
void BuildInfoBubble(ShopUIController* shop, Transform* box)
{
    engine::Image* bubble = UiKit::Box("_missionInfoObj", box, SHOWCASE_POSITION, SHOWCASE_SIZE, UiTheme::TITLE_BAND,
                                       UiTheme::BAND_RADIUS, true);
    Transform* face = bubble->transform();
    // The root holds both face and shadow. Storing it as _missionInfoObj lets one SetActive hide
    // them together.
    GameObject* root = face->parent()->gameObject();
    // The unseen image gives the button on the root a surface that can be tapped.
    root->AddComponent<engine::Image>()->color = UiTheme::INVISIBLE;
    shop->_missionInfoButton = root->AddComponent<engine::Button>();
    // Subtracting the padding twice from both width and height leaves one padding free on every
    // side of the text.
    engine::Label* text =
        UiKit::Label("Text", face, Text::Body, {}, SHOWCASE_SIZE - glm::vec2(2.0f * UiTheme::PADDING), "Shop_Info");
    text->color = UiTheme::TEXT_ON_COLOR;
    shop->_missionInfoObj = root;
}
}  // namespace

// The shop: the item showcase, the free-item offer and its countdown.
ShopUIController* AdsLayout::BuildShop()
{
    const UiKit::PanelParts parts = UiKit::Panel("ShopUI", UiTheme::PANEL_ORDER, SHOP_BOX, std::string("Shop_Title"));
    Transform* box = &parts.popup->transform();
    auto* shop = parts.root->AddComponent<ShopUIController>();

    BuildShowcase(box);
    UiKit::Label("OfferText", box, Text::Body, OFFER_TEXT_POSITION, OFFER_TEXT_SIZE, "Gift_Text02");
    shop->_adRewardButton =
        UiKit::Button("_adRewardButton", box, Style::Primary, WATCH_POSITION, WATCH_SIZE, "Shop_Watch", UiIcon::GIFT);
    BuildTimer(shop, box);
    shop->_infoButton =
        UiKit::IconButton("_infoButton", box, Style::Neutral, INFO_POSITION, INFO_DIAMETER, UiIcon::QUESTION);
    BuildInfoBubble(shop, box);
    shop->_closeButton = UiKit::CornerClose("_closeButton", box, SHOP_BOX);
    return shop;
}

// The start offer: a building to place at the start of a game for a video.
StartAdUIController* AdsLayout::BuildStartAd()
{
    // No title and a box of zero size: the cards built below take the place of the kit's box and
    // carry the title themselves.
    const UiKit::PanelParts parts = UiKit::Panel("StartAdUI", UiTheme::PANEL_ORDER, {0.0f, 0.0f}, std::nullopt);
    HideDefaultBox(parts);
    parts.bgImage->GetComponent<engine::Image>()->color = OFFER_DIMMER;
    Transform* popup = &parts.popup->transform();
    auto* offer = parts.root->AddComponent<StartAdUIController>();

    Transform* top = Card("TopCard", popup, TOP_CARD_POSITION, TOP_CARD_SIZE);
    Transform* band =
        UiKit::Box("TitleBand", top, BAND_POSITION, BAND_SIZE, UiTheme::TITLE_BAND, UiTheme::BAND_RADIUS)->transform();
    UiKit::Label("Title", band, Text::Title, {}, BAND_SIZE - glm::vec2(40.0f, 16.0f), "StartAd_Title");
    // Created without a text key; the controller gets the label so that it can fill in the text.
    offer->_contentsText = UiKit::Label("_contentsText", top, Text::Body, CONTENTS_POSITION, CONTENTS_SIZE);

    // The window's two sides join the cards into one frame around the building.
    for (int side = -1; side <= 1; side += 2) {
        // Gives x = -309 and 309. With half a strip of 11 added, the outer edges fall on 320,
        // flush with the sides of the cards.
        const float x = static_cast<float>(side) * 0.5f * (WINDOW_SIZE.x - WINDOW_EDGE);
        // Each strip runs one panel radius past the window at both ends, into the cards, so their
        // rounded corners leave no notch in the frame. Its own radius is half its width, which
        // rounds the ends fully.
        UiKit::Box(side < 0 ? "WindowLeft" : "WindowRight", popup, {WINDOW_POSITION.x + x, WINDOW_POSITION.y},
                   {WINDOW_EDGE, WINDOW_SIZE.y + 2.0f * UiTheme::PANEL_RADIUS}, UiTheme::PANEL, 0.5f * WINDOW_EDGE);
    }
    offer->_blockAnchor = UiKit::Rect("_blockAnchor", popup, WINDOW_POSITION, BLOCK_ANCHOR_SIZE);
    // The index is the numeric value of the country, so a prefab can be looked up by casting a
    // country; the array needs room for all eight.
    for (int32_t c = 0; c < 8; ++c) {
        offer->_blockPrefabs[static_cast<size_t>(c)] = BoardPrefabs::Block(static_cast<WorldManager::Country>(c));
    }

    Transform* bottom = Card("BottomCard", popup, BOTTOM_CARD_POSITION, BOTTOM_CARD_SIZE);
    offer->_noButton =
        UiKit::Button("_noButton", bottom, Style::Secondary, {-ANSWER_X, ANSWER_Y}, ANSWER_SIZE, "Button_No");
    offer->_yesButton = UiKit::Button("_yesButton", bottom, Style::Primary, {ANSWER_X, ANSWER_Y}, ANSWER_SIZE,
                                      "Button_Yes", UiIcon::GIFT);
    return offer;
}
