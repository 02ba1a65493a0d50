#include "scenes/settings_ui/sign_in_layout.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "settings/log_in_ui_controller.h"
#include "settings/term_ui_controller.h"
#include "ui/label_fitter.h"
#include "ui/sprite_change_controller.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

using Style = UiTheme::ButtonStyle;
using Text = UiTheme::TextStyle;

namespace {
// --- both boxes, from the screen's centre; a teal band carries the title
constexpr float BOX_WIDTH = 640.0f;
constexpr float BAND_HEIGHT = 110.0f;
constexpr float TITLE_INSET = 14.0f;  // the title's room above and below, together
constexpr int TITLE_LINES = 2;
const glm::vec2 BODY_TEXT_SIZE{560.0f, 110.0f};

// --- sign-in box
const glm::vec2 LOG_IN_BOX{BOX_WIDTH, 620.0f};
constexpr float LOG_IN_TEXT_Y = 110.0f;
const glm::vec2 LOG_IN_BUTTON_SIZE{500.0f, 110.0f};
constexpr float SOCIAL_Y = -60.0f;
constexpr float GUEST_Y = -200.0f;

// --- agreement box: two rows of a tick box, its text and a link to the document
const glm::vec2 TERM_BOX{BOX_WIDTH, 580.0f};
constexpr float TERM_TEXT_Y = 95.0f;
constexpr float PRIVACY_ROW_Y = -40.0f;
constexpr float TERM_ROW_Y = -170.0f;
const glm::vec2 ROW_SIZE{580.0f, 110.0f};
constexpr float TICK_X = -230.0f;
constexpr float TICK_SIZE = 76.0f;
constexpr float CHECK_SIZE = 56.0f;
constexpr float EMPTY_CHECK_RADIUS = 10.0f;
const glm::vec2 ROW_TEXT_POSITION{-10.0f, 0.0f};
const glm::vec2 ROW_TEXT_SIZE{300.0f, 90.0f};
const glm::vec2 LINK_POSITION{215.0f, 0.0f};
const glm::vec2 LINK_SIZE{130.0f, 72.0f};

struct Screen {
    engine::GameObject* root = nullptr;  // the panel's behaviour goes here
    engine::Transform* box = nullptr;
    float top = 0.0f;  // the box's upper edge, from its centre
};

// A full-screen panel under the canvas: a dimmer that takes every touch over a cream box with a title band.
Screen BuildScreen(const std::string& name, engine::Transform* canvas, glm::vec2 boxSize, const std::string& titleId)
{
    Screen screen;
    engine::RectTransform* root = UiKit::Rect(name, canvas, {}, {});
    root->Stretch();
    screen.root = root->gameObject();
    engine::RectTransform* dim = UiKit::Rect("bgImage", &root->gameObject()->transform(), {}, {});
    dim->Stretch();
    dim->gameObject()->AddComponent<engine::Image>()->color = UiTheme::DIMMER;
    engine::Image* box =
        UiKit::Box("Popup", &dim->gameObject()->transform(), {}, boxSize, UiTheme::PANEL, UiTheme::PANEL_RADIUS, true);
    screen.box = &box->gameObject()->transform();
    screen.top = boxSize.y / 2.0f;
    const glm::vec2 bandSize{boxSize.x - 2.0f * UiTheme::PADDING, BAND_HEIGHT};
    engine::Image* band =
        UiKit::Box("TitleBand", screen.box, {0.0f, screen.top - UiTheme::PADDING - BAND_HEIGHT / 2.0f}, bandSize,
                   UiTheme::TITLE_BAND, UiTheme::BAND_RADIUS);
    // A long welcome wraps onto a second line rather than shrinking to a caption.
    engine::Label* title = UiKit::Label("Title", &band->gameObject()->transform(), Text::Title, {},
                                        bandSize - glm::vec2(2.0f * UiTheme::PADDING, TITLE_INSET), titleId);
    title->gameObject()->GetComponent<LabelFitter>()->_maxLines = TITLE_LINES;
    return screen;
}

// The sign-in screen: the platform's service, or play as a guest.
void BuildLogIn(engine::Transform* canvas)
{
    const Screen screen = BuildScreen("LogInUI", canvas, LOG_IN_BOX, "Login_Welcome");
    UiKit::Label("Text", screen.box, Text::Body, {0.0f, LOG_IN_TEXT_Y}, BODY_TEXT_SIZE, "Login_Choose");
    auto* panel = screen.root->AddComponent<LogInUIController>();
    // The two sign-in buttons share a place: only this platform's shows.
    panel->_googleLogInButton = UiKit::Button("_googleLogInButton", screen.box, Style::Primary, {0.0f, SOCIAL_Y},
                                              LOG_IN_BUTTON_SIZE, LogInUIController::SignInTextId());
    panel->_appleLogInButton = UiKit::Button("_appleLogInButton", screen.box, Style::Primary, {0.0f, SOCIAL_Y},
                                             LOG_IN_BUTTON_SIZE, "Login_Gamecenter");
    panel->_guestLogInButton = UiKit::Button("_guestLogInButton", screen.box, Style::Secondary, {0.0f, GUEST_Y},
                                             LOG_IN_BUTTON_SIZE, "Login_Guest");
}

struct AgreementRow {
    engine::Button* toggle = nullptr;
    engine::Image* check = nullptr;
    engine::Button* link = nullptr;
};

// The whole row ticks its box, so the text is a target as large as the row; the link sits on top of it.
AgreementRow BuildAgreementRow(const std::string& name, engine::Transform* box, float y, const std::string& textId)
{
    AgreementRow row;
    engine::RectTransform* area = UiKit::Rect(name, box, {0.0f, y}, ROW_SIZE);
    engine::GameObject* areaObject = area->gameObject();
    engine::Image* hit =
        UiKit::Box("Well", &areaObject->transform(), {}, ROW_SIZE, UiTheme::PANEL_INSET, UiTheme::BUTTON_RADIUS);
    hit->raycastTarget = true;
    row.toggle = hit->gameObject()->AddComponent<engine::Button>();
    engine::Image* tick = UiKit::Box("TickBox", &areaObject->transform(), {TICK_X, 0.0f}, glm::vec2(TICK_SIZE),
                                     UiTheme::TEXT_ON_COLOR, UiTheme::BUTTON_RADIUS / 2.0f);
    // Unticked, the mark is a plain grey well (no picture); ticked, the check picture.
    row.check = UiKit::Icon("Check", &tick->gameObject()->transform(), UiIcon::CHECK, {}, CHECK_SIZE);
    row.check->raycastTarget = false;
    row.check->cornerRadius = EMPTY_CHECK_RADIUS;
    row.check->gameObject()->AddComponent<SpriteChangeController>()->_sprite = {"", UiIcon::CHECK};
    UiKit::Label("Text", &areaObject->transform(), Text::Body, ROW_TEXT_POSITION, ROW_TEXT_SIZE, textId);
    row.link =
        UiKit::Button(name + "Link", &areaObject->transform(), Style::Secondary, LINK_POSITION, LINK_SIZE, "Term_View");
    return row;
}

// The terms screen: two ticks, two links; it closes when both are ticked.
void BuildTerm(engine::Transform* canvas)
{
    const Screen screen = BuildScreen("TermUI", canvas, TERM_BOX, "Term_Title");
    UiKit::Label("Text", screen.box, Text::Body, {0.0f, TERM_TEXT_Y}, BODY_TEXT_SIZE, "Term_Text");
    auto* panel = screen.root->AddComponent<TermUIController>();
    const AgreementRow privacy = BuildAgreementRow("_privacy", screen.box, PRIVACY_ROW_Y, "Term_Privacy");
    const AgreementRow term = BuildAgreementRow("_term", screen.box, TERM_ROW_Y, "Term_Service");
    panel->_privacyAgreeButton = privacy.toggle;
    panel->_privacyCheckImage = privacy.check;
    panel->_privacyLinkButton = privacy.link;
    panel->_termAgreeButton = term.toggle;
    panel->_termCheckImage = term.check;
    panel->_termLinkButton = term.link;
}
}  // namespace

void SignInLayout::Build(engine::Transform* canvas)
{
    BuildLogIn(canvas);
    BuildTerm(canvas);
}
