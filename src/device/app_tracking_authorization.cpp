/*
 * Keeps the callback of a tracking-authorization request and passes it the status.
 * RequestAppTrackingAuthorization stores the callback and starts the platform request; an answer
 * comes in through DoOnCallBackAuthorization as JSON, or directly as a status through
 * OnCallBackAuthorizationForNoneIOS, where both ways meet. Instance is the component that woke
 * last, until it is destroyed.
 */
#include "device/app_tracking_authorization.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

using Status = AppTrackingTransparency::AuthorizationStatus;

AppTrackingAuthorization* AppTrackingAuthorization::Instance = nullptr;

// Anything that is not a known status is refused, so a bad answer never reads as consent.
std::optional<AppTrackingCallBackData> AppTrackingCallBackData::FromJson(const std::string& json)
{
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    const auto code = parsed.find("statusCode");
    if (code == parsed.end() || !code->is_number_integer()) return std::nullopt;
    const int64_t value = code->get<int64_t>();
    if (value < static_cast<int64_t>(Status::notDetermined) || value > static_cast<int64_t>(Status::authorized))
        return std::nullopt;
    return AppTrackingCallBackData{static_cast<Status>(value)};
}

void AppTrackingAuthorization::Awake() { Instance = this; }

void AppTrackingAuthorization::OnDestroy()
{
    // An older component destroyed after a newer one woke must not clear the newer one's
    // registration.
    if (Instance == this) Instance = nullptr;
}

void AppTrackingAuthorization::RequestAppTrackingAuthorization(StatusAction onStatus)
{
    // Stored first, so an answer that arrives during the call below already finds it.
    onStatusAction = std::move(onStatus);
    AppTrackingTransparency::RequestAppTrackingAuthorization();
}

// An unreadable answer counts as "not determined": the game goes on without tracking.
void AppTrackingAuthorization::DoOnCallBackAuthorization(const std::string& myStatusData)
{
    const std::optional<AppTrackingCallBackData> data = AppTrackingCallBackData::FromJson(myStatusData);
    if (!data) {
        engine::Log::Warning("AppTrackingAuthorization: unreadable answer, taken as notDetermined");
        OnCallBackAuthorizationForNoneIOS(Status::notDetermined);
        return;
    }
    OnCallBackAuthorizationForNoneIOS(data->statusCode);
}

void AppTrackingAuthorization::OnCallBackAuthorizationForNoneIOS(Status myStatus)
{
    // Calling an empty std::function would throw, as when an answer comes before any request.
    if (onStatusAction) onStatusAction(myStatus);
}
