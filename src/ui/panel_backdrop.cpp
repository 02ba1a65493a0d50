#include "ui/panel_backdrop.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "ui/ui_theme.h"

// Found on the first opening, before any change, so the panel's own colour is the one it returns to. Only the
// usual dimmer deepens: a panel with a lighter backdrop of its own (the loading overlay, the start offer with its
// building in view) wants what is under it seen.
void PanelBackdrop::Apply(const engine::Component* panel, bool overScreen)
{
    if (!_found) {
        _found = true;
        engine::GameObject* backdrop = panel->gameObject()->FindChild("bgImage");
        _image = backdrop ? backdrop->GetComponent<engine::Image>() : nullptr;
        if (_image) _ownColor = _image->color;
    }
    if (!_image) return;
    _image->color = overScreen && _ownColor == UiTheme::DIMMER ? UiTheme::DIMMER_OVER_SCREEN : _ownColor;
}
