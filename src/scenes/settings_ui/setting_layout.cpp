/*
 * Builds the settings screen: four option rows, two columns of buttons, the version line, and the
 * language list that opens over it. SettingLayout::Build makes the panel, then fills the
 * controller's fields from small helpers that each return the part the controller needs. Several
 * parts are found again by child name, such as \"Text\", \"DisconnectedButton\" and
 * \"ConnectedButton\", so these names are part of the contract between the helpers and Build. The
 * shared font sizes are set at the end, when the labels and buttons they cover exist.
 */
#include "scenes/settings_ui/setting_layout.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "scenes/settings_ui/language_select_layout.h"
#include "settings/setting_ui_controller.h"
#include "ui/button_action_controller.h"
#include "ui/label_fitter.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

using engine::GameObject;
using engine::Transform;
using Style = UiTheme::ButtonStyle;
using Text = UiTheme::TextStyle;

namespace {
// --- the box, from the screen's centre; rows from the box's centre
const glm::vec2 BOX_SIZE{640.0f, 980.0f};

// --- the option rows: a well with the option's name on the left and its control on the right
const glm::vec2 ROW_SIZE{584.0f, 100.0f};
// The rows are 112 apart and 100 high, which leaves 12 between them.
constexpr float MUSIC_Y = 290.0f;
constexpr float SOUND_Y = 178.0f;
constexpr float LANGUAGE_Y = 66.0f;
constexpr float GRAPHICS_Y = -46.0f;
// The name spans x from -272 to 28. The widest controls, 230 across and centred on 160, start at
// 45, so a long name ends before it reaches them.
const glm::vec2 ROW_LABEL_POSITION{-122.0f, 0.0f};
const glm::vec2 ROW_LABEL_SIZE{300.0f, 72.0f};
constexpr float CONTROL_X = 160.0f;

// --- a switch: a pill with its knob on the right when on, on the left when off
const glm::vec2 SWITCH_SIZE{150.0f, 66.0f};
constexpr float KNOB_SIZE = 54.0f;
// The knob's centre when on: 0.5 * (150 - 66) = 42. With a radius of 27 the knob ends at 69, 6
// short of the pill's end, the same gap as above and below it.
const float KNOB_X = 0.5f * (SWITCH_SIZE.x - SWITCH_SIZE.y);
const glm::vec4 SWITCH_ON{0.22f, 0.62f, 0.36f, 1.0f};
const glm::vec4 SWITCH_OFF{0.64f, 0.66f, 0.70f, 1.0f};

// --- the graphics slider: a track with three stops under the knob
const glm::vec2 LANGUAGE_BUTTON_SIZE{230.0f, 76.0f};
// The touch area is far taller than the track, 76 against 18, so the slider is easy to hit.
const glm::vec2 SLIDER_SIZE{230.0f, 76.0f};
const glm::vec2 TRACK_SIZE{170.0f, 18.0f};
constexpr float STOP_SIZE = 22.0f;
constexpr float ECO_KNOB_SIZE = 50.0f;
const glm::vec4 TRACK_COLOR{0.80f, 0.72f, 0.60f, 1.0f};

// --- the buttons below the rows, in two columns
const glm::vec2 BUTTON_SIZE{280.0f, 96.0f};
// Two buttons 280 wide leave 12 between the columns and end at 286, just inside the rows' edge at
// 292.
constexpr float COLUMN_X = 146.0f;
constexpr float FIRST_BUTTONS_Y = -180.0f;
constexpr float SECOND_BUTTONS_Y = -300.0f;
const glm::vec2 VERSION_POSITION{0.0f, -410.0f};
const glm::vec2 VERSION_SIZE{400.0f, 40.0f};

engine::Image* Disc(const std::string& name, Transform* parent, glm::vec2 position, float size, glm::vec4 color)
{
    return UiKit::Box(name, parent, position, glm::vec2(size), color, 0.5f * size);
}

// A row's well and its name.
Transform* Row(const std::string& name, Transform* box, float y, const std::string& textId)
{
    engine::RectTransform* row = UiKit::Rect(name, box, {0.0f, y}, ROW_SIZE);
    UiKit::Box("Well", row->transform(), {}, ROW_SIZE, UiTheme::PANEL_INSET, UiTheme::BUTTON_RADIUS);
    engine::Label* label =
        UiKit::Label("Text", row->transform(), Text::Body, ROW_LABEL_POSITION, ROW_LABEL_SIZE, textId);
    label->alignment = engine::Label::Alignment::Left;
    return row->transform();
}

// A touch area that draws nothing itself and shrinks while pressed, as the kit's buttons do.
engine::Button* PlainButton(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size)
{
    engine::RectTransform* rect = UiKit::Rect(name, parent, position, size);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    // The image is there to catch the touch; its colour keeps it out of sight.
    image->color = UiTheme::INVISIBLE;
    image->raycastTarget = true;
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    rect->gameObject()->AddComponent<ButtonActionController>();
    return button;
}

// The two faces of a switch; the screen shows one of them.
engine::Button* Switch(const std::string& name, Transform* row)
{
    engine::Button* button = PlainButton(name, row, {CONTROL_X, 0.0f}, SWITCH_SIZE);
    const float radius = 0.5f * SWITCH_SIZE.y;
    for (const bool on : {true, false}) {
        engine::Image* face = UiKit::Box(on ? "OnSwitch" : "OffSwitch", button->transform(), {}, SWITCH_SIZE,
                                         on ? SWITCH_ON : SWITCH_OFF, radius);
        Disc("Knob", face->transform(), {on ? KNOB_X : -KNOB_X, 0.0f}, KNOB_SIZE, UiTheme::TEXT_ON_COLOR);
        // The switch starts on. The two faces are separate objects in the same place, so a change
        // of state has to show one and hide the other.
        face->gameObject()->SetActive(on);
    }
    return button;
}

void BuildGraphicsRow(SettingUIController* screen, Transform* box)
{
    Transform* row = Row("GraphicsRow", box, GRAPHICS_Y, "Graphic_Level");
    GameObject* label = row->gameObject()->FindChild("Text");
    // The row's own name label doubles as the state text, so what the controller writes there
    // replaces the row's name.
    screen->_ecoStateText = label->GetComponent<engine::Label>();
    engine::Button* slider = PlainButton("_ecoButton", row, {CONTROL_X, 0.0f}, SLIDER_SIZE);
    UiKit::Box("Track", slider->transform(), {}, TRACK_SIZE, TRACK_COLOR, 0.5f * TRACK_SIZE.y);
    for (int stop = 0; stop < SettingUIController::ECO_LEVEL_COUNT; ++stop) {
        // Stops 0, 1 and 2 lie at minus one step, 0 and plus one step. The 1 centres three stops,
        // so another level count needs another offset.
        const float x = static_cast<float>(stop - 1) * SettingUIController::ECO_KNOB_STEP;
        Disc("Stop_" + std::to_string(stop), slider->transform(), {x, 0.0f}, STOP_SIZE, TRACK_COLOR);
    }
    // The knob: an orange disc on its darker lip, moved as one.
    const UiTheme::ButtonColors knob = UiTheme::Colors(Style::Primary);
    // The knob starts on the leftmost stop. It is created after the track and the stops, so it is
    // drawn over them.
    engine::RectTransform* fg = UiKit::Rect("_ecoSlideFgImage", slider->transform(),
                                            {-SettingUIController::ECO_KNOB_STEP, 0.0f}, glm::vec2(ECO_KNOB_SIZE));
    // The lip has the size of the face and sits half a lip depth lower, so only its bottom edge
    // shows under the face.
    Disc("Lip", fg->transform(), {0.0f, -0.5f * UiTheme::LIP_DEPTH}, ECO_KNOB_SIZE, knob.lip);
    Disc("Face", fg->transform(), {}, ECO_KNOB_SIZE, knob.face);
    screen->_ecoButton = slider;
    screen->_ecoSlideFgImage = fg;
}

// A sign-in group: sign in and sign out share one place, and the screen shows the one that applies.
GameObject* LogInGroup(const std::string& name, Transform* box, glm::vec2 position)
{
    // The group is an empty holder, so hiding it hides both buttons at once. Both start active,
    // with the sign-out button on top, until one is switched off.
    GameObject* group = UiKit::Rect(name, box, position, BUTTON_SIZE)->gameObject();
    UiKit::Button("DisconnectedButton", &group->transform(), Style::Primary, {}, BUTTON_SIZE, "Setting_LogIn");
    UiKit::Button("ConnectedButton", &group->transform(), Style::Neutral, {}, BUTTON_SIZE, "Setting_LogOut");
    return group;
}
}  // namespace

