#pragma once
// A fixed vertical offset for an element on the two iPhone models with a notch whose layout needs it
// ("iPhone10,3" and "iPhone10,6"), applied once at creation.
#include <string>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"

namespace engine {
class RectTransform;
}

class iPhoneXUIAlignController : public engine::Behaviour {
public:
    // --- scene settings
    float _offsetY = 0.0f;

    engine::RectTransform* _localRectTransform = nullptr;  // its own layout, taken at creation

    void Awake() override;

    static bool NeedsOffset(engine::Application::RuntimePlatform platform, std::string_view deviceModel);
    // The phone model the game runs as: the build setting "DeviceModel" (empty on a desktop).
    static std::string DeviceModel();
};
