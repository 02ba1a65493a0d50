/*
 * Builds the credits canvas by hand: a light dimmer, a popup stretched over the screen and a
 * column of plates inside it. Each plate is one block, sized from its number of lines and placed
 * at a fixed height. CreditLayout::Build adds the blocks to the controller's _contentsTransform
 * from top to bottom, and the controller moves them from there. The plates go under \"Contents\"
 * and the close button beside it, so the button keeps its corner while the blocks climb.
 */
#include "scenes/settings_ui/credit_layout.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "settings/credit_ui_controller.h"
#include "ui/label_fitter.h"
#include "ui/panel_panel_controller.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using Text = UiTheme::TextStyle;

namespace {
// Names and licences read the same in every language, in a font that has their letters.
constexpr const char* LATIN_FONT = "Fonts/Roboto-Regular_0";
const glm::vec4 SCREEN_DIMMER{0.03f, 0.06f, 0.13f, 0.25f};  // light: the camera's move stays in view
const glm::vec4 PLATE_COLOR{0.10f, 0.30f, 0.40f, 0.86f};
const glm::vec4 HEADING_COLOR{0.98f, 0.80f, 0.36f, 1.0f};
const glm::vec2 CLOSE_POSITION{-70.0f, -70.0f};  // from the top right corner
constexpr float CLOSE_DIAMETER = 92.0f;

// --- a block: a plate with a heading over its lines
constexpr float BLOCK_WIDTH = 620.0f;
constexpr float BLOCK_PADDING = 30.0f;
constexpr float HEADING_HEIGHT = 56.0f;
constexpr float LINE_HEIGHT = 44.0f;
constexpr float HEADING_PT = 40.0f;
constexpr float LINE_PT = 28.0f;

// The blocks top to bottom, from the screen's centre. The title starts in view with the team and the fonts
// below it; the thanks wait above the screen and follow the libraries round the loop. The lowest block starts
// below the screen, so that a block put back to its place is never seen to jump.
constexpr float THANKS_Y = 850.0f;
constexpr float TITLE_Y = -100.0f;
constexpr float TEAM_Y = -460.0f;
constexpr float FONTS_Y = -866.0f;
constexpr float LIBRARIES_Y = -1360.0f;
const glm::vec2 TITLE_SIZE{BLOCK_WIDTH, 200.0f};
const glm::vec2 THANKS_SIZE{BLOCK_WIDTH, 130.0f};

// The data of one list block: the object's name, the heading, one string per printed line and the
// height of the block's centre.
struct Block {
    const char* name;
    const char* heading;
    std::vector<std::string> lines;
    float y;
};

const std::vector<Block>& ListBlocks()
{
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid. In the strings, the space after each \\x94 has to stay: a hex escape takes in any hex
    // digits that follow it directly.
    static const std::vector<Block> blocks = {
        {"Team",
         "Brickmere World Team",
         {"Game Design", "Programming", "3D Art & Animation", "Sound & Music", "Localization", "Quality Assurance"},
         TEAM_Y},
        {"Fonts",
         "Fonts",
         {"Roboto \xE2\x80\x94 Apache License 2.0", "Noto Sans \xE2\x80\x94 SIL Open Font License 1.1",
          "Nanum Square \xE2\x80\x94 SIL Open Font License 1.1", "Liberation \xE2\x80\x94 SIL Open Font License 1.1"},
         FONTS_Y},
        {"Libraries",
         "Libraries",
         {"SDL2 \xE2\x80\x94 zlib License", "GLEW \xE2\x80\x94 Modified BSD License",
          "ICU \xE2\x80\x94 Unicode License", "libcurl \xE2\x80\x94 curl License",
          "OpenSSL \xE2\x80\x94 Apache License 2.0", "SQLite \xE2\x80\x94 Public Domain",
          "nlohmann/json \xE2\x80\x94 MIT License", "pugixml \xE2\x80\x94 MIT License",
          "CLI11 \xE2\x80\x94 BSD 3-Clause License", "glm \xE2\x80\x94 MIT License"},
         LIBRARIES_Y},
    };
    return blocks;
}

// A label for text that is not translated: it gets no text id, and the text and the Latin font are
// set directly. One line with a largest size of pt keeps the labels of a kind alike while their
// text fits. It relies on the kit's label coming with a LabelFitter.
engine::Label* FixedLabel(const std::string& name, Transform* parent, Text style, glm::vec2 position, glm::vec2 size,
                          float pt, const std::string& text, glm::vec4 color)
{
    engine::Label* label = UiKit::Label(name, parent, style, position, size);
    label->gameObject()->GetComponent<LabelFitter>()->_maxFontSize = pt;
    label->gameObject()->GetComponent<LabelFitter>()->_maxLines = 1;
    label->font = LATIN_FONT;
    label->text = text;
    label->color = color;
    return label;
}

// Returns an empty rect with the drawn plate as its first child, so text added to the rect later
// is drawn over the plate and moves with it. The plate takes no touches.
RectTransform* Plate(const std::string& name, Transform* content, float y, glm::vec2 size)
{
    RectTransform* block = UiKit::Rect(name, content, {0.0f, y}, size);
    UiKit::Box("Plate", block->transform(), {}, size, PLATE_COLOR, UiTheme::PANEL_RADIUS)->raycastTarget = false;
    return block;
}

RectTransform* ListBlock(const Block& data, Transform* content)
{
    const auto count = static_cast<float>(data.lines.size());
    // The height follows the number of lines: six lines give 2 * 30 + 56 + 6 * 44 = 380.
    const glm::vec2 size{BLOCK_WIDTH, 2.0f * BLOCK_PADDING + HEADING_HEIGHT + count * LINE_HEIGHT};
    RectTransform* block = Plate(data.name, content, data.y, size);
    const glm::vec2 textSize{BLOCK_WIDTH - 2.0f * BLOCK_PADDING, HEADING_HEIGHT};
    // The heading's centre, measured from the block's centre. For a height of 380 it is 190 - 30 -
    // 28 = 132.
    float y = 0.5f * size.y - BLOCK_PADDING - 0.5f * HEADING_HEIGHT;
    FixedLabel("Heading", block->transform(), Text::Title, {0.0f, y}, textSize, HEADING_PT, data.heading,
               HEADING_COLOR);
    // Half of each height takes y from the heading's centre to the first line's: 132 - 50 = 82.
    // With six lines the last one sits at -138 and ends at -160, which leaves the padding of 30
    // below it.
    y -= 0.5f * (HEADING_HEIGHT + LINE_HEIGHT);
    for (size_t i = 0; i < data.lines.size(); ++i) {
        FixedLabel("Line_" + std::to_string(i), block->transform(), Text::Body, {0.0f, y}, {textSize.x, LINE_HEIGHT},
                   LINE_PT, data.lines[i], UiTheme::TEXT_ON_COLOR);
        y -= LINE_HEIGHT;
    }
    return block;
}

RectTransform* TitleBlock(Transform* content)
{
    RectTransform* block = Plate("Title", content, TITLE_Y, TITLE_SIZE);
    FixedLabel("Name", block->transform(), Text::Title, {0.0f, 30.0f}, {560.0f, 90.0f}, 64.0f, "Brickmere World",
               UiTheme::TEXT_ON_COLOR);
    // This word is translated, so it goes through the kit with a text id and keeps the kit's font;
    // the Latin font may lack its letters.
    engine::Label* credits =
        UiKit::Label("Credits", block->transform(), Text::Title, {0.0f, -50.0f}, {560.0f, 56.0f}, "Setting_Credit");
    credits->color = HEADING_COLOR;
    return block;
}

RectTransform* ThanksBlock(Transform* content)
{
    RectTransform* block = Plate("Thanks", content, THANKS_Y, THANKS_SIZE);
    UiKit::Label("Text", block->transform(), Text::Title, {}, THANKS_SIZE - glm::vec2(60.0f, 40.0f), "Credit_Thanks")
        ->color = UiTheme::TEXT_ON_COLOR;
    return block;
}
}  // namespace

