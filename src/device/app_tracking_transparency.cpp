#include "device/app_tracking_transparency.h"

#include "device/app_tracking_authorization.h"
#include "engine/core/engine.h"

using Status = AppTrackingTransparency::AuthorizationStatus;

// The desktop never asks, but answers on a later frame as the phone's dialog would, so callers see one flow.
void AppTrackingTransparency::RequestAppTrackingAuthorization()
{
    // No prompt on the desktop; the answer still arrives on a later frame, as the system's would.
    engine::Engine::Instance().Post([] {
        if (AppTrackingAuthorization::Instance)
            AppTrackingAuthorization::Instance->OnCallBackAuthorizationForNoneIOS(Status::notDetermined);
    });
}

Status AppTrackingTransparency::status() { return DoGetAppTrackingAuthorizationStatus(); }

Status AppTrackingTransparency::DoGetAppTrackingAuthorizationStatus() { return Status::notDetermined; }
