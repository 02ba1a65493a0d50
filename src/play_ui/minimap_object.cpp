#include "play_ui/minimap_object.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/minimap_ui_controller.h"

// An icon copies the look of its kind's template, so the strip's art lives in one place.
void MinimapObject::SetType(Enums::MINIMAP_OBJECT_TYPE type, int32_t level)
{
    _type = type;
    _level = level;
    const MinimapUIController* minimap = MinimapUIController::Instance;
    const engine::Image* look = minimap ? minimap->GetSprite(type) : nullptr;
    if (_iconImage && look) {
        _iconImage->sprite = look->sprite;
        _iconImage->color = look->color;
        _iconImage->cornerRadius = look->cornerRadius;
        // The picture's own size, as its template was laid out.
        auto* own = _iconImage->gameObject()->GetComponent<engine::RectTransform>();
        const auto* native = look->gameObject()->GetComponent<engine::RectTransform>();
        if (own && native) own->sizeDelta = native->sizeDelta;
    }
    if (_iconText) _iconText->text = std::to_string(level);
}
