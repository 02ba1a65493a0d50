/*
 * Builds the two end-of-game screens from the UI kit and returns their controllers with the widget
 * pointers filled in. Both start from a kit panel: its root gets the controller and its popup
 * holds the widgets. The stuck-board screen keeps the panel's box and fills it with a sample
 * board, a text and buttons. The result screen hides that box, lays a wide drag surface first, and
 * then puts the arrows and two cards over it.
 */
#include "scenes/play_ui/result_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/no_more_move_ui_controller.h"
#include "play_ui/result_ui_controller.h"
#include "scenes/play_ui/tutorial_layout.h"
#include "ui/label_fitter.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

using engine::GameObject;
using engine::Transform;
using Style = UiTheme::ButtonStyle;

namespace {
// --- "NoMoreMoveUI", from the box's centre
const glm::vec2 NO_MOVE_BOX{640.0f, 910.0f};
const glm::vec2 STUCK_BOARD_POSITION{0.0f, 212.0f};
constexpr float STUCK_BOARD_TILE = 44.0f;
const glm::vec2 NO_MOVE_TEXT_POSITION{0.0f, 28.0f};
const glm::vec2 NO_MOVE_TEXT_SIZE{560.0f, 140.0f};
const glm::vec2 HALF_BUTTON{265.0f, 100.0f};
// Two buttons 265 wide, centred at -143 and 143, cover -275.5 to -10.5 and 10.5 to 275.5. That is
// 551 in all with a gap of 21, the width of WIDE_BUTTON, so the rows end flush.
constexpr float HALF_BUTTON_X = 143.0f;
constexpr float FIRST_ROW_Y = -115.0f;
const glm::vec2 WIDE_BUTTON{551.0f, 96.0f};
constexpr float SHOP_ROW_Y = -240.0f;
constexpr float RETURN_ROW_Y = -362.0f;
constexpr float FREE_ITEM_DIAMETER = 76.0f;
// Just inside the shop button's upper right corner at (275.5, -192): x is 275.5 - 20 = 255.5 and y
// is -240 + 38 = -202. WIDE_BUTTON must stay defined above, since these constants are initialised
// in order.
const glm::vec2 FREE_ITEM_POSITION{0.5f * WIDE_BUTTON.x - 20.0f, SHOP_ROW_Y + 38.0f};
// A full board with no two equal neighbours.
const std::array<std::array<int32_t, 4>, 4> STUCK_BOARD = {{{1, 3, 1, 2}, {2, 1, 4, 1}, {3, 5, 2, 3}, {1, 2, 1, 6}}};

// --- "ResultUI", from the screen's centre; the board stays in view between the two cards
const glm::vec2 DRAG_AREA_SIZE{3000.0f, 3000.0f};  // the whole screen, whatever its shape
const glm::vec4 RESULT_DIMMER{0.03f, 0.06f, 0.13f, 0.18f};
const glm::vec2 TOP_CARD_POSITION{0.0f, 478.0f};
const glm::vec2 TOP_CARD_SIZE{680.0f, 290.0f};
const glm::vec2 TITLE_BAND_POSITION{0.0f, 70.0f};
const glm::vec2 TITLE_BAND_SIZE{636.0f, 100.0f};
const glm::vec2 SUBTITLE_POSITION{0.0f, -62.0f};
const glm::vec2 SUBTITLE_SIZE{600.0f, 120.0f};
// The card's top edge is at -342 and the title card's lower edge at 333, which leaves 675 units of
// open view.
const glm::vec2 BOTTOM_CARD_POSITION{0.0f, -492.0f};
const glm::vec2 BOTTOM_CARD_SIZE{680.0f, 300.0f};
const glm::vec2 RESULT_BUTTON{290.0f, 104.0f};
const glm::vec2 MAIN_BUTTON_POSITION{-158.0f, 62.0f};
const glm::vec2 WORLD_BUTTON_POSITION{158.0f, 62.0f};
const glm::vec2 SHARE_BUTTON_POSITION{0.0f, -70.0f};
// As wide as the pair above it, which covers -303 to -13 and 13 to 303.
const glm::vec2 SHARE_BUTTON{606.0f, 92.0f};
constexpr float HINT_ARROW_X = 318.0f;
constexpr float HINT_ARROW_Y = -40.0f;
constexpr float HINT_ARROW_SIZE = 64.0f;
const glm::vec4 HINT_ARROW_COLOR{1.0f, 1.0f, 1.0f, 0.7f};

// The result screen has no box of its own: the box's pieces from the kit stay hidden.
void HideDefaultBox(const UiKit::PanelParts& parts)
{
    // The names must match the children the kit creates: one that is not found is skipped silently
    // and would stay on show. The popup itself stays active, because the cards are its children.
    for (const char* piece : {"Frame", "Shadow", "ShadowSoft"}) {
        if (GameObject* object = parts.popup->FindChild(piece)) object->SetActive(false);
    }
}

Transform* Card(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size)
{
    // With the shadow asked for by the last argument, the returned image is the face, one level
    // below the object that holds it and its shadows; that holder is the card. Without a shadow,
    // parent() would be the caller's own parent.
    return UiKit::Box(name, parent, position, size, UiTheme::PANEL, UiTheme::PANEL_RADIUS, true)->transform()->parent();
}
}  // namespace