// Returns the controller with its canvas active and its box hidden.
CreditUIController* CreditLayout::Build()
{
    GameObject* canvas = UiKit::Canvas("CreditUI", UiTheme::PANEL_ORDER);
    RectTransform* bg = UiKit::Rect("bgImage", &canvas->transform(), {}, {});
    bg->Stretch();
    bg->gameObject()->AddComponent<engine::Image>()->color = SCREEN_DIMMER;
    // The box is hidden in four ways: alpha 0 here, then a popup scale of 0, the hidden position
    // and the inactive flag. Whatever shows the credits has to undo all of them.
    bg->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
    RectTransform* popup = UiKit::Rect("Popup", bg->transform(), {}, {});
    popup->Stretch();
    popup->transform()->SetLocalScale(glm::vec3(0.0f));
    bg->anchoredPosition = {PanelPanelController::HIDDEN_X, PanelPanelController::HIDDEN_Y};
    bg->gameObject()->SetActive(false);

    RectTransform* content = UiKit::Rect("Contents", popup->transform(), {}, {});
    content->Stretch();
    auto* credits = canvas->AddComponent<CreditUIController>();
    // The order of the list is the order on screen: thanks, title, team, fonts, libraries. Keep it
    // from top to bottom when adding a block, in step with the heights above.
    credits->_contentsTransform.push_back(ThanksBlock(content->transform()));
    credits->_contentsTransform.push_back(TitleBlock(content->transform()));
    for (const Block& block : ListBlocks())
        credits->_contentsTransform.push_back(ListBlock(block, content->transform()));

    // Created after the contents, so it is drawn over the blocks that pass beneath it and stays
    // within reach.
    engine::Button* close = UiKit::IconButton("_closeButton", popup->transform(), UiTheme::ButtonStyle::Danger, {},
                                              CLOSE_DIAMETER, UiIcon::CLOSE);
    UiKit::Pin(UiKit::RectOf(close), {1.0f, 1.0f}, CLOSE_POSITION);
    credits->_closeButton = close;
    return credits;
}
