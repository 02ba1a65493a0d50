/*
 * Shifts one interface element vertically at creation when both the platform and the exact model
 * string match.
 */
#include "ui/iphone_x_ui_align_controller.h"

#include "engine/core/build_settings.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

// Moved once at creation, only on the notched phones that need it.
void iPhoneXUIAlignController::Awake()
{
    _localRectTransform = gameObject()->GetComponent<engine::RectTransform>();
    if (!_localRectTransform || !NeedsOffset(engine::Application::platform(), DeviceModel())) return;
    // Added to the scene's own position, so running it twice would shift twice: 100 with an offset
    // of -30 gives 70, then 40.
    _localRectTransform->anchoredPosition.y += _offsetY;
}

bool iPhoneXUIAlignController::NeedsOffset(engine::Application::RuntimePlatform platform, std::string_view deviceModel)
{
    // Whole strings are compared, so an empty model never matches.
    return platform == engine::Application::RuntimePlatform::IPhonePlayer &&
           (deviceModel == "iPhone10,3" || deviceModel == "iPhone10,6");
}

std::string iPhoneXUIAlignController::DeviceModel() { return engine::BuildSettings::Get("DeviceModel"); }
