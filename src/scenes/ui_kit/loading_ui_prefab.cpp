#include "scenes/ui_kit/loading_ui_prefab.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/loading_ui_controller.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

namespace {
const glm::vec2 BOX_SIZE{480.0f, 150.0f};
constexpr float ICON_SIZE = 92.0f;
const glm::vec2 ICON_POSITION{-170.0f, 0.0f};
// Left-aligned after the icon, so that the dots grow to the right and the word stands still.
const glm::vec2 TEXT_POSITION{50.0f, 0.0f};
const glm::vec2 TEXT_SIZE{320.0f, 100.0f};
}  // namespace

// The loading overlay, above every panel so nothing can be pressed while it waits.
LoadingUIController* LoadingUIPrefab::Build()
{
    const UiKit::PanelParts parts = UiKit::Panel("LoadingUI", UiTheme::LOADING_ORDER, BOX_SIZE, std::nullopt);
    parts.bgImage->GetComponent<engine::Image>()->color = UiTheme::LOADING_DIMMER;
    engine::Transform* box = &parts.popup->transform();
    UiKit::Icon("Icon", box, UiIcon::LOADING, ICON_POSITION, ICON_SIZE);
    engine::Label* text = UiKit::Label("LoadingText", box, UiTheme::TextStyle::Body, TEXT_POSITION, TEXT_SIZE);
    text->alignment = engine::Label::Alignment::Left;

    auto* loading = parts.root->AddComponent<LoadingUIController>();
    loading->_loadingText = text;
    return loading;
}
