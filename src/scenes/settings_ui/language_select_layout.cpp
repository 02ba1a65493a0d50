/*
 * Holds the table of languages with their own names and fonts, and builds the list screen from it.
 * LanguageSelectLayout::Build makes a backdrop button, a box with a scroll view and one button per
 * entry of the LocalizationManager's language list, looking up each one's name and font through
 * FaceOf. The manager therefore has to exist, with its list filled, before Build runs. The
 * screen's parts are handed to its controller, and the canvas is left inactive.
 */
#include "scenes/settings_ui/language_select_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/services/system_language.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "locale/language_select_ui_controller.h"
#include "locale/localization_manager.h"
#include "ui/ui_kit.h"

using engine::GameObject;
using engine::SystemLanguage;
using engine::Transform;

namespace {
constexpr int LIST_ORDER = UiTheme::PANEL_ORDER + 1;  // over the settings screen that opens it
const glm::vec2 BOX_SIZE{560.0f, 1160.0f};
const glm::vec2 VIEW_POSITION{0.0f, -50.0f};
const glm::vec2 VIEW_SIZE{500.0f, 1000.0f};
const glm::vec2 BUTTON_SIZE{440.0f, 84.0f};
constexpr float FIRST_BUTTON_Y = 450.0f;  // from the view's centre
// Buttons 84 high leave 16 between them. The marker reaches 12 above and below its button, so it
// stops 4 short of the next one.
constexpr float BUTTON_STEP = 100.0f;
const glm::vec2 MARKER_SIZE{468.0f, 108.0f};
const glm::vec4 MARKER_COLOR{0.98f, 0.74f, 0.22f, 1.0f};

using Face = LanguageSelectLayout::Face;
// English has to stay first, because FaceOf falls back to entry 0. Each name is written in its
// language's own letters, so the font beside it must have them.
const Face FACES[] = {
    {SystemLanguage::English, "English", "Fonts/Roboto-Regular_0"},
    {SystemLanguage::Korean, "한국어", "Fonts/NanumSquareR"},
    {SystemLanguage::Japanese, "日本語", "Fonts/NotoSansJP-Bold"},
    {SystemLanguage::ChineseSimplified, "简体中文", "Fonts/NotoSansSC-Bold"},
    {SystemLanguage::French, "Français", "Fonts/Roboto-Regular_0"},
    {SystemLanguage::German, "Deutsch", "Fonts/Roboto-Regular_0"},
    {SystemLanguage::Spanish, "Español", "Fonts/Roboto-Regular_0"},
    {SystemLanguage::Portuguese, "Português", "Fonts/Roboto-Regular_0"},
    {SystemLanguage::Russian, "Русский", "Fonts/Roboto-Regular_0"},
    {SystemLanguage::Thai, "ไทย", "Fonts/NotoSansThai-Regular"},
};
}  // namespace

// A view of the static table, not a copy, so it stays valid for as long as the program runs.
std::span<const Face> LanguageSelectLayout::Faces() { return FACES; }

// A plain search over a short table. A language without an entry gets the name \"English\" on its
// button, so one added to the manager's list needs a row in the table too.
const Face& LanguageSelectLayout::FaceOf(int32_t language)
{
    for (const Face& face : FACES) {
        if (face.language == language) return face;
    }
    return FACES[0];
}

LanguageSelectUIController* LanguageSelectLayout::Build()
{
    GameObject* root = UiKit::Canvas("LanguageSelectUI", LIST_ORDER);
    Transform* r = &root->transform();
    // The backdrop closes the list; the box over it takes its own touches. The list always opens over the
    // settings screen, so its backdrop is the deep one that hides that screen's edges and buttons.
    engine::RectTransform* backdrop = UiKit::Rect("_bgButton", r, {}, {});
    backdrop->Stretch();
    backdrop->gameObject()->AddComponent<engine::Image>()->color = UiTheme::DIMMER_OVER_SCREEN;
    auto* bgButton = backdrop->gameObject()->AddComponent<engine::Button>();
    engine::Image* box = UiKit::Box("Popup", r, {}, BOX_SIZE, UiTheme::PANEL, UiTheme::PANEL_RADIUS, true);
    // Without this, a tap between two buttons could fall through to the backdrop and close the
    // list.
    box->raycastTarget = true;
    Transform* b = &box->gameObject()->transform();
    UiKit::Label("Title", b, UiTheme::TextStyle::Title, {0.0f, 0.5f * BOX_SIZE.y - 70.0f}, {480.0f, 80.0f},
                 "Setting_Language")
        ->color = UiTheme::TEXT_ON_PANEL;

    engine::RectTransform* view = UiKit::Rect("ScrollView", b, VIEW_POSITION, VIEW_SIZE);
    view->gameObject()->AddComponent<engine::Image>()->color = UiTheme::INVISIBLE;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // The content is exactly as large as the view. Ten buttons fill it, from 450 down to -450, the
    // last one ending at -492; an eleventh would lie at -550, past the edge at -500, and needs a
    // taller content.
    engine::RectTransform* content = UiKit::Rect("Content", view->transform(), {}, VIEW_SIZE);
    scroll->content = content;

    auto* list = root->AddComponent<LanguageSelectUIController>();
    list->_bgButton = bgButton;
    list->_scrollRect = scroll;
    // The marker is built first, so that it is drawn behind the button it frames.
    engine::Image* marker =
        UiKit::Box("_selectedImage", content->transform(), {0.0f, FIRST_BUTTON_Y}, MARKER_SIZE, MARKER_COLOR, 40.0f);
    // The marker starts behind the first button, and the controller gets its rect so that it can
    // be moved to another.
    list->_selectedImage = UiKit::RectOf(marker);
    const LocalizationManager* localization = LocalizationManager::GetSharedInstance();
    // Button i stands for _language[i]. The controller's list is filled in the same order, so an
    // index means the same language in both.
    for (size_t i = 0; i < localization->_language.size(); ++i) {
        const Face& face = FaceOf(localization->_language[i]);
        const glm::vec2 position{0.0f, FIRST_BUTTON_Y - BUTTON_STEP * static_cast<float>(i)};
        engine::Button* button = UiKit::Button("LanguageButton_" + std::to_string(i), content->transform(),
                                               UiTheme::ButtonStyle::Secondary, position, BUTTON_SIZE, "");
        // The button is made with an empty caption, and the name and its font are written straight
        // to its label, so the name does not depend on the language in use.
        auto* label = button->gameObject()->FindChild("Text")->GetComponent<engine::Label>();
        label->text = face.name;
        label->font = face.font;
        list->_languageButton.push_back(button);
    }
    root->SetActive(false);
    return list;
}