// worldSun is only passed on to the controller here.
SettingUIController* SettingLayout::Build(engine::Light* worldSun)
{
    // The language list is a canvas of its own, and its returned controller is not kept here.
    // Building it first means it exists before the settings controller is added.
    LanguageSelectLayout::Build();
    const UiKit::PanelParts parts =
        UiKit::Panel("SettingUI", UiTheme::PANEL_ORDER, BOX_SIZE, std::string("Setting_Title"));
    Transform* box = &parts.popup->transform();
    auto* screen = parts.root->AddComponent<SettingUIController>();
    screen->_worldSun = worldSun;
    screen->_closeButton = UiKit::CornerClose("_closeButton", box, BOX_SIZE);

    screen->_bgmButton = Switch("_bgmButton", Row("MusicRow", box, MUSIC_Y, "Setting_Music"));
    screen->_sfxButton = Switch("_sfxButton", Row("SoundRow", box, SOUND_Y, "Setting_Sound"));
    Transform* language = Row("LanguageRow", box, LANGUAGE_Y, "Setting_Language");
    // The caption is left empty, and the label is handed to the controller, which gets a place to
    // show the language.
    screen->_languageButton =
        UiKit::Button("_languageButton", language, Style::Secondary, {CONTROL_X, 0.0f}, LANGUAGE_BUTTON_SIZE, "");
    screen->_languageButtonText =
        screen->_languageButton->gameObject()->FindChild("Text")->GetComponent<engine::Label>();
    BuildGraphicsRow(screen, box);

    screen->_helpButton = UiKit::Button("_helpButton", box, Style::Secondary, {-COLUMN_X, FIRST_BUTTONS_Y}, BUTTON_SIZE,
                                        "Setting_Help", UiIcon::QUESTION);
    screen->_creditButton = UiKit::Button("_creditButton", box, Style::Secondary, {COLUMN_X, FIRST_BUTTONS_Y},
                                          BUTTON_SIZE, "Setting_Credit");
    screen->_moreGamesButton = UiKit::Button("_moreGamesButton", box, Style::Secondary, {-COLUMN_X, SECOND_BUTTONS_Y},
                                             BUTTON_SIZE, "Setting_MoreGames");
    // Both groups take the same place in the right column, so at most one of them may be shown.
    screen->_andLogInUI = LogInGroup("_andLogInUI", box, {COLUMN_X, SECOND_BUTTONS_Y});
    screen->_appleLogInUI = LogInGroup("_appleLogInUI", box, {COLUMN_X, SECOND_BUTTONS_Y});
    screen->_versionText = UiKit::Label("_versionText", box, Text::Caption, VERSION_POSITION, VERSION_SIZE);

    // The rows' names take one size, and so do the buttons under them.
    std::vector<engine::Component*> rowNames;
    // Each path leads from the popup through a row to its label, and a row that is not found is
    // left out. Sized one by one, a long translation would shrink its own name and leave the
    // others larger.
    for (const char* row : {"MusicRow/Text", "SoundRow/Text", "LanguageRow/Text", "GraphicsRow/Text"}) {
        if (GameObject* text = parts.popup->FindChild(row)) rowNames.push_back(text->GetComponent<engine::Label>());
    }
    LabelFitter::FitAsRow(rowNames);
    std::vector<engine::Component*> buttons = {screen->_helpButton, screen->_creditButton, screen->_moreGamesButton};
    // The buttons of both groups are included, shown or not, so signing in or out or showing the
    // other group does not bring in a different text size. The language button stays out, as it is
    // smaller and belongs to its row.
    for (GameObject* group : {screen->_andLogInUI, screen->_appleLogInUI}) {
        for (const char* button : {"DisconnectedButton", "ConnectedButton"})
            buttons.push_back(group->FindChild(button)->GetComponent<engine::Button>());
    }
    LabelFitter::FitAsRow(buttons);
    return screen;
}
