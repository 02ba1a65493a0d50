/*
 * Assembles two pause screens from the shared UI kit and hands each back as its controller. Either
 * builder attaches the controller to the screen's top object and stores the buttons it creates in
 * the controller's fields; what a press does is not set up here. The menu hangs its buttons on the
 * popup of a kit panel, while the overlay has no box and puts its own dimmer, icon, title and
 * button straight on the canvas.
 */
#include "scenes/play_ui/pause_layout.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/in_game_pause_ui_controller.h"
#include "play_ui/pause_ui_controller.h"
#include "ui/label_fitter.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

using engine::GameObject;
using Style = UiTheme::ButtonStyle;

namespace {
// --- pause menu: the box and its column of buttons, from the box's centre
const glm::vec2 MENU_SIZE{600.0f, 660.0f};
const glm::vec2 MENU_BUTTON_SIZE{440.0f, 100.0f};
// The rows step down by 120 units, 100 of button and 20 of gap. The last is centred at -232 and so
// ends at -282, 48 units above the box's lower edge at -330.
constexpr float RESUME_Y = 128.0f;
constexpr float RESTART_Y = 8.0f;
constexpr float WORLD_Y = -112.0f;
constexpr float SETTING_Y = -232.0f;

// --- pause overlay, from the screen's centre
const glm::vec2 OVERLAY_ICON_POSITION{0.0f, 260.0f};
constexpr float OVERLAY_ICON_SIZE = 150.0f;
// The title, 110 high, spans y 65 to 175 and so clears the icon, whose lower edge is at 260 - 75 =
// 185.
const glm::vec2 OVERLAY_TITLE_POSITION{0.0f, 120.0f};
const glm::vec2 OVERLAY_TITLE_SIZE{640.0f, 110.0f};
constexpr float OVERLAY_TITLE_SIZE_PT = 64.0f;
const glm::vec2 PLAY_POSITION{0.0f, -40.0f};
const glm::vec2 PLAY_SIZE{340.0f, 112.0f};
}  // namespace

// The pause menu: settings, restart and the way back to the world.
InGamePauseUIController* PauseLayout::BuildInGamePause()
{
    const UiKit::PanelParts parts =
        UiKit::Panel("InGamePauseUI", UiTheme::PANEL_ORDER, MENU_SIZE, std::string("Pause_Title"));
    engine::Transform* box = &parts.popup->transform();
    auto* menu = parts.root->AddComponent<InGamePauseUIController>();
    menu->_closeButton = UiKit::Button("_closeButton", box, Style::Primary, {0.0f, RESUME_Y}, MENU_BUTTON_SIZE,
                                       "Pause_Resume", UiIcon::ARROW_RIGHT);
    menu->_restartButton = UiKit::Button("_restartButton", box, Style::Secondary, {0.0f, RESTART_Y}, MENU_BUTTON_SIZE,
                                         "Pause_Restart", UiIcon::UNDO);
    menu->_goToMainButton = UiKit::Button("_goToMainButton", box, Style::Secondary, {0.0f, WORLD_Y}, MENU_BUTTON_SIZE,
                                          "Pause_World", UiIcon::BACK);
    menu->_settingButton = UiKit::Button("_settingButton", box, Style::Neutral, {0.0f, SETTING_Y}, MENU_BUTTON_SIZE,
                                         "Pause_Setting", UiIcon::SETTINGS);
    // The list reads the fields filled above, so this call has to follow all four assignments.
    LabelFitter::FitAsRow({menu->_closeButton, menu->_restartButton, menu->_goToMainButton, menu->_settingButton});
    return menu;
}

// The overlay shown when the application comes back from the background.
PauseUIController* PauseLayout::BuildPauseOverlay()
{
    GameObject* canvas = UiKit::Canvas("PauseUI", UiTheme::PANEL_ORDER);
    engine::Transform* root = &canvas->transform();
    // The dimmer takes every touch, so the board waits behind it.
    engine::RectTransform* dim = UiKit::Rect("bgImage", root, {}, {});
    dim->Stretch();
    dim->gameObject()->AddComponent<engine::Image>()->color = UiTheme::DIMMER;
    // Added after the dimmer, as are the title and the button, so that they paint over it.
    UiKit::Icon("Icon", root, UiIcon::PAUSE, OVERLAY_ICON_POSITION, OVERLAY_ICON_SIZE);
    engine::Label* title = UiKit::Label("Title", root, UiTheme::TextStyle::Title, OVERLAY_TITLE_POSITION,
                                        OVERLAY_TITLE_SIZE, "Pause_Title");
    title->gameObject()->GetComponent<LabelFitter>()->_maxFontSize = OVERLAY_TITLE_SIZE_PT;
    auto* overlay = canvas->AddComponent<PauseUIController>();
    overlay->_playButton = UiKit::Button("_playButton", root, Style::Primary, PLAY_POSITION, PLAY_SIZE, "Button_Play",
                                         UiIcon::ARROW_RIGHT);
    return overlay;
}