// The stuck-board screen: its offers are laid out by the controller, which knows which ones apply.
NoMoreMoveUIController* ResultLayout::BuildNoMoreMove()
{
    const UiKit::PanelParts parts =
        UiKit::Panel("NoMoreMoveUI", UiTheme::PANEL_ORDER, NO_MOVE_BOX, std::string("NoMove_Title"));
    Transform* box = &parts.popup->transform();
    auto* screen = parts.root->AddComponent<NoMoreMoveUIController>();

    // A fixed picture, not the player's board. Rows run from the top and a tier shows as a power
    // of two, so 6 reads 64.
    TutorialLayout::Board(box, STUCK_BOARD_POSITION, STUCK_BOARD_TILE, STUCK_BOARD);
    UiKit::Label("Text", box, UiTheme::TextStyle::Body, NO_MOVE_TEXT_POSITION, NO_MOVE_TEXT_SIZE, "NoMove_Text");

    screen->_adSortButton =
        UiKit::Button("_adSortButton", box, Style::Primary, {-HALF_BUTTON_X, FIRST_ROW_Y}, HALF_BUTTON, "NoMove_Sort");
    screen->_goToWorldButton = UiKit::Button("_goToWorldButton", box, Style::Danger, {HALF_BUTTON_X, FIRST_ROW_Y},
                                             HALF_BUTTON, "NoMove_GiveUp");
    screen->_shopButton = UiKit::Button("_shopButton", box, Style::Secondary, {0.0f, SHOP_ROW_Y}, WIDE_BUTTON,
                                        "NoMove_Shop", UiIcon::SHOP_BAG);
    screen->_adRewardButton =
        UiKit::IconButton("_adRewardButton", box, Style::Primary, FREE_ITEM_POSITION, FREE_ITEM_DIAMETER, UiIcon::GIFT);
    screen->_returnToGameButton =
        UiKit::Button("_returnToGameButton", box, Style::Neutral, {0.0f, RETURN_ROW_Y}, WIDE_BUTTON, "NoMove_Return");
    // The gift button is left out, as it has an icon and no caption to fit.
    LabelFitter::FitAsRow(
        {screen->_adSortButton, screen->_goToWorldButton, screen->_shopButton, screen->_returnToGameButton});
    return screen;
}

// The result screen over a drag area that turns the camera around the landmark.
ResultUIController* ResultLayout::BuildResult()
{
    const UiKit::PanelParts parts = UiKit::Panel("ResultUI", UiTheme::PANEL_ORDER, {0.0f, 0.0f}, std::nullopt);
    HideDefaultBox(parts);
    parts.bgImage->GetComponent<engine::Image>()->color = RESULT_DIMMER;
    Transform* popup = &parts.popup->transform();
    auto* result = parts.root->AddComponent<ResultUIController>();

    // Drags anywhere off the cards turn the camera; the content is what the drag moves.
    engine::RectTransform* drag = UiKit::Rect("_scrollView", popup, {0.0f, 0.0f}, DRAG_AREA_SIZE);
    drag->gameObject()->AddComponent<engine::Image>()->color = UiTheme::INVISIBLE;
    result->_scrollView = drag->gameObject()->AddComponent<engine::PointerHandler>();
    result->_contents = UiKit::Rect("_contents", drag->transform(), {0.0f, 0.0f}, DRAG_AREA_SIZE);

    // Runs twice, for -1 and 1, so the sign gives both the side and the arrow's direction.
    for (int side = -1; side <= 1; side += 2) {
        UiKit::Icon(side < 0 ? "HintLeft" : "HintRight", popup, side < 0 ? UiIcon::ARROW_LEFT : UiIcon::ARROW_RIGHT,
                    {static_cast<float>(side) * HINT_ARROW_X, HINT_ARROW_Y}, HINT_ARROW_SIZE)
            ->color = HINT_ARROW_COLOR;
    }

    Transform* top = Card("TopCard", popup, TOP_CARD_POSITION, TOP_CARD_SIZE);
    Transform* band =
        UiKit::Box("TitleBand", top, TITLE_BAND_POSITION, TITLE_BAND_SIZE, UiTheme::TITLE_BAND, UiTheme::BAND_RADIUS)
            ->transform();
    result->_titleText = UiKit::Label("_titleText", band, UiTheme::TextStyle::Title, {0.0f, 0.0f},
                                      TITLE_BAND_SIZE - glm::vec2(40.0f, 16.0f), "Finish_Title");
    result->_subtitleText =
        UiKit::Label("_subtitleText", top, UiTheme::TextStyle::Body, SUBTITLE_POSITION, SUBTITLE_SIZE, "Finish_Text");

    Transform* bottom = Card("BottomCard", popup, BOTTOM_CARD_POSITION, BOTTOM_CARD_SIZE);
    // Restart and Continue are built on the same spot, so only one of them should be active at a
    // time; neither is hidden here.
    result->_restartButton =
        UiKit::Button("_restartButton", bottom, Style::Primary, MAIN_BUTTON_POSITION, RESULT_BUTTON, "Finish_Restart");
    result->_continueButton = UiKit::Button("_continueButton", bottom, Style::Primary, MAIN_BUTTON_POSITION,
                                            RESULT_BUTTON, "Finish_Continue");
    result->_goToWorldButton = UiKit::Button("_goToWorldButton", bottom, Style::Secondary, WORLD_BUTTON_POSITION,
                                             RESULT_BUTTON, "Finish_World");
    result->_shareButton = UiKit::Button("_shareButton", bottom, Style::Neutral, SHARE_BUTTON_POSITION, SHARE_BUTTON,
                                         "Button_Share", UiIcon::SHARE);
    // Lets the button fade as a whole, icon and caption included.
    result->_shareButtonCanvasGroup = result->_shareButton->gameObject()->AddComponent<engine::CanvasGroup>();
    LabelFitter::FitAsRow(
        {result->_restartButton, result->_continueButton, result->_goToWorldButton, result->_shareButton});
    return result;
}
