#pragma once
// The world scene's end of the tracking-authorization request: keeps the caller's callback and hands it the
// answer. The world scene's callback is where the ad manager starts, whatever the answer.
#include <functional>
#include <optional>
#include <string>

#include "device/app_tracking_transparency.h"
#include "engine/core/behaviour.h"

// The native side's answer, {"statusCode":3}.
struct AppTrackingCallBackData {
    AppTrackingTransparency::AuthorizationStatus statusCode =
        AppTrackingTransparency::AuthorizationStatus::notDetermined;

    // Nothing when the text is not such an object or the code is not a status.
    static std::optional<AppTrackingCallBackData> FromJson(const std::string& json);
};

class AppTrackingAuthorization : public engine::Behaviour {
public:
    using StatusAction = std::function<void(AppTrackingTransparency::AuthorizationStatus)>;

    static AppTrackingAuthorization* Instance;

    StatusAction onStatusAction;  // kept until the next request replaces it

    void Awake() override;
    void OnDestroy() override;

    void RequestAppTrackingAuthorization(StatusAction onStatus);
    void DoOnCallBackAuthorization(const std::string& myStatusData);  // the native answer as JSON
    void OnCallBackAuthorizationForNoneIOS(AppTrackingTransparency::AuthorizationStatus myStatus);
};
